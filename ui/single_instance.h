#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

// One running instance per user. The lock file in the runtime folder alone
// decides who runs; a local socket beside it carries a second start's
// request to bring the running window to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& runtimeFolder, const QString& name = QStringLiteral("unacopiadeMutex"));

    // True when this process may run: the lock is ours, or no lock could be made at all.
    // False when a live instance holds it: the raise request has been sent and this process should end.
    bool acquire();

    // Serves raise requests; call once the running instance can answer them.
    void listen();

    // Sends a raise request; true when the running instance acknowledged it within the time-out.
    static bool requestRaise(const QString& socketPath, int timeoutMs);

    QString socketPath() const { return socketPath_; }

signals:
    void raiseRequested();

private:
    void serve(QLocalSocket* client);

    std::unique_ptr<QLockFile> lock_;
    QString socketPath_;
    QLocalServer server_;
};
