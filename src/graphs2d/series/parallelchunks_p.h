#ifndef PARALLELCHUNKS_P_H
#define PARALLELCHUNKS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <plotaraglobal.h>

#include <QtCore/qthread.h>

namespace Plotara {

// How many chunks of at least minimumSize items a pass over count items is
// worth splitting into: one per core at most, one when the pass is small.
inline int chunkCountFor(qsizetype count, qsizetype minimumSize)
{
    const qsizetype cores = qMax(1, QThread::idealThreadCount());
    return int(qBound(qsizetype(1), count / qMax(qsizetype(1), minimumSize), cores));
}

namespace ParallelChunks {
// Calls call(work, chunk) once for every chunk in [0, count), on the calling
// thread and on Plotara's worker threads; returns when all are done.
Q_PLOTARA_PRIVATE_EXPORT void run(int count, void (*call)(void *work, int chunk), void *work);
// Keeps the worker threads awake, spinning, for the next nanoseconds, so
// that the passes that follow find them running: for a caller that knows
// passes come soon (a sleeping thread takes tens of microseconds or more
// to wake). Starts the workers at the first call.
Q_PLOTARA_PRIVATE_EXPORT void standBy(qint64 nanoseconds);
} // namespace ParallelChunks

// Calls work(chunk) once for every chunk in [0, count), on the calling
// thread and on the worker threads that are idle (one fewer than the cores,
// started at the first pass); returns when all calls are done. The caller
// takes chunks too, so the work completes even when no worker is free.
// Allocates nothing.
template <typename Work>
void forEachChunk(int count, Work work)
{
    if (count <= 1) {
        if (count == 1)
            work(0);
        return;
    }
    ParallelChunks::run(
            count, [](void *w, int chunk) { (*static_cast<Work *>(w))(chunk); }, &work);
}

} // namespace Plotara

#endif // PARALLELCHUNKS_P_H
