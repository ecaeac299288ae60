// The document's import of event files: the reset of an empty document, the duplicate filter, the
// merge into events of the same sister-product record, the file the user picks, the import logs, and
// the dates of the events that span a mapped custom date.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/shell/import_date_span.h"
#include "app/shell/temp_files.h"
#include "core/events/event.h"
#include "platform/text/encoding.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/dialogs/answered_import_wizard.h"
#include "tests/app/shell/document_import_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

namespace fs = std::filesystem;
using doc_test::DocumentImport;

const std::wstring kSampleEvents = text::FromUtf8(VZ_SAMPLES_DIR "/events.csv");
constexpr int32_t kSampleEventCount = 20;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DocumentImport, AnEmptyDocumentIsResetAndTakesEveryEventOnceHowEverOftenTheFileIsImported) {
  ASSERT_NE(m_doc->ImportFile(kSampleEvents.c_str(), nullptr), 0);
  EXPECT_TRUE(Hinted(HINT_NEW_DOCUMENT)) << "an empty document is made new first";
  EXPECT_TRUE(Hinted(HINT_IMPORTED));
  EXPECT_TRUE(m_doc->m_bImportComplete);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_FALSE(m_doc->m_bImportRunning);
  ASSERT_EQ(m_doc->m_events.Length(), kSampleEventCount);
  std::set<std::wstring> categories;
  for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) categories.insert(m_doc->m_events[i].GetCategoryDesc());
  EXPECT_EQ(categories, (std::set<std::wstring>{L"Correspondence", L"Employment", L"Medical"}));
  EXPECT_TRUE(m_doc->m_columnChanges.empty());
  // The statistics log tells of the twenty events read; the error file went, as it stayed empty.
  const std::string log = FileText(WorkFile("import_log.txt"));
  EXPECT_EQ(log.rfind("Import Results for file " VZ_SAMPLES_DIR "/events.csv:\n", 0), 0u) << log;
  EXPECT_NE(log.find("20"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(WorkFile("import_errors(A).txt")));

  m_view.m_hints.clear();
  ASSERT_NE(m_doc->ImportFile(kSampleEvents.c_str(), nullptr), 0);
  EXPECT_FALSE(Hinted(HINT_NEW_DOCUMENT)) << "a document with events is never reset";
  EXPECT_EQ(m_doc->m_events.Length(), kSampleEventCount) << "the duplicate filter lets no copy in";
}

TEST_F(DocumentImport, AFileThatCannotBeReadStillRunsButIsReportedIncomplete) {
  const std::wstring missing = m_home.Scratch().Wide("missing.csv");
  EXPECT_NE(m_doc->ImportFile(missing.c_str(), nullptr), 0);
  EXPECT_FALSE(m_doc->m_bImportComplete);
  EXPECT_EQ(m_doc->m_events.Length(), 0);
  EXPECT_FALSE(m_doc->m_bImportRunning);
  EXPECT_TRUE(fs::exists(WorkFile("import_log.txt")));
}

TEST_F(DocumentImport, AZrwFileGoesIntoTheEmptyDocumentAsItIsAndItsRecordsAreOnlyMarkedWhenImportedAgain) {
  // Key texts of the record, then the nine usual columns.
  m_home.Scratch().Put("export.zrw",
                       "repo:case\tKF1\tFirst fact\t3/1/2020\t\t\t\tFacts\tHere\tNotes one\t\r\n"
                       "repo:case\tKF2\tSecond fact\t4/1/2020\t\t\t\tFacts\tThere\tNotes two\t\r\n");
  const std::wstring path = m_home.Scratch().Wide("export.zrw");
  ASSERT_NE(m_doc->ImportFile(path.c_str(), nullptr), 0);
  EXPECT_FALSE(Hinted(HINT_NEW_DOCUMENT));
  ASSERT_EQ(m_doc->m_events.Length(), 2);
  EXPECT_EQ(Text(0, KcxTypes::EP_SPARE_TEXT_18), L"KF1");

  // Changed here, then imported again: no copies, no property changed, each record told as replaced.
  cEVENT renamed(m_doc->m_events[0]);
  renamed.Set(KcxTypes::EP_NAME, std::wstring(L"Renamed here"));
  m_doc->m_events.Replace(0, renamed);
  m_view.m_hints.clear();
  ASSERT_NE(m_doc->ImportFile(path.c_str(), nullptr), 0);
  EXPECT_EQ(m_doc->m_events.Length(), 2);
  EXPECT_EQ(Text(0, KcxTypes::EP_NAME), L"Renamed here");
  EXPECT_EQ(CountHints(HINT_EVENT_REPLACED), 2);
  EXPECT_EQ(CountHints(HINT_EVENT_INSERTED), 0);
}

