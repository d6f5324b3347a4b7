#pragma once

#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>
#include <numeric>
#include <vector>

namespace sample_data {

// Runs `work(i)` for i in 0..count-1 on the thread pool and rethrows the first failure here,
// with its own message (QtConcurrent would wrap it into an anonymous exception).
template <typename Work>
void forEachIndexInParallel(int count, Work work)
{
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    QMutex mutex;
    std::exception_ptr failure;
    QtConcurrent::blockingMap(indices, [&](int i) {
        try {
            work(i);
        } catch (...) {
            const QMutexLocker lock(&mutex);
            if (!failure)
                failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace sample_data
