// The events written as delimited text: the delimiter by extension, the nine columns in their order,
// CR LF line ends, an empty document, a failed export that leaves no file, and the Export command.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/shell/app_options.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/shell/documents/file_road_fixture.h"
#include "tests/support/file_size_limit.h"

namespace doc_test {
namespace {

// Exports events through the document, directly or by its Export command, and checks the files,
// boxes and dialog requests that result. The files go to the test's own folder, where the fixture
// has already made "temp", so a folder count of 1 means that an export left nothing behind. Split
// yields no empty piece after a final delimiter: "a\r\nb\r\n" split at '\n' gives "a\r" and "b\r",
// with the CR still on each.
std::vector<std::string> Split(const std::string& line, char delimiter) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, delimiter);) fields.push_back(field);
  return fields;
}

class ExportTest : public FileRoadTest {
 protected:
  // Fills the eight properties that the column check compares. The category is set after the
  // insertion, on the list's own event, found by the index that Insert returns.
  void AddFullEvent(const wchar_t* name) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, L"3/4/2001");
    event.Set(KcxTypes::EP_START_TIME, L"9:30 AM");
    event.Set(KcxTypes::EP_END_DATE, L"5/6/2002");
    event.Set(KcxTypes::EP_END_TIME, L"4:15 PM");
    event.Set(KcxTypes::EP_PLACE, L"Portland");
    event.Set(KcxTypes::EP_NOTES, L"Notes of it");
    const long index = m_doc->m_events.Insert(event);
    m_doc->m_events.SetCategory(m_doc->m_events[index], L"Hearings");
  }
};

TEST_F(ExportTest, TheExtensionChoosesTheDelimiterAndLinesEndInCrLf) {
  AddFullEvent(L"Hearing");
  AddFullEvent(L"Appeal");
  // Capitals in the extension make no difference, and both an extension such as .dat and a missing
  // one fall back to the comma.
  const struct {
    const char* name;
    char delimiter;
  } cases[] = {{"events.CSV", ','}, {"events.dat", ','}, {"events.TXT", '\t'}, {"events.tab", '\t'}, {"events", ','}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_doc->ExportEventsAsText(m_files.Wide(c.name).c_str());
    const std::string written = m_files.Get(c.name);
    const std::vector<std::string> lines = Split(written, '\n');
    // Two events give exactly two lines, so the file has no heading line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(written.back(), '\n');
    for (const std::string& line : lines) {
      ASSERT_FALSE(line.empty());
      EXPECT_EQ(line.back(), '\r');
    }
    // The CR is cut off first, or it would stick to the last field.
    const std::vector<std::string> fields = Split(lines[0].substr(0, lines[0].size() - 1), c.delimiter);
    // At least eight, because an empty ninth column at the end of the line would yield no field
    // from Split.
    ASSERT_GE(fields.size(), 8u);
    // The first line is compared with whatever event the list holds first, so the test does not
    // depend on where Insert put the two events.
    const cEVENT& first = m_doc->m_events[0];
    const KcxTypes::EVENT_PROPERTY order[] = {KcxTypes::EP_NAME,     KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME,
                                              KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME,   KcxTypes::EP_CATEGORY,
                                              KcxTypes::EP_PLACE,    KcxTypes::EP_NOTES};
    for (size_t i = 0; i < std::size(order); ++i) {
      EXPECT_EQ(text::FromAnsi(fields[i]), first.Extractor(order[i])) << "column " << i;
    }
  }
  EXPECT_TRUE(m_boxes.Shown().empty()) << text::ToUtf8(Boxes());
}

TEST_F(ExportTest, ADocumentWithoutEventsWritesAnEmptyFile) {
  // No events and no heading line leave nothing to write, yet the file itself is still made.
  m_doc->ExportEventsAsText(m_files.Wide("none.csv").c_str());
  ASSERT_TRUE(std::filesystem::exists(m_files.Native("none.csv")));
  EXPECT_EQ(m_files.Get("none.csv"), "");
}

