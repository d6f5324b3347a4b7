/*
 * Tests reachability by opening a TCP connection to a fixed host and port. It reports once,
 * through a callback, whether the connection was made before the timeout.
 */
#include "ui/connection_check.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

TcpConnectionProbe::TcpConnectionProbe(QString host, quint16 port, int timeoutMs)
    : host_(std::move(host)), port_(port), timeoutMs_(timeoutMs)
{
}

void TcpConnectionProbe::check(QObject* context, std::function<void(bool)> done)
{
    auto* socket = new QTcpSocket(context);
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    // The connected, error and timeout signals all call the one shared finish. Exchanging the
    // callback out first means only the first report runs and any later one returns at once. If
    // context is destroyed first, the socket goes with it and nothing is reported.
    auto finish = [socket, done = std::move(done)](bool connected) mutable {
        if (!done)
            return;
        auto callback = std::exchange(done, nullptr);
        socket->abort();
        socket->deleteLater();
        callback(connected);
    };
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    QObject::connect(socket, &QTcpSocket::connected, socket, [shared] { (*shared)(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [shared] { (*shared)(false); });
    QObject::connect(timer, &QTimer::timeout, socket, [shared] { (*shared)(false); });
    timer->start(timeoutMs_);
    socket->connectToHost(host_, port_);
}
