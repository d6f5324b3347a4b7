// Ends the application while a hand-off still waits for its load: the process must end, at once
// and cleanly, without running the load.
#include "selection/acelerar.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        new TRapido([] { std::puts("loaded"); });
        QThread::msleep(100); // the thread has asked and waits; the event loop never runs
    }
    std::puts("ended");
    return 0;
}
