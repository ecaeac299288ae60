// The import wizard's reading of a delimited file: the split of one line, and the column count,
// widths and first-row names of small files.
#include "app/dialogs/import_file_settings.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// One line to split and the fields it should give. The delimiter is a string because it may be
// longer than one character, as "::" is; the qualifier is a single character, or kNoQualifier when
// quotes are ordinary text.
struct SplitCase {
  const wchar_t* line;
  const wchar_t* delimiter;
  wchar_t qualifier;
  std::vector<std::wstring> fields;
};

std::vector<std::wstring> Split(const SplitCase& c) {
  // Starts at a value no field count can have, so a split that leaves the count unset fails the
  // check below.
  int count = -1;
  std::vector<std::wstring> fields;
  for (const CString& field : SplitImportLine(c.line, c.delimiter, c.qualifier, count)) fields.push_back(field.str());
  EXPECT_EQ(count, static_cast<int>(fields.size())) << text::ToUtf8(c.line);
  return fields;
}

TEST(SplitImportLine, SplitsAtTheDelimiterAndKeepsQualifiedFieldsWhole) {
  // Line ends follow a rule of their own: one closing delimiter leaves an empty last field, so
  // "a,b," gives three, while two leave none, so "a,b,," gives two. Empty fields inside the line
  // are kept.
  const SplitCase cases[] = {
      {L"a,b,", L",", L'"', {L"a", L"b", L""}},
      {L"a,b,,", L",", L'"', {L"a", L"b"}},
      {L"a,,b", L",", L'"', {L"a", L"", L"b"}},
      {L",", L",", L'"', {}},
      {L"", L",", L'"', {}},
      {L"\"x,y\",z", L",", L'"', {L"x,y", L"z"}},
      {L"\"x,y\",z", L",", kNoQualifier, {L"\"x", L"y\"", L"z"}},
      // A qualified field that ends the line, or text after its closing qualifier: all of it stays
      // in the field, and no empty field follows.
      {L"a,\"b,c\"", L",", L'"', {L"a", L"b,c"}},
      {L"\"a,b\"c,d", L",", L'"', {L"a,b\"c", L"d"}},
      {L"one\ttwo\t\tthree", L"\t", kNoQualifier, {L"one", L"two", L"", L"three"}},
      {L"a::b::::", L"::", L'"', {L"a", L"b"}},
      {L"'p;q';r", L";", L'\'', {L"p;q", L"r"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(Split(c), c.fields) << text::ToUtf8(c.line);
}

class ImportFile : public ::testing::Test {
 protected:
  CString Put(const std::string& bytes) const {
    m_folder.Put("in.csv", bytes);
    return CString(m_folder.Wide("in.csv"));
  }
  ImportFileSettings m_settings;
  ScratchFolder m_folder;
};

TEST_F(ImportFile, CountsTheWidestLineAndWidensTheFirstNineColumnsBySixPixelsACharacter) {
  // Line 2 has twelve fields, the tenth of them long; the blank and delimiter-only lines count nothing.
  const CString path = Put("Alpha,b\r\n\r\n,,,\nx,yyyyyyyyyyyyyyyy,3,4,5,6,7,8,9,0123456789012345,k,l\n");
  EXPECT_EQ(CountImportColumns(m_settings, path), 12);
  EXPECT_EQ(m_settings.columnWidths[0], 80) << "five characters are 30 pixels, less than the start";
  // Sixteen characters at 6 pixels each are 96, more than the starting 80.
  EXPECT_EQ(m_settings.columnWidths[1], 96);
  // This field also has sixteen characters, so 96 here would mean the limit of nine columns was
  // not kept.
  EXPECT_EQ(m_settings.columnWidths[9], 80) << "the tenth column is not widened";
  EXPECT_EQ(m_settings.columnWidths[29], 80);
}

TEST_F(ImportFile, TheFirstLineWithContentGivesTheNames) {
  const CString path = Put(",,\nEvent Name,Start Date,A very long column heading\nx,y,z\n");
  std::array<CString, kImportColumnLimit> names;
  // The line of two commas is passed over, and the count comes from the naming line.
  EXPECT_EQ(ReadImportHeaderNames(m_settings, path, names), 3);
  EXPECT_EQ(names[0], L"Event Name");
  EXPECT_EQ(names[2], L"A very long column heading");
  EXPECT_EQ(m_settings.columnWidths[0], 80);
  EXPECT_EQ(m_settings.columnWidths[1], 120) << "the second to fifth start at 120";
  // The heading has 26 characters and 26 x 6 = 156 exceeds the start of 120; "Start Date" needs
  // only 60, so its column stays at 120.
  EXPECT_EQ(m_settings.columnWidths[2], 156);
  EXPECT_EQ(m_settings.columnWidths[4], 120);
  EXPECT_EQ(m_settings.columnWidths[5], 80);
}

TEST_F(ImportFile, AFileThatCannotBeOpenedHasNoColumnsNamesOrRows) {
  const CString missing(m_folder.Wide("missing.csv"));
  std::array<CString, kImportColumnLimit> names;
  EXPECT_EQ(CountImportColumns(m_settings, missing), 0);
  EXPECT_EQ(ReadImportHeaderNames(m_settings, missing, names), 0);
  EXPECT_TRUE(ReadImportLines(missing).empty());
}

TEST_F(ImportFile, RowsMergeDoubledDelimitersWhenAskedAndLoseEveryQualifier) {
  // The literal is split after the byte order mark because the letter a would otherwise be read as
  // another digit of the hex escape.
  const CString path = Put("\xEF\xBB\xBF" "a,,,b,\"q\"\"r\"\n,\n\xC3\xA9t\xC3\xA9,z\n");
  const std::vector<CString> lines = ReadImportLines(path);
  // Reading keeps the delimiter-only line; it is dropped only when the lines are made into rows.
  ASSERT_EQ(lines.size(), 3u);
  m_settings.mergeDelimiters = true;
  const ImportRows merged = ReadImportRows(m_settings, lines);
  ASSERT_EQ(merged.size(), 2u) << "the delimiter-only line makes no row";
  // The three commas count as one, and both the outer quotes and the doubled pair inside are gone:
  // "q""r" becomes qr.
  EXPECT_EQ(merged[0], (std::vector<CString>{L"a", L"b", L"qr"}));
  EXPECT_EQ(merged[1], (std::vector<CString>{L"\u00e9t\u00e9", L"z"})) << "UTF-8 with its mark";
  // The lists ask for cells of rows shorter than the widest and past the last row.
  EXPECT_EQ(CString(ImportCellText(merged, 1, 1)), L"z");
  // Row 1 has cells 0 and 1 and there are two rows, so these pairs miss by one at each end; all
  // must give an empty text.
  for (const auto& [row, column] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, -1}})
    EXPECT_EQ(CString(ImportCellText(merged, row, column)), L"") << row << "," << column;
  // The same lines are split again without reading the file, so only the setting can change the
  // result.
  m_settings.mergeDelimiters = false;
  EXPECT_EQ(ReadImportRows(m_settings, lines)[0], (std::vector<CString>{L"a", L"", L"", L"b", L"qr"}));
}

}  // namespace
