// The engine's messages in the product's words, the rename callbacks' names and the quoted lists.
#include <gtest/gtest.h>

#include <cstring>

#include "libs/parcelor/engine_words.h"
#include "libs/parcelor/package.h"
#include "libs/parcelor/package_names.h"
#include "platform/text/encoding.h"
#include "platform/zipengine/quoted_list.h"

namespace {

using parcelor::ReplaceEngineWords;

// Checks the wording, naming and quoting helpers by calling them directly, without packing or
// unpacking anything. The message tests start the library first, while the rename and list tests
// need no setup. The rename callbacks are given hand-built records and change them in place, so
// the tests read the outcome from the record.
class EngineWords : public ::testing::Test {
 protected:
  void SetUp() override { KCXPACK_Startup(); }
};

TEST_F(EngineWords, TheEnginesNameThenUnzipThenZipAreReplaced) {
  // The order shows in UnZIPZIP: replacing ZIP first would give UnPackPack, and DynaZIP would
  // become DynaPack. The engine's name is matched in several spellings.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"DynaZIP UnZIP error", L"Kestrane Unpack error"},
      {L"ZIP file damaged", L"Pack file damaged"},
      {L"DYNAZIP and Dynazip and DynaZip", L"Kestrane and Kestrane and Kestrane"},
      {L"UnZIPZIP", L"UnpackPack"},
      {L"no engine words", L"no engine words"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ReplaceEngineWords(text), expected) << text;
}

TEST_F(EngineWords, TheCallbackRewritesBothBuffersWithinTheirCapacityAndAnswersOnlyTwelve) {
  // Room for seven characters and the terminator, which DynaZIP fills exactly.
  wchar_t one[8];
  wchar_t two[32];
  std::wcscpy(one, L"DynaZIP");
  std::wcscpy(two, L"UnZIP");
  EXPECT_EQ(parcelor::MessageCallback(12, 8, 0, 0, one, two), 1);
  EXPECT_STREQ(one, L"Kestran");  // "Kestrane" is one character longer than the buffer holds
  EXPECT_STREQ(two, L"Unpack");
  // A message number other than 12 is answered with -1, and the null buffers are left alone.
  EXPECT_EQ(parcelor::MessageCallback(3, 8, 0, 0, nullptr, nullptr), -1);
}

zipengine::RenameRecord Record(const char* output, const char* input) {
  zipengine::RenameRecord record{};
  std::strcpy(record.output, output);
  std::strcpy(record.input, input);
  // All eight bits are set beforehand, so a test can see which ones a callback clears.
  record.flags = 0xFF;
  return record;
}

TEST(RenameCallbacks, PackingStoresTheMainDocumentUnderItsBareNameAndNothingWithoutData) {
  const CString main = L"/Cases/Harbour.kcxp";
  auto record = Record("proposal", "/Cases/Harbour.kcxp");
  parcelor::PackRenameCallback(&record, const_cast<CString*>(&main));
  EXPECT_STREQ(record.output, "Harbour.kcxp");
  record = Record("proposal", "/Cases/Harbour.kcxp");
  // Without the main document's path there is nothing to compare with, so the engine's proposal
  // stands.
  parcelor::PackRenameCallback(&record, nullptr);
  EXPECT_STREQ(record.output, "proposal");
}

TEST(RenameCallbacks, AnOverlongPlacementTakesTheCrcNameOrIsRefusedWhenEvenThatHasNoRoom) {
  // The lengths count the leading slash. With 230, the full name needs 230 + 1 + 44 = 275
  // characters and the CRC name 230 + 1 + 12 = 243, which fits; with 252 even the CRC name needs
  // 265 and is refused.
  for (const size_t folderLength : {230u, 252u}) {
    parcelor::PlacementRecord placement;
    const std::string folder = "/" + std::string(folderLength - 1, 'f');
    placement.mainTarget = CString(text::FromUtf8(folder + "/doc.kcxp").c_str());
    const std::string stored = std::string(40, 'n') + ".txt";
    // The target and the name do not fit the engine's buffer, so it proposes nothing.
    auto record = Record("", stored.c_str());
    parcelor::UnpackRenameCallback(&record, &placement);
    // 0xFF with its three lowest bits cleared, in both cases.
    EXPECT_EQ(record.flags, 0xF8u);
    // The CRC-32 of the name relative to the main document, the forty n and ".txt", is 0x3f18d531.
    EXPECT_STREQ(record.output, folderLength == 230 ? (folder + "/3f18d531.txt").c_str() : "") << folderLength;
  }
}

TEST(QuotedLists, QuotesInsideNamesAreDoubledAndReadAsOne) {
  // A doubled quote inside a name stands for one quote, while a pair standing alone is an empty
  // name.
  const std::string list = zipengine::QuoteName("a \"b\".txt") + " " + zipengine::QuoteName("") + " " +
                           zipengine::QuoteName("c");
  EXPECT_EQ(list, "\"a \"\"b\"\".txt\" \"\" \"c\"");
  std::vector<std::string> names;
  ASSERT_TRUE(zipengine::SplitQuotedList(list, names));
  EXPECT_EQ(names, (std::vector<std::string>{"a \"b\".txt", "", "c"}));
  // A quote never closed, a name without quotes, and text directly after a closing quote each make
  // the whole list fail.
  for (const char* broken : {"\"open", "bare", "\"a\"b"}) EXPECT_FALSE(zipengine::SplitQuotedList(broken, names)) << broken;
}

}  // namespace
