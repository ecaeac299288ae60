// The hand-over block's texts: written where the layout puts them, cut where they do not fit, and
// read back within the block whatever it holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/mainwnd/handover_block.h"

namespace {

TEST(HandoverBlockTexts, FileAndExtraSitBackToBackAndAPathThatFillsTheBlockLeavesNoExtra) {
  std::vector<uint8_t> block(kHandoverBlockSize, 0xEE);
  WriteHandoverTexts(block.data(), L"/c/a.zrw", L"10");
  // "/c/a.zrw" and its terminator fill units 0 to 8; "10" starts at byte 18.
  EXPECT_EQ(block[0], '/');
  EXPECT_EQ(block[16], 0);
  EXPECT_EQ(block[17], 0);
  EXPECT_EQ(block[18], '1');
  EXPECT_EQ(block[20], '0');
  HandoverTexts read = ReadHandoverTexts(block.data(), block.size());
  EXPECT_EQ(read.file, L"/c/a.zrw");
  EXPECT_EQ(read.extra, L"10");

  const struct {
    size_t pathLength;
    size_t storedPath;
    size_t storedExtra;
  } cases[] = {
      {4094, 4094, 0},  // one unit left: the extra text's terminator alone
      {4095, 4095, 0},
      {4096, 4095, 0},
      {6000, 4095, 0},
      {4000, 4000, 94},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> zeroed(kHandoverBlockSize, 0);
    const std::wstring path(c.pathLength, L'p');
    const std::wstring extra(200, L'x');
    WriteHandoverTexts(zeroed.data(), path.c_str(), extra.c_str());
    read = ReadHandoverTexts(zeroed.data(), zeroed.size());
    EXPECT_EQ(read.file.size(), c.storedPath) << c.pathLength;
    EXPECT_EQ(read.extra.size(), c.storedExtra) << c.pathLength;
  }
}

TEST(HandoverBlockTexts, ABlockWithoutTerminatorsIsReadWithinItsBounds) {
  std::vector<uint8_t> block(kHandoverBlockSize, 'a');
  const HandoverTexts read = ReadHandoverTexts(block.data(), block.size());
  EXPECT_EQ(read.file.size(), 4095u);
  EXPECT_TRUE(read.extra.empty());
  const std::vector<uint8_t> odd = {'a', 0, 0, 0, 'b'};  // a half unit at the end
  EXPECT_EQ(ReadHandoverTexts(odd.data(), odd.size()).extra, L"");
}

}  // namespace
