// A stand-in program for the single-instance tests: it guards itself exactly as
// Ruvel does, says "running" once it serves requests and "raise" for each one.
#include "ui/single_instance.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.acquire())
        return 0;
    QObject::connect(&instance, &SingleInstance::raiseRequested, [] {
        std::puts("raise");
        std::fflush(stdout);
    });
    instance.listen();
    std::puts("running");
    std::fflush(stdout);
    return app.exec();
}
