// The import wizard's fixed file as the delimited importer reads it back: every cell whole, every
// line nine tab-ended fields, and nothing replaced when the file cannot be written.
#include "app/dialogs/fixed_import_file.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "platform/text/encoding.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace KcxTypes;
using testing_support::ScratchFolder;

constexpr EVENT_PROPERTY kImportOrder[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                           EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};

class FixedImportFile : public ::testing::Test {
 protected:
  CString Target() const { return FixedImportFilePath(CString(m_folder.path().wstring())); }
  std::vector<cEVENT> ReadBack() const {
    import::DelimitedTextImporter importer(Target().str(), m_folder.Wide("errors.txt"));
    EVENT_ARRAY events(1, 10);
    EXPECT_TRUE(importer.import(kImportOrder, 9, &events));
    std::vector<cEVENT> read;
    for (int32_t i = 0; i < events.Length(); ++i) read.push_back(events[i]);
    return read;
  }
  static std::wstring Get(const cEVENT& event, EVENT_PROPERTY property) {
    std::wstring text;
    event.Get(property, text);
    return text;
  }
  ScratchFolder m_folder;
};

// Column 0 to Notes, column 1 to Event Name, column 2 to Start Date.
const FixedImportColumns kMapping = {{0, 7}, {1, 0}, {2, 1}};

TEST_F(FixedImportFile, AQuoteATabAndACharacterOutsideWindows1252ComeBackWhole) {
  struct Note {
    const wchar_t* written;
    const wchar_t* read;  // an event's value holds no tab: the importer makes it a blank
    const char* why;
  };
  const Note notes[] = {{L"said \"no\" twice", L"said \"no\" twice", "quote"},
                        {L"left\tright", L"left right", "tab"},
                        {L"\u4e2d\u6587 \u20ac", L"\u4e2d\u6587 \u20ac", "outside the code page"},
                        {L"\u00c3\u00a9", L"\u00c3\u00a9", "Windows-1252 bytes that form UTF-8"}};
  for (const Note& note : notes) {
    ASSERT_TRUE(WriteFixedImportRows(Target(), {{note.written, L"Filed", L"1/2/2003"}}, kMapping));
    const std::vector<cEVENT> events = ReadBack();
    ASSERT_EQ(events.size(), 1u) << note.why;
    EXPECT_EQ(Get(events[0], EP_NOTES), note.read) << note.why;
    EXPECT_EQ(Get(events[0], EP_NAME), L"Filed") << note.why;
    EXPECT_EQ(Get(events[0], EP_PLACE), L"") << note.why << ": nothing shifted";
  }
}

TEST_F(FixedImportFile, EveryLineHoldsNineTabEndedFieldsInTheFixedOrder) {
  const ImportRows rows = {{L"n", L"Name", L"1/2/2003", L"ignored"}, {L"", L"Only"}, {}};
  EXPECT_EQ(FixedImportLine(rows[0], kMapping), L"\"Name\"\t\"1/2/2003\"\t\t\t\t\t\t\"n\"\t\t");
  EXPECT_EQ(FixedImportLine(rows[1], kMapping), L"\"Only\"\t\t\t\t\t\t\t\t\t") << "an empty cell is an empty slot";
  EXPECT_EQ(FixedImportLine(rows[2], kMapping), L"\t\t\t\t\t\t\t\t\t");
  ASSERT_TRUE(WriteFixedImportRows(Target(), rows, kMapping));
  EXPECT_EQ(m_folder.Get("fixedImportFile.tab"), "\"Name\"\t\"1/2/2003\"\t\t\t\t\t\t\"n\"\t\t\r\n"
                                                 "\"Only\"\t\t\t\t\t\t\t\t\t\r\n"
                                                 "\t\t\t\t\t\t\t\t\t\r\n");
}

TEST_F(FixedImportFile, ATargetThatCannotBeReplacedIsLeftAsItWas) {
  // A folder in the file's place cannot be renamed over, even by a user whom permissions do not stop.
  std::filesystem::create_directory(m_folder.Native("fixedImportFile.tab"));
  m_folder.Put("fixedImportFile.tab/inside", "kept");
  EXPECT_FALSE(WriteFixedImportRows(Target(), {{L"a", L"b"}}, kMapping));
  EXPECT_EQ(m_folder.Get("fixedImportFile.tab/inside"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1) << "no temporary file left";
  EXPECT_TRUE(FixedImportFilePath(CString()).IsEmpty()) << "no documents folder, no path";
}

}  // namespace
