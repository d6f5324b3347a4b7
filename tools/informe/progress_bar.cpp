/*
 * Counts finished items and, when given a terminal stream, redraws one status line after each
 * advance by returning the carriage; finish ends that line. The time left scales the elapsed time
 * by the ratio of remaining to done items, rounded up to whole seconds.
 */
#include "tools/informe/progress_bar.h"

#include <QString>

ProgressBar::ProgressBar(int total, std::FILE* terminal) : total_(total), terminal_(terminal)
{
    clock_.start();
}

void ProgressBar::advance()
{
    ++done_;
    if (!terminal_)
        return;
    std::fprintf(terminal_, "\r%s", qPrintable(line(done_, total_, clock_.elapsed())));
    std::fflush(terminal_);
}

void ProgressBar::finish()
{
    if (terminal_ && done_ > 0)
        std::fputc('\n', terminal_);
}

QString ProgressBar::line(int done, int total, qint64 elapsedMs, int width)
{
    const int filled = total > 0 ? width * done / total : width;
    // With 12 of 337 done after 1500 ms, this gives 1500·325/12 = 40625 ms, which rounds up to 41
    // s and shows as 0:41.
    const qint64 leftSeconds = done > 0 ? (elapsedMs * (total - done) / done + 999) / 1000 : 0;
    return QStringLiteral("[%1%2] %3/%4  quedan %5:%6")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(done, QString::number(total).size())
        .arg(total)
        .arg(leftSeconds / 60)
        .arg(leftSeconds % 60, 2, 10, QLatin1Char('0'));
}
