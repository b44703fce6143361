#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

// Runs work(i) for each i in [0, count) on up to `threads` threads and hands each result to
// deliver() on the calling thread in the order of i, each as soon as it and all before it
// are done. So the output is the same whatever the number of threads; the threads run at
// most Ahead results each ahead of delivery, which keeps memory bounded, and yet lets them
// go on while one of them takes long over its file. `work` must not throw.
// `idle`, when given, is called on the calling thread whenever it turns from delivering to
// something that may take long, work of its own or a wait: the moment to pass on what was
// delivered so far.
//
// The calling thread is one of the threads: while its next result is on the way it works
// too, rather than sleep and be woken for each result. The threads take their next i from
// a counter and share no lock: each result has a slot of a ring, and a slot's turn tells
// who may use it next, so that a finished result wakes only a delivery that sleeps for it,
// and a delivery only a thread that waits for that slot.
template <typename Result> class OrderedPool
{
public:
    static constexpr int Ahead = 16;

    static void run(qsizetype count, int threads, const std::function<Result(qsizetype)> &work,
                    const std::function<void(Result &&)> &deliver,
                    const std::function<void()> &idle = {})
    {
        threads = int(std::min<qsizetype>(threads, count));
        if (threads <= 1) {
            for (qsizetype i = 0; i < count; ++i) {
                if (idle)
                    idle();
                deliver(work(i));
            }
            return;
        }
        OrderedPool pool(count, qsizetype(threads) * Ahead, work);
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([&pool] { pool.runWorker(); });
        for (qsizetype i = 0; i < count; ++i)
            deliver(pool.take(i, idle));
    }

private:
    // Result i lives in slot i % window. Its turn counts up by two for each result through
    // it: even while the slot waits for a result, odd while the result waits for delivery.
    // A line of its own each, so that the threads at neighbouring slots don't contend.
    struct alignas(64) Slot
    {
        std::atomic<unsigned> turn = 0;
        std::optional<Result> result;
    };

    OrderedPool(qsizetype count, qsizetype window, const std::function<Result(qsizetype)> &work)
        : m_count(count), m_window(window), m_slots(std::size_t(window)), m_work(work)
    {}

    Slot &slotOf(qsizetype i) { return m_slots[std::size_t(i % m_window)]; }
    // The turn at which slot i % window takes result i; it holds it at the turn after.
    unsigned emptyTurn(qsizetype i) const { return unsigned(i / m_window) * 2; }

    static void waitFor(const std::atomic<unsigned> &turn, unsigned wanted)
    {
        for (unsigned seen = turn.load(std::memory_order_acquire); seen != wanted;
             seen = turn.load(std::memory_order_acquire))
            turn.wait(seen, std::memory_order_acquire);
    }

    // Result i into its slot, once the result a window before it is delivered. A thread
    // that finds the slot taken waits until half the window is free: woken for each result
    // delivered, each thread would take one slot and wait again, and the wakes would keep
    // the delivery behind.
    void fill(qsizetype i)
    {
        Slot &slot = slotOf(i);
        if (slot.turn.load(std::memory_order_acquire) != emptyTurn(i))
            waitDelivered(i - m_window / 2);
        waitFor(slot.turn, emptyTurn(i));
        slot.result = m_work(i);
        slot.turn.store(emptyTurn(i) + 1, std::memory_order_release);
        slot.turn.notify_all();
    }

    void waitDelivered(qsizetype i)
    {
        const std::atomic<unsigned> &turn = slotOf(i).turn;
        // The turns before i's delivery are at most a few below the one after it.
        const unsigned delivered = emptyTurn(i) + 2;
        for (unsigned seen = turn.load(std::memory_order_acquire); int(seen - delivered) < 0;
             seen = turn.load(std::memory_order_acquire))
            turn.wait(seen, std::memory_order_acquire);
    }

    void runWorker()
    {
        for (qsizetype i; (i = m_next.fetch_add(1, std::memory_order_relaxed)) < m_count;)
            fill(i);
    }

    // Takes the next i not yet taken if it is below `end`.
    bool fillNext(qsizetype end)
    {
        end = std::min(end, m_count);
        qsizetype i = m_next.load(std::memory_order_relaxed);
        do {
            if (i >= end)
                return false;
        } while (!m_next.compare_exchange_weak(i, i + 1, std::memory_order_relaxed));
        fill(i);
        return true;
    }

    Result take(qsizetype i, const std::function<void()> &idle)
    {
        Slot &slot = slotOf(i);
        const unsigned full = emptyTurn(i) + 1;
        auto ready = [&] {
            return slot.turn.load(std::memory_order_acquire) == full;
        };
        // All before i are delivered, so the slots up to a window ahead are free: the work
        // taken here never waits for a slot.
        for (bool idled = false; !ready();) {
            if (idle && !idled)
                idle();
            idled = true;
            if (!fillNext(i + m_window)) {
                waitFor(slot.turn, full);
                break;
            }
        }
        Result result = std::move(*slot.result);
        slot.result.reset();
        slot.turn.store(full + 1, std::memory_order_release);
        slot.turn.notify_all();
        return result;
    }

    const qsizetype m_count;
    const qsizetype m_window;
    std::vector<Slot> m_slots;
    const std::function<Result(qsizetype)> &m_work;
    std::atomic<qsizetype> m_next = 0;
};
