#pragma once

#include <QThread>
#include <functional>

// Hands the panel load over to the main thread: the thread asks the main
// thread to run the load, waits until it has run, and then frees itself.
// The load therefore runs from the main thread's event loop, after the
// handler that started the thread has returned.
class TRapido : public QThread {
    Q_OBJECT
public:
    explicit TRapido(std::function<void()> panelLoad);

protected:
    void run() override;

private:
    std::function<void()> panelLoad_;
};