TEST_F(DocumentImport, WithoutAFileTheUserPicksOneAndACancelChangesNothing) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  fs::create_directories(m_home.Home() / "Documents");  // where the wizard writes the fixed file
  ui::ScriptedFileDialog dialog;
  dialog.Cancel();
  EXPECT_EQ(m_doc->ImportFile(nullptr, nullptr), 0);
  EXPECT_EQ(m_doc->m_events.Length(), 0);
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(dialog.Requests()[0].filter,
            L"Custom Files(*.txt,*.csv,*.tab,*.asc)|*.txt;*.csv;*.tab;*.asc|Kestrane(*.txt,*.csv,*.tab,*.asc)|"
            L"*.txt;*.csv;*.tab;*.asc|All files (*.*)|*.*||");
  EXPECT_EQ(dialog.Requests()[0].defaultExtension, L"txt");

  // A text file goes through the delimited-text wizard; its Cancel changes nothing either.
  dialog.Choose(kSampleEvents);
  {
    const importtest::AnsweredImportWizard wizard(L"{tab}", false);
    EXPECT_EQ(m_doc->ImportFile(nullptr, nullptr), 0);
  }
  EXPECT_EQ(m_doc->m_events.Length(), 0);
  EXPECT_TRUE(m_doc->m_strImportFilePath.IsEmpty()) << "the path is kept only after a Finish";

  // The sample is tab-separated under a ".csv" name, its columns in the order of the event fields that the
  // second filter names them by.
  dialog.LeaveOnFilter(1);
  dialog.Choose(kSampleEvents);
  {
    const importtest::AnsweredImportWizard wizard(L"{tab}");
    EXPECT_NE(m_doc->ImportFile(nullptr, nullptr), 0);
  }
  EXPECT_EQ(m_doc->m_events.Length(), kSampleEventCount);
  std::set<std::wstring> places;
  for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) places.insert(Text(i, KcxTypes::EP_PLACE));
  EXPECT_TRUE(places.count(L"Tessery Foods, Harlow kitchen")) << "each column in its field";
  EXPECT_EQ(m_doc->m_strImportFilePath, kSampleEvents.c_str());
}

// A date or time text as an event keeps it.
std::wstring AsKept(KcxTypes::EVENT_PROPERTY property, const wchar_t* text) {
  cEVENT event;
  event.Set(property, std::wstring(text));
  std::wstring kept;
  event.Get(property, kept);
  return kept;
}

TEST(DateSpanEvents, ACustomDateUpToTheEndStartsThereALaterOneRunsFromTheDayAfterTheEnd) {
  using namespace KcxTypes;
  const struct {
    const wchar_t* custom;
    const wchar_t *start, *startTime, *end, *endTime;
    const wchar_t *spanStart, *spanStartTime, *spanEnd, *spanEndTime;
  } cases[] = {
      // On or before the end: from the custom date, the end kept, the start time gone.
      {L"3/5/2020", L"3/1/2020", L"9:00 AM", L"3/10/2020", L"5:00 PM", L"3/5/2020", L"", L"3/10/2020", L"5:00 PM"},
      {L"3/10/2020", L"3/1/2020", L"", L"3/10/2020", L"", L"3/10/2020", L"", L"3/10/2020", L""},
      {L"2/1/2020", L"3/1/2020", L"", L"3/10/2020", L"", L"2/1/2020", L"", L"3/10/2020", L""},
      // No end date: on the custom date alone.
      {L"2/20/2020", L"3/1/2020", L"", L"", L"", L"2/20/2020", L"", L"", L""},
      // Later: from the day after the end (the start without one), at the end's time, to the custom date.
      {L"4/2/2020", L"3/1/2020", L"", L"3/31/2020", L"6:00 PM", L"4/1/2020", L"6:00 PM", L"4/2/2020", L""},
      {L"4/2/2020", L"12/31/2019", L"", L"", L"", L"1/1/2020", L"", L"4/2/2020", L""},
      {L"4/2/2020", L"", L"", L"2/28/2020", L"", L"2/29/2020", L"", L"4/2/2020", L""},
      // An end that does not read is never the later one.
      {L"4/2/2020", L"3/1/2020", L"", L"soon", L"", L"", L"", L"4/2/2020", L""},
  };
  for (const auto& c : cases) {
    cEVENT span;
    span.Set(EP_START_DATE, std::wstring(c.start));
    span.Set(EP_START_TIME, std::wstring(c.startTime));
    span.Set(EP_END_DATE, std::wstring(c.end));
    span.Set(EP_END_TIME, std::wstring(c.endTime));
    ASSERT_TRUE(SetDateSpanDates(span, c.custom, c.start, c.end));
    std::wstring start, startTime, end, endTime;
    span.Get(EP_START_DATE, start);
    span.Get(EP_START_TIME, startTime);
    span.Get(EP_END_DATE, end);
    span.Get(EP_END_TIME, endTime);
    const std::string which = text::ToUtf8(std::wstring(c.custom) + L" " + c.start + L" - " + c.end);
    EXPECT_EQ(start, AsKept(EP_START_DATE, c.spanStart)) << which;
    EXPECT_EQ(startTime, AsKept(EP_START_TIME, c.spanStartTime)) << which;
    EXPECT_EQ(end, AsKept(EP_END_DATE, c.spanEnd)) << which;
    EXPECT_EQ(endTime, AsKept(EP_END_TIME, c.spanEndTime)) << which;
  }
  // A custom date that does not read makes no span.
  cEVENT untouched;
  untouched.Set(EP_START_DATE, std::wstring(L"3/1/2020"));
  EXPECT_FALSE(SetDateSpanDates(untouched, L"someday", L"3/1/2020", L""));
  EXPECT_EQ(AsKept(EP_START_DATE, L"3/1/2020"), [&] {
    std::wstring kept;
    untouched.Get(EP_START_DATE, kept);
    return kept;
  }());
}

TEST(DateSpanEvents, TheDayAfterIsWrittenWithTheMonthsShortNameAndCrossesMonthsAndYears) {
  const struct {
    const wchar_t *date, *after;
  } cases[] = {
      {L"3/31/2020", L"Apr 01, 2020"}, {L"2/28/2021", L"Mar 01, 2021"}, {L"12/31/1999", L"Jan 01, 2000"},
      {L"7/4/1776", L"Jul 05, 1776"},  {L"not a date", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(DayAfterText(c.date), c.after) << text::ToUtf8(c.date);
}

}  // namespace
