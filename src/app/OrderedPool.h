#pragma once

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs work(i) for each i in [0, count) on up to `threads` threads and hands each result to
// deliver() on the calling thread in the order of i, each as soon as it and all before it
// are done. So the output is the same whatever the number of threads; the threads run at
// most a few results ahead of delivery, which keeps memory bounded. `work` must not throw.
template <typename Result> class OrderedPool
{
public:
    static void run(qsizetype count, int threads, const std::function<Result(qsizetype)> &work,
                    const std::function<void(Result &&)> &deliver)
    {
        threads = int(std::min<qsizetype>(threads, count));
        if (threads <= 1) {
            for (qsizetype i = 0; i < count; ++i)
                deliver(work(i));
            return;
        }
        OrderedPool pool(count, qsizetype(threads) * 4);
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&pool, &work] { pool.runWorker(work); });
        for (qsizetype i = 0; i < count; ++i)
            deliver(pool.take(i));
    }

private:
    OrderedPool(qsizetype count, qsizetype window) : m_results(std::size_t(count)), m_window(window)
    {}

    void runWorker(const std::function<Result(qsizetype)> &work)
    {
        for (;;) {
            qsizetype i;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_next < m_delivered + m_window; });
                if (m_next >= qsizetype(m_results.size()))
                    return;
                i = m_next++;
            }
            Result result = work(i);
            std::lock_guard lock(m_mutex);
            m_results[std::size_t(i)] = std::move(result);
            m_changed.notify_all();
        }
    }

    Result take(qsizetype i)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_results[std::size_t(i)].has_value(); });
        Result result = std::move(*m_results[std::size_t(i)]);
        m_results[std::size_t(i)].reset();
        m_delivered = i + 1;
        m_changed.notify_all();
        return result;
    }

    std::vector<std::optional<Result>> m_results;
    const qsizetype m_window;
    qsizetype m_next = 0;
    qsizetype m_delivered = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};
