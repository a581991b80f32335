// The handle tables behind window and icon handles: a handle is never handed
// out twice, not after its release, not from two threads at once, not after
// the range is used up, and no window handle is an icon handle.

#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageWindow.h"
#include "support/QtPrinters.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(HandleTableTest, HandlesCountUpAndAReleasedOneIsNeverHandedOutAgain) {
    THandleTable<QString> table({100, 1000});
    const auto a = table.Add(QStringLiteral("a"));
    const auto b = table.Add(QStringLiteral("b"));
    EXPECT_EQ(a, 100u);
    EXPECT_EQ(b, 101u);
    EXPECT_EQ(table.Remove(a), QStringLiteral("a"));
    EXPECT_EQ(table.Remove(a), std::nullopt);
    EXPECT_EQ(table.Find(a), std::nullopt);
    const auto c = table.Add(QStringLiteral("c"));
    EXPECT_EQ(c, 102u);
    EXPECT_EQ(table.Find(b), QStringLiteral("b"));
    EXPECT_EQ(table.Find(c), QStringLiteral("c"));
    EXPECT_EQ(table.Find(0), std::nullopt);
}

TEST(HandleTableTest, AUsedUpRangeHandsOutNoHandleEvenAfterReleases) {
    struct Case {
        THandleRange range;
        std::vector<std::uint32_t> handles; // from Add until the range is used up
    };
    const Case cases[] = {
        {{7, 7}, {7}},
        {{10, 12}, {10, 11, 12}},
        {{0xFFFFFFFEu, 0xFFFFFFFFu}, {0xFFFFFFFEu, 0xFFFFFFFFu}}, // no wrap to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.First);
        THandleTable<int> table(c.range);
        std::vector<std::uint32_t> got;
        for (std::size_t i = 0; i < c.handles.size(); ++i)
            got.push_back(table.Add(static_cast<int>(i)));
        EXPECT_EQ(got, c.handles);
        for (std::uint32_t handle : got)
            EXPECT_TRUE(table.Remove(handle).has_value());
        EXPECT_EQ(table.Add(99), 0u);
        EXPECT_EQ(table.Add(99), 0u);
    }
}

TEST(HandleTableTest, ThreadsAddingAtOnceGetDistinctHandles) {
    THandleTable<int> table({1, 0xFFFFFFFFu});
    constexpr int threads = 4;
    constexpr int perThread = 2000;
    std::vector<std::vector<std::uint32_t>> got(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const auto handle = table.Add(i);
                got[t].push_back(handle);
                if (i % 2) table.Remove(handle);
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    std::set<std::uint32_t> distinct;
    for (const auto& handles : got)
        distinct.insert(handles.begin(), handles.end());
    EXPECT_EQ(distinct.size(), std::size_t(threads * perThread));
    EXPECT_EQ(distinct.count(0), 0u);
}

TEST(HandleTableTest, WindowHandlesLieInTheirOwnRange) {
    const HWND window = AllocateHWnd([](TMessage&) {});
    EXPECT_GE(window, WindowHandleRange.First);
    EXPECT_LE(window, WindowHandleRange.Last);
    DeallocateHWnd(window);
}

} // namespace
