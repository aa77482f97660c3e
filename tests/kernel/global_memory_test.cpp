// Global and local memory blocks: handles, locks, sizes and stale handles.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

// Exercises the global and local heap calls on moveable blocks, whose handle must be locked to get
// an address, and on fixed blocks, whose handle is the address. Locks are counted, so each
// GlobalLock on a moveable block needs its own GlobalUnlock. Freed, foreign and oversized requests
// are checked for the failure value each call returns, which for the free calls is the handle
// itself.
TEST(GlobalMemory, MoveableBlockHandleIsNotItsAddress) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_NE(handle, nullptr);
    auto* p = static_cast<char*>(GlobalLock(handle));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(static_cast<void*>(p), handle);
    EXPECT_EQ(GlobalHandle(p), handle);
    EXPECT_EQ(GlobalSize(handle), 100u);
    EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(GlobalLock(handle), p);
    EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(GlobalUnlock(handle));   // still locked once
    // FALSE has two meanings, told apart by the error code: NO_ERROR when the count just reached
    // zero, ERROR_NOT_LOCKED when it was zero already.
    EXPECT_FALSE(GlobalUnlock(handle));  // now unlocked
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(handle));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFree(handle), nullptr);
}

TEST(GlobalMemory, FixedBlockHandleIsItsAddress) {
    HGLOBAL block = GlobalAlloc(GPTR, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalHandle(block), block);
    const char zeros[16] = {};
    EXPECT_EQ(std::memcmp(block, zeros, 16), 0);  // GMEM_ZEROINIT
    // Locking a fixed block returns its address without raising the count.
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, ZeroInitAndReAllocKeepTheContents) {
    HGLOBAL handle = GlobalAlloc(GHND, 8);
    auto* p = static_cast<unsigned char*>(GlobalLock(handle));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0);
    std::memcpy(p, "abcdefgh", 8);
    GlobalUnlock(handle);
    // The handle survives the resize but the address may not, so the block is locked again before
    // p is used.
    ASSERT_EQ(GlobalReAlloc(handle, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), handle);
    EXPECT_EQ(GlobalSize(handle), 4096u);
    p = static_cast<unsigned char*>(GlobalLock(handle));
    EXPECT_EQ(std::memcmp(p, "abcdefgh", 8), 0);
    // The last byte of the grown part: GMEM_ZEROINIT clears what was added beyond the first 8
    // bytes.
    EXPECT_EQ(p[4095], 0);
    EXPECT_EQ(GlobalHandle(p), handle);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

TEST(GlobalMemory, StaleAndWrongHandlesFail) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, 10);
    void* p = GlobalLock(handle);
    GlobalUnlock(handle);
    ASSERT_EQ(GlobalFree(handle), nullptr);
    EXPECT_EQ(GlobalLock(handle), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalFree(handle), handle);  // a failed free returns the handle
    EXPECT_EQ(GlobalSize(handle), 0u);
    EXPECT_EQ(GlobalFlags(handle), static_cast<UINT>(GMEM_INVALID_HANDLE));
    EXPECT_EQ(GlobalHandle(p), nullptr);
    // A stack address was never allocated as a block, so freeing it must fail and hand it back.
    int local = 0;
    EXPECT_EQ(GlobalFree(&local), static_cast<HGLOBAL>(&local));
    EXPECT_EQ(GlobalLock(reinterpret_cast<HGLOBAL>(std::uintptr_t{0x1234})), nullptr);
}

TEST(GlobalMemory, ImpossibleSizeFailsWithNotEnoughMemory) {
    SetLastError(0);
    // Half the range of SIZE_T, more than can be allocated.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, ~SIZE_T{0} / 2), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

TEST(GlobalMemory, FixedBlockMovesOnlyWhenAllowed) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
    // With no flags the block may not move, so this growth fails. The old block stays valid, and
    // the next call resizes it.
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, 0), nullptr);
    HGLOBAL moved = GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(GlobalHandle(moved), moved);
    EXPECT_EQ(GlobalSize(moved), static_cast<SIZE_T>(1 << 20));
    GlobalFree(moved);
}

TEST(LocalMemory, AllocatesAndFrees) {
    HLOCAL block = LocalAlloc(LPTR, 32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<char*>(block)[31], 0);
    EXPECT_EQ(LocalFree(block), nullptr);
    // Null means freed; a second free fails and returns the handle.
    EXPECT_EQ(LocalFree(block), block);
}

}  // namespace
