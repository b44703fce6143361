#include "app/OrderedPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(OrderedPool, DeliversInOrderWithBoundedLookAheadForAnyNumberOfThreads)
{
    for (const int threads : {1, 2, 3, 8, 64}) {
        SCOPED_TRACE(threads);
        std::atomic<int> started = 0;
        std::atomic<int> maxAhead = 0;
        std::atomic<int> delivered = 0;
        const qsizetype count = 500;
        OrderedPool<qsizetype>::run(
            count, threads,
            [&](qsizetype i) {
                const int ahead = ++started - delivered;
                int seen = maxAhead;
                while (ahead > seen && !maxAhead.compare_exchange_weak(seen, ahead)) {
                }
                // Every tenth item takes longest, so that the ones after it finish first.
                for (int spin = 0; i % 10 == 0 && spin < 200; ++spin)
                    std::this_thread::yield();
                return i * i;
            },
            [&](qsizetype &&square) {
                // A slow first delivery gives the threads all the time to run ahead.
                for (int spin = 0; delivered == 0 && started < count && spin < 100000; ++spin)
                    std::this_thread::yield();
                const qsizetype i = delivered;
                EXPECT_EQ(square, i * i);
                ++delivered;
            });
        EXPECT_EQ(delivered, count);
        EXPECT_EQ(started, count);
        EXPECT_LE(maxAhead, threads * OrderedPool<qsizetype>::Ahead + 1)
            << "the threads ran far ahead of delivery";
    }
    int calls = 0;
    OrderedPool<int>::run(
        0, 4, [](qsizetype) { return 0; }, [&](int &&) { ++calls; });
    EXPECT_EQ(calls, 0);
}
