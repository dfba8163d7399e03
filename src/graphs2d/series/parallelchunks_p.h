#ifndef PARALLELCHUNKS_P_H
#define PARALLELCHUNKS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qsemaphore.h>
#include <QtCore/qthreadpool.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace Plotara {

// How many chunks of at least minimumSize items a pass over count items is
// worth splitting into: one per core at most, one when the pass is small.
inline int chunkCountFor(qsizetype count, qsizetype minimumSize)
{
    const qsizetype cores = qMax(1, QThread::idealThreadCount());
    return int(qBound(qsizetype(1), count / qMax(qsizetype(1), minimumSize), cores));
}

// Calls work(chunk) once for every chunk in [0, count), on the calling
// thread and on the threads of Qt's global pool that are free; returns when
// all calls are done. The caller takes chunks too, so the work completes even
// when the pool has no thread to spare.
template <typename Work>
void forEachChunk(int count, Work work)
{
    if (count <= 1) {
        if (count == 1)
            work(0);
        return;
    }
    struct Shared
    {
        std::atomic<int> next{ 0 };
        QSemaphore done;
    };
    // Helpers that start late find no chunk left; they still own the state.
    auto shared = std::make_shared<Shared>();
    const auto takeChunks = [shared, count, &work] {
        for (int chunk = shared->next++; chunk < count; chunk = shared->next++)
            work(chunk);
    };
    int helpers = 0;
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int i = 1; i < count; ++i) {
        if (!pool->tryStart([shared, takeChunks] {
                takeChunks();
                shared->done.release();
            })) {
            break;
        }
        ++helpers;
    }
    takeChunks();
    shared->done.acquire(helpers);
}

} // namespace Plotara

#endif // PARALLELCHUNKS_P_H
