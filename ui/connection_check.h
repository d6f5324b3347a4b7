#pragma once

#include "ui/platform.h"

#include <QString>

// Probes the fact-sheet host with a TCP connection, since the system's own
// reachability report says "online" on machines with no route out.
class TcpConnectionProbe : public ConnectionProbe {
public:
    TcpConnectionProbe(QString host, quint16 port, int timeoutMs);
    void check(QObject* context, std::function<void(bool)> done) override;

private:
    QString host_;
    quint16 port_;
    int timeoutMs_;
};