TEST_F(ExportTest, AFailedExportShowsItsErrorAndLeavesNoFile) {
  AddFullEvent(L"Hearing");
  // The folder "missing" does not exist, so the file cannot even be opened.
  m_doc->ExportEventsAsText(m_files.Wide("missing/events.csv").c_str());
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"No such file or directory");
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_ICONERROR, MB_ICONERROR);
  // The names alone come to 200 * 49 = 9800 characters, far over the limit of 1024 bytes, so this
  // export fails while writing and not on opening.
  for (int i = 0; i < 200; ++i) AddFullEvent(L"Another hearing with a long name to fill the disk");
  {
    testing_support::ScopedFileSizeLimit limit(1024);
    m_doc->ExportEventsAsText(m_files.Wide("full.csv").c_str());
  }
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[1].text, L"File too large");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_files.path()), {}), 1);  // "temp" alone
}

TEST_F(ExportTest, TheExportCommandAsksForAFileAndAReducedDocumentAsksFirst) {
  ui::ScriptedFileDialog dialog;
  AddFullEvent(L"Hearing");
  // The answers are used in order: the first export gets the .csv name and the second the .kcx
  // name.
  dialog.Choose(m_files.Wide("events.csv"));
  dialog.Choose(m_files.Wide("events.kcx"));
  m_boxes.Answer(IDNO);
  m_doc->OnFileExport();
  m_doc->OnFileExport();
  ASSERT_EQ(dialog.Requests().size(), 2u);
  const ui::OpenFileRequest& asked = dialog.Requests()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, L"Export");
  EXPECT_EQ(asked.filter, L"Comma Delimited File (*.csv)|*.csv|Tab Delimited File (*.tab)|*.tab|"
                          L"Tab Delimited Text File (*.txt)|*.txt");
  EXPECT_EQ(asked.defaultExtension, L"csv");
  EXPECT_EQ(asked.folder, std::wstring(GetVuvazovaPathOption()));
  EXPECT_EQ(asked.flags & OFN_OVERWRITEPROMPT, OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(std::filesystem::exists(m_files.Native("events.csv")));
  // One box after two exports: the .csv went out without a question, and the .kcx asked the one
  // that was answered No.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_NE(m_boxes.Shown()[0].text.find(L"Do you wish to continue?"), std::wstring::npos);
  EXPECT_FALSE(std::filesystem::exists(m_files.Native("events.kcx")));
}

// The reduced document's export: answered No it ends the progress it started, so the window takes
// input again; a place that takes no file gives the error box and leaves no file.
TEST_F(ExportTest, AReducedExportEndsItsProgressOnNoAndSaysWhenItFails) {
  // Must come before the export, since the progress window hears nothing until it is the main
  // window.
  if (!WatchProgress()) GTEST_SKIP() << "no display";
  AddFullEvent(L"Hearing");
  ui::ScriptedFileDialog dialog;
  dialog.Choose(m_files.Wide("events.kcx"));
  m_boxes.Answer(IDNO);
  m_doc->OnFileExport();
  ASSERT_FALSE(m_progress.m_values.empty());
  EXPECT_EQ(m_progress.m_values.front(), 0.0f);
  EXPECT_EQ(m_progress.m_values.back(), 1.0f) << "the progress ended";

  // The name is in a folder that does not exist, so the write fails even though the question is
  // answered Yes.
  const std::wstring locked = m_files.Wide("missing/events.kcx");
  dialog.Choose(locked);
  m_boxes.Answer(IDYES);
  m_doc->OnFileExport();
  // The boxes add up over both exports: the question answered No, the question answered Yes, then
  // the error at index 2.
  ASSERT_EQ(m_boxes.Shown().size(), 3u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[2].text, L"Unable to Save File " + locked + L".");
  EXPECT_EQ(m_boxes.Shown()[2].type & MB_ICONERROR, MB_ICONERROR);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_files.path()), {}), 1);  // "temp" alone
}

}  // namespace
}  // namespace doc_test
