// The category file: the bytes a list of names writes, the names a file reads back, and the files that
// cannot be read or written.
#include "app/dialogs/category_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

using Names = std::vector<std::wstring>;

TEST(CategoryFile, WritesOneLineANameInLatin1OrAllInUtf8AndReadsTheSameNamesBack) {
  const struct {
    Names names;
    std::string bytes;
  } cases[] = {
      {{L"C", L"B", L"A"}, "C\r\nB\r\nA\r\n"},
      {{L"\u00e9"}, "\xE9\r\n"},
      {{L"\u017e"}, "\xEF\xBB\xBF\xC5\xBE\r\n"},
      {{L"Court \u00e9", L"\u017e"}, "\xEF\xBB\xBF" "Court \xC3\xA9\r\n\xC5\xBE\r\n"},
      {{L"\u00ef\u00bb\u00bfX"}, "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBFX\r\n"},  // never read as the mark
      {{}, ""},
  };
  testing_support::ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::wstring path = folder.Wide("names.ctg");
    ASSERT_TRUE(WriteCategoryFile(path.c_str(), c.names));
    EXPECT_EQ(folder.Get("names.ctg"), c.bytes);
    Names read{L"left over"};
    ASSERT_TRUE(ReadCategoryFile(path.c_str(), read));
    EXPECT_EQ(read, c.names);
  }
}

TEST(CategoryFile, ReadsEveryNonEmptyLineWhateverEndsIt) {
  const struct {
    std::string bytes;
    Names names;
  } cases[] = {
      {"a\r\n\r\nb", {L"a", L"b"}},
      {"x\ny\n", {L"x", L"y"}},
      {"\r\n\n\r\n", {}},
      {std::string("Fi\0ling\r\n", 9), {L"Filing"}},  // a NUL is no character and ends nothing
      {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n", {L"\u00e9t\u00e9"}},
      {"\xC3\xA9\r\n", {L"\u00c3\u00a9"}},  // without the mark every byte is one character
  };
  testing_support::ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    folder.Put("in.ctg", c.bytes);
    Names read;
    ASSERT_TRUE(ReadCategoryFile(folder.Wide("in.ctg").c_str(), read));
    EXPECT_EQ(read, c.names);
  }
}

TEST(CategoryFile, AFileThatCannotBeReadOrWrittenFails) {
  testing_support::ScratchFolder folder;
  Names read;
  EXPECT_FALSE(ReadCategoryFile(folder.Wide("missing.ctg").c_str(), read));
  EXPECT_FALSE(ReadCategoryFile(folder.Wide("").c_str(), read)) << "a folder is no category file";
  folder.Put("big.ctg", std::string((16 << 20) + 1, 'a'));
  EXPECT_FALSE(ReadCategoryFile(folder.Wide("big.ctg").c_str(), read)) << "larger than 16 MiB";
  EXPECT_FALSE(WriteCategoryFile(folder.Wide("no folder/names.ctg").c_str(), {L"Court"}));
}

}  // namespace
