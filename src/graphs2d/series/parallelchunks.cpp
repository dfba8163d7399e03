#include "parallelchunks_p.h"

#include <QtCore/qsemaphore.h>

#include <atomic>
#include <chrono>
#include <thread>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#endif

namespace Plotara::ParallelChunks {

namespace {

using Call = void (*)(void *, int);

qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// The state of one pass. A pass is done when its last chunk is: the caller
// does not wait for helpers that wake too late to find a chunk. Passes are
// therefore kept for the life of the program and reused, and each pass in a
// place has its own epoch: a helper takes a chunk only while the place still
// runs the pass it found.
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

    // Takes chunks of the pass of epoch of while there are; returns whether
    // it took any.
    bool takeChunks(quint32 of)
    {
        bool took = false;
        for (;;) {
            quint64 t = ticket.load(std::memory_order_seq_cst);
            if (quint32(t >> 32) != of)
                return took;
            const auto chunk = int(quint32(t));
            // Read before the chunk is claimed: a claim that succeeds proves
            // they belong to this pass (a new pass closes the ticket first).
            const int n = count.load(std::memory_order_acquire);
            const Call c = call.load(std::memory_order_acquire);
            void *w = work.load(std::memory_order_acquire);
            if (quint32(t) >= quint32(n))
                return took;
            if (!ticket.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel))
                continue;
            took = true;
            c(w, chunk);
            if (--remaining == 0)
                done.release();
        }
    }
    // Helps the pass running here, if any has chunks left.
    bool help()
    {
        const quint64 t = ticket.load(std::memory_order_seq_cst);
        if (quint32(t) == Closed || quint32(t) >= quint32(count.load(std::memory_order_acquire)))
            return false;
        return takeChunks(quint32(t >> 32));
    }
};

// Passes run at the same time from several threads at most (the GUI thread
// and render threads); one more runs all its chunks on its own thread.
constexpr int PassCount = 8;
constexpr int MaxWorkers = 63;
// How long a worker spins for another pass after one, before it sleeps.
constexpr qint64 WorkerSpin = 20 * 1000;
// How long a caller that has taken its last chunk spins for the helpers'.
constexpr qint64 CallerSpin = 200 * 1000;

// A thread of Plotara's own that helps passes: Qt's global pool allocates a
// queue page for nearly every runnable it starts, and a pass of a frame
// should allocate nothing.
struct Worker
{
    std::atomic<bool> asleep{ false };
    QSemaphore wake;
};

// Idle workers spin for a moment, or for as long as they stand by
// (standBy), and then sleep. Waking a sleeping thread costs the waker 10 to
// 20 us and the thread 50 to 150 us to run on a virtual machine (longer than
// a pass over 100,000 points on the cores): sleepers are woken along a tree,
// the caller of a pass waking two (of a stand-by one) and each woken worker
// the two below it, while there is still work.
struct Shared
{
    Pass passes[PassCount];
    Worker workers[MaxWorkers];
    int workerCount = 0;
    // The steady clock's time, in nanoseconds, until which idle workers
    // spin.
    std::atomic<qint64> awakeUntil{ 0 };

    bool helpAny()
    {
        bool helped = false;
        for (Pass &pass : passes)
            helped |= pass.help();
        return helped;
    }
    bool wanted() const
    {
        for (const Pass &pass : passes) {
            const quint64 ticket = pass.ticket.load(std::memory_order_seq_cst);
            if (quint32(ticket) != Pass::Closed
                && quint32(ticket) < quint32(pass.count.load(std::memory_order_acquire))) {
                return true;
            }
        }
        return now() < awakeUntil.load(std::memory_order_seq_cst);
    }
    // Wakes the sleepers at and below worker i in the tree, or the tree's
    // own (i = -1): a woken worker wakes those below it itself.
    void wakeFrom(int i)
    {
        if (i >= 0) {
            if (i >= workerCount)
                return;
            Worker &worker = workers[i];
            if (worker.asleep.load(std::memory_order_seq_cst)
                && worker.asleep.exchange(false, std::memory_order_seq_cst)) {
                worker.wake.release();
                return;
            }
        }
        wakeFrom(2 * i + 2);
        wakeFrom(2 * i + 3);
    }
    void loop(int i)
    {
        Worker &self = workers[i];
        qint64 spinUntil = 0;
        for (;;) {
            if (helpAny()) {
                spinUntil = now() + WorkerSpin;
                continue;
            }
            if (now() < spinUntil) {
                for (int spin = 0; spin < 64; ++spin)
                    pause();
                continue;
            }
            // Standing by, the core goes to whatever else wants it.
            if (wanted()) {
                std::this_thread::yield();
                continue;
            }
            // Asleep before the last look: a pass opened after it sees the
            // sleeper and wakes it.
            self.asleep.store(true, std::memory_order_seq_cst);
            if (wanted() && self.asleep.exchange(false, std::memory_order_seq_cst))
                continue;
            self.wake.acquire();
            if (wanted()) {
                wakeFrom(i);
                // The first worker stands in for a caller that woke it
                // alone (standBy).
                if (i == 0)
                    wakeFrom(1);
            }
        }
    }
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
            std::thread thread([s, i] { s->loop(i); });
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
    Pass *pass = s.workerCount > 0 ? claimPass(s) : nullptr;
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
    pass->ticket.store(base, std::memory_order_seq_cst);
    s.wakeFrom(-1);

    pass->takeChunks(epoch);
    if (--pass->remaining != 0) {
        // The last chunks are a helper's, most likely finishing soon:
        // waiting on the semaphore alone would add the time this thread
        // takes to wake.
        const qint64 until = now() + CallerSpin;
        for (int spin = 1; pass->remaining.load(std::memory_order_acquire) != 0; ++spin) {
            pause();
            if (spin % 64 == 0 && now() >= until)
                break;
        }
        pass->done.acquire();
    }
    pass->busy.store(false, std::memory_order_release);
}

void standBy(qint64 nanoseconds)
{
    Shared &s = shared();
    const qint64 until = now() + nanoseconds;
    qint64 was = s.awakeUntil.load(std::memory_order_relaxed);
    while (was < until
           && !s.awakeUntil.compare_exchange_weak(was, until, std::memory_order_seq_cst)) {
    }
    // The workers have a moment until the passes come: waking the first
    // alone, which wakes the rest, costs the caller least.
    Worker &first = s.workers[0];
    if (s.workerCount > 0 && first.asleep.load(std::memory_order_seq_cst)
        && first.asleep.exchange(false, std::memory_order_seq_cst)) {
        first.wake.release();
    } else {
        s.wakeFrom(-1);
    }
}

} // namespace Plotara::ParallelChunks
