#include "selection/acelerar.h"

#include <QCoreApplication>

TRapido::TRapido(std::function<void()> panelLoad) : panelLoad_(std::move(panelLoad))
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::HighPriority);
}

void TRapido::run()
{
    // If the application quits first, Qt drops the pending call and releases the wait.
    QMetaObject::invokeMethod(QCoreApplication::instance(), panelLoad_, Qt::BlockingQueuedConnection);
}
