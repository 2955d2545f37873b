#include <windows.h>

#include <gtest/gtest.h>

#include "standin/fault.h"

namespace {

TEST(Memory, FixedAndMoveableBlocks) {
  HGLOBAL fixed = GlobalAlloc(GPTR, 64);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(GlobalLock(fixed), fixed) << "a fixed block is its own pointer";
  EXPECT_EQ(GlobalSize(fixed), 64u);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(static_cast<char*>(fixed)[i], 0) << "zero-filled";

  HGLOBAL moveable = GlobalAlloc(GHND, 10);
  ASSERT_NE(moveable, nullptr);
  char* p = static_cast<char*>(GlobalLock(moveable));
  ASSERT_NE(p, nullptr);
  EXPECT_NE(static_cast<void*>(p), moveable) << "a moveable block is a handle";
  p[0] = 'x';
  EXPECT_EQ(GlobalLock(moveable), p);
  EXPECT_TRUE(GlobalUnlock(moveable)) << "still locked once";
  EXPECT_FALSE(GlobalUnlock(moveable));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR)) << "unlocked now";
  EXPECT_FALSE(GlobalUnlock(moveable));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));

  HGLOBAL bigger = GlobalReAlloc(moveable, 4000, GMEM_ZEROINIT);
  ASSERT_EQ(bigger, moveable) << "the handle stays";
  p = static_cast<char*>(GlobalLock(bigger));
  EXPECT_EQ(p[0], 'x');
  EXPECT_EQ(p[3999], 0);
  GlobalUnlock(bigger);
  EXPECT_EQ(GlobalReAlloc(fixed, 4096, 0), nullptr) << "a fixed block does not move unless allowed";
  HGLOBAL moved = GlobalReAlloc(fixed, 4096, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GlobalSize(moved), 4096u);

  EXPECT_EQ(GlobalFree(moved), nullptr);
  EXPECT_EQ(GlobalFree(bigger), nullptr);
  int notABlock = 0;
  EXPECT_EQ(GlobalFree(&notABlock), &notABlock) << "an unknown handle is refused, not freed";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GlobalSize(&notABlock), 0u);
}

TEST(Memory, InjectedFailureHitsTheChosenAllocation) {
  standin::ResetAllocationFaults();
  HGLOBAL a = GlobalAlloc(GMEM_FIXED, 8);
  HLOCAL b = LocalAlloc(LPTR, 8);
  LPVOID c = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 8);
  EXPECT_EQ(standin::AllocationCount(), 3u) << "every kind of allocation is counted";

  standin::FailNthAllocation(2);
  HGLOBAL first = GlobalAlloc(GMEM_FIXED, 8);
  HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 8);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  HGLOBAL third = GlobalAlloc(GMEM_FIXED, 8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr) << "the second from now fails";
  EXPECT_NE(third, nullptr) << "and only that one";
  EXPECT_EQ(standin::AllocationCount(), 6u);

  standin::FailNthAllocation(1);
  EXPECT_EQ(GlobalReAlloc(third, 1 << 20, GMEM_MOVEABLE), nullptr) << "a growing reallocation counts too";
  EXPECT_EQ(GlobalSize(third), 8u) << "and leaves the block as it was";

  for (HGLOBAL h : {a, static_cast<HGLOBAL>(b), first, third}) GlobalFree(h);
  EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, c));
}

}  // namespace
