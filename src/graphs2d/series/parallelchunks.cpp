#include "parallelchunks_p.h"

#include <QtCore/qsemaphore.h>

#include <atomic>
#include <thread>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#endif

namespace Plotara::ParallelChunks {

namespace {

using Call = void (*)(void *, int);

// The state of one pass. A pass is done when its last chunk is: the caller
// does not wait for helpers that wake too late to find a chunk. Passes are
// therefore kept for the life of the program and reused, and each pass in a
// place has its own epoch: a helper takes a chunk only while the place still
// runs the pass it was woken for.
struct Pass
{
    static constexpr quint32 Closed = 0xffffffffu;

    std::atomic<bool> busy{ false };
    // The epoch in the high half, the next chunk in the low half.
    std::atomic<quint64> ticket{ Closed };
    std::atomic<int> count{ 0 };
    std::atomic<Call> call{ nullptr };
    std::atomic<void *> work{ nullptr };
    // Chunks not yet done, plus one for the caller until it has taken its
    // last; whoever brings it to zero ends the pass.
    std::atomic<int> remaining{ 0 };
    QSemaphore done;
    quint32 epoch = 0;

    void takeChunks(quint32 of)
    {
        for (;;) {
            quint64 t = ticket.load(std::memory_order_acquire);
            if (quint32(t >> 32) != of)
                return;
            const auto chunk = int(quint32(t));
            // Read before the chunk is claimed: a claim that succeeds proves
            // they belong to this pass (a new pass closes the ticket first).
            const int n = count.load(std::memory_order_acquire);
            const Call c = call.load(std::memory_order_acquire);
            void *w = work.load(std::memory_order_acquire);
            if (quint32(t) >= quint32(n))
                return;
            if (!ticket.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel))
                continue;
            c(w, chunk);
            if (--remaining == 0)
                done.release();
        }
    }
};

// A thread of Plotara's own that helps passes: Qt's global pool allocates a
// queue page for nearly every runnable it starts, and a pass of a frame
// should allocate nothing. A worker sleeps on its semaphore until a pass
// wakes it.
struct Worker
{
    QSemaphore wake;
    std::atomic<bool> idle{ true };
    // Written by the pass that woke it, before the wake.
    Pass *pass = nullptr;
    quint32 epoch = 0;

    void loop()
    {
        for (;;) {
            wake.acquire();
            pass->takeChunks(epoch);
            idle.store(true, std::memory_order_release);
        }
    }
};

// Passes run at the same time from several threads at most (the GUI thread
// and render threads); one more runs all its chunks on its own thread.
constexpr int PassCount = 8;
constexpr int MaxWorkers = 63;

struct Shared
{
    Pass passes[PassCount];
    Worker workers[MaxWorkers];
    int workerCount = 0;
};

Shared &shared()
{
    // Made once and never freed: workers sleep in it until the program
    // ends, and a worker that has just finished a pass may still be inside
    // the pass's semaphore after its caller has returned.
    static Shared *const made = [] {
        auto *s = new Shared;
        s->workerCount = qBound(0, QThread::idealThreadCount() - 1, MaxWorkers);
        for (int i = 0; i < s->workerCount; ++i) {
            std::thread thread([worker = &s->workers[i]] { worker->loop(); });
#if defined(Q_OS_LINUX)
            pthread_setname_np(thread.native_handle(), "Plotara chunks");
#endif
            thread.detach();
        }
        return s;
    }();
    return *made;
}

Pass *claimPass(Shared &s)
{
    for (Pass &pass : s.passes) {
        bool expected = false;
        if (pass.busy.compare_exchange_strong(expected, true, std::memory_order_acquire))
            return &pass;
    }
    return nullptr;
}

} // namespace

void run(int count, void (*call)(void *work, int chunk), void *work)
{
    Shared &s = shared();
    Pass *pass = claimPass(s);
    if (!pass) {
        for (int chunk = 0; chunk < count; ++chunk)
            call(work, chunk);
        return;
    }
    const quint32 epoch = ++pass->epoch;
    const quint64 base = quint64(epoch) << 32;
    // Closed first, so that a late helper of an earlier pass cannot claim a
    // chunk with what is written next.
    pass->ticket.exchange(base | Pass::Closed, std::memory_order_acq_rel);
    pass->count.store(count, std::memory_order_release);
    pass->call.store(call, std::memory_order_release);
    pass->work.store(work, std::memory_order_release);
    pass->remaining.store(count + 1, std::memory_order_relaxed);
    pass->ticket.store(base, std::memory_order_release);

    // Idle workers, one fewer than the chunks at most (the caller takes
    // chunks too).
    int woken = 0;
    for (int i = 0; i < s.workerCount && woken < count - 1; ++i) {
        Worker &worker = s.workers[i];
        if (!worker.idle.exchange(false, std::memory_order_acq_rel))
            continue;
        worker.pass = pass;
        worker.epoch = epoch;
        worker.wake.release();
        ++woken;
    }
    pass->takeChunks(epoch);
    if (--pass->remaining != 0)
        pass->done.acquire();
    pass->busy.store(false, std::memory_order_release);
}

} // namespace Plotara::ParallelChunks
