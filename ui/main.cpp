/*
 * Entry point: passes the arguments to runRuvel and returns its exit code.
 */
#include "ui/startup.h"

int main(int argc, char** argv)
{
    return runRuvel(argc, argv);
}
