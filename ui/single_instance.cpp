#include "ui/single_instance.h"

#include <QDir>
#include <QLocalSocket>

namespace {
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";
} // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, const QString& name)
    : lock_(std::make_unique<QLockFile>(QDir(runtimeFolder).filePath(name + QStringLiteral(".lock")))),
      socketPath_(QDir(runtimeFolder).filePath(name))
{
    // An age limit would let a second start take a live instance's lock; only a dead owner frees it.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    if (lock_->tryLock(0))
        return true;
    if (lock_->error() != QLockFile::LockFailedError)
        return true; // no lock can be made here (an unwritable folder): run unguarded
    requestRaise(socketPath_, 500);
    return false;
}

void SingleInstance::listen()
{
    if (!lock_->isLocked())
        return;
    QLocalServer::removeServer(socketPath_); // a crashed owner's socket; the lock is ours now
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection())
            serve(client);
    });
    server_.listen(socketPath_);
}

void SingleInstance::serve(QLocalSocket* client)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (!client->canReadLine())
            return;
        if (client->readLine() == kRaise) {
            emit raiseRequested();
            client->write(kRaised);
            client->flush();
        }
        client->disconnectFromServer();
    });
}

bool SingleInstance::requestRaise(const QString& socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    return socket.waitForReadyRead(timeoutMs) && socket.readLine() == kRaised;
}
