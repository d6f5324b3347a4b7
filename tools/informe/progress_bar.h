#pragma once

#include <QElapsedTimer>
#include <cstdio>

// A one-line progress bar on the terminal: the bar, done/total and the time left.
class ProgressBar {
public:
    ProgressBar(int total, std::FILE* terminal);
    void advance(); // one more done
    void finish();

    // The line for a state, e.g. "[#####.....]  12/337  quedan 0:41".
    static QString line(int done, int total, qint64 elapsedMs, int width = 30);

private:
    int total_;
    int done_ = 0;
    std::FILE* terminal_;
    QElapsedTimer clock_;
};
