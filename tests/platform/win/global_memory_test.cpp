// Movable memory blocks and DEVNAMES blocks: sizes, nested locks, stale handles refused, and names read
// no further than their block.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/dev_names.h"
#include "platform/win/global_memory.h"

namespace {

TEST(GlobalMemory, BlocksAreZeroedSizedAndLockedInNests) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 24);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 24u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[23], 0);
  EXPECT_EQ(GlobalLock(block), bytes);  // the bytes never move
  EXPECT_TRUE(GlobalUnlock(block));     // still locked once
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));    // not locked at all
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, AFreedOrForeignHandleIsRefused) {
  HGLOBAL block = GlobalAlloc(GHND, 8);
  GlobalFree(block);
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(GlobalFree(block), block);
  int local = 0;
  HGLOBAL foreign = reinterpret_cast<HGLOBAL>(&local);
  EXPECT_EQ(GlobalLock(foreign), nullptr);
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  // A new block never takes a freed one's handle.
  HGLOBAL next = GlobalAlloc(GHND, 8);
  EXPECT_NE(next, block);
  GlobalFree(next);
}

TEST(DevNames, NamesFollowTheHeaderAndReadBack) {
  HGLOBAL block = MakeDevNames({L"drv", L"dev", L"port"});
  ASSERT_EQ(GlobalSize(block), 2u * (4 + 4 + 4 + 5));
  DEVNAMES header;
  {
    GlobalLocked<unsigned char> bytes(block);
    std::memcpy(&header, bytes.get(), sizeof header);
  }
  EXPECT_EQ(header.wDriverOffset, 4);
  EXPECT_EQ(header.wDeviceOffset, 8);
  EXPECT_EQ(header.wOutputOffset, 12);
  EXPECT_EQ(header.wDefault, 0);
  DeviceNames names;
  ASSERT_TRUE(ReadDevNames(block, names));
  EXPECT_EQ(names.driver, L"drv");
  EXPECT_EQ(names.device, L"dev");
  EXPECT_EQ(names.port, L"port");
  GlobalFree(block);
}

// Offsets past the block and names without their terminator end where the block ends.
TEST(DevNames, HostileOffsetsReadNoFurtherThanTheBlock) {
  HGLOBAL block = GlobalAlloc(GHND, 14);
  {
    GlobalLocked<char16_t> units(block);
    const char16_t data[7] = {4, 0xFFFF, 5, 0, u'a', u'b', u'c'};
    std::memcpy(units.get(), data, sizeof data);
  }
  DeviceNames names;
  ASSERT_TRUE(ReadDevNames(block, names));
  EXPECT_EQ(names.driver, L"abc");
  EXPECT_EQ(names.device, L"");
  EXPECT_EQ(names.port, L"bc");
  GlobalFree(block);
  HGLOBAL tiny = GlobalAlloc(GHND, 6);
  EXPECT_FALSE(ReadDevNames(tiny, names));
  EXPECT_FALSE(ReadDevNames(nullptr, names));
  GlobalFree(tiny);
}

}  // namespace
