#include <gtest/gtest.h>

#include "base/win/handles.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"

namespace vurl::test {
namespace {

struct Usage {
    int kernelHandles = 0;
    int gdiObjects = 0;
    int windows = 0;
    int menus = 0;
};

// Wine does not keep the counts that Windows gives, but it takes a bare table index for a handle.
Usage Measure() {
    constexpr UINT_PTR kTableSize = 0x4000;
    Usage usage;
    for (UINT_PTR index = 1; index < kTableSize; ++index) {
        DWORD value = 0;
        if (index % 4 == 0)
            usage.kernelHandles += GetHandleInformation(reinterpret_cast<HANDLE>(index), &value);
        usage.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
        if (index % 2 != 0) continue;
        usage.menus += IsMenu(reinterpret_cast<HMENU>(index));
        usage.windows +=
            GetWindowThreadProcessId(reinterpret_cast<HWND>(index), &value) && value == GetCurrentProcessId();
    }
    return usage;
}

TEST(Leaks, TheMeasureSeesOne) {
    const UniqueWindow first{CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    const Usage before = Measure();
    const UniqueHandle event{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    const UniqueBrush brush{CreateSolidBrush(RGB(1, 2, 3))};
    const UniqueWindow child{
        CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 0, 0, first.get(), nullptr, nullptr, nullptr)};
    const UniqueMenu menu{CreatePopupMenu()};
    const Usage after = Measure();
    EXPECT_GT(after.kernelHandles, before.kernelHandles);
    EXPECT_GT(after.gdiObjects, before.gdiObjects);
    EXPECT_GT(after.windows, before.windows);
    EXPECT_GT(after.menus, before.menus);
}

TEST(Leaks, OpeningAndClosingAProjectWithEditorsLeavesNothingBehind) {
    constexpr int kWarmUpRounds = 5;  // the system fills caches of its own
    constexpr int kRounds = 200;
    constexpr int kRoundsToABuild = 20;
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    const Editors editors{ide};
    const auto work = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            ide.Run(IDM_RECENT_FIRST);
            for (const char* name : {"main.c", "small.lkf"}) editors.Open(name);
            if (round % kRoundsToABuild == 0) ide.Run(IDM_REBUILD_ALL);
            ide.Run(IDM_SHOW_OUTPUT_PANE);
            ide.Run(IDM_CLOSE_ALL);
            ide.Run(IDM_CLOSE_PROJECT);
        }
    };

    work(kWarmUpRounds);
    const Usage before = Measure();
    work(kRounds);
    const Usage after = Measure();
    // On a loaded machine one more kernel handle is now and then made once, late in the rounds, and
    // kept: never more than one, in three of eleven loaded runs. A handle lost in each build would
    // show as ten, one lost in each round as two hundred.
    constexpr int kMadeOnceLate = 2;
    EXPECT_LE(after.kernelHandles, before.kernelHandles + kMadeOnceLate);
    EXPECT_LE(after.gdiObjects, before.gdiObjects);
    EXPECT_LE(after.windows, before.windows);
    EXPECT_LE(after.menus, before.menus);
}

}  // namespace
}  // namespace vurl::test
