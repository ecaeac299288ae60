// The chronology: its column list, its undo record, and the report it writes of a document's events.
#include "core/engine/chronology.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/chart_stack.h"
#include "core/engine/kcx_options.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/events/column_map.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/log_font.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_journal.h"

namespace {

using namespace KcxTypes;

// Tests a chronology's columns, the journal record that undo reads back, and the HTML page it
// writes for a list of events. Tests on the base fixture use a bare chronology without a view:
// they write a record, change the object, read the record back and compare, or look at the raw
// bytes. ChronologyReport adds a Document of 20 events linked to a view, and writes the page into
// a scratch folder through Report or Page. The journal and the library must have started before
// any of these objects is made, so SetUp calls the base first.
class Chronology : public testing_support::StartedJournalTest {
 protected:
  // The body of a record written now: the bytes after the 18-byte head and the 8-byte chunk length,
  // without the 4-byte trailer.
  static std::string BodyOf(const std::string& record) { return record.substr(18 + 8, record.size() - 18 - 8 - 4); }
  // Gives the four bytes as they lie in memory, to be compared directly with a record's body.
  static std::string Int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
};

TEST_F(Chronology, ColumnsAreListedOnceInTheOrderAdded) {
  CChronology chronology;
  // The second EP_NAME is ignored and the column keeps its first place; it does not move behind
  // EP_START_DATE.
  for (EVENT_PROPERTY column : {EP_NAME, EP_START_DATE, EP_NAME, EP_NOTES}) chronology.AddColumn(column);
  chronology.RemoveColumn(EP_PLACE);  // absent: nothing changes
  EXPECT_EQ(chronology.ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_NAME, EP_START_DATE, EP_NOTES}));
  chronology.RemoveColumn(EP_START_DATE);
  EXPECT_EQ(chronology.ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_NAME, EP_NOTES}));
  EXPECT_EQ(chronology.GetID(), static_cast<unsigned int>(KCX_CHRONOLOGY));
  EXPECT_STREQ(chronology.whoAmI().GetString(), L"CChronology");

  // A copy takes the journal identity with the columns.
  const CChronology copy(chronology);
  EXPECT_EQ(copy.ColumnsToShow(), chronology.ColumnsToShow());
  EXPECT_EQ(copy.getId(), chronology.getId());
}

// Without a view the owner is -1; the increments follow it: manual, then month to day (3 and 5).
TEST_F(Chronology, ACleanRecordHoldsItsOwnerTheIncrementsTwoCleanMarksAndTheColumns) {
  CChronology chronology;
  chronology.AddColumn(EP_NOTES);
  chronology.AddColumn(EP_START_DATE);
  chronology.SetManualTimeIncrement(true);
  chronology.SetReqTimeIncrement(3);
  const std::string record = Written(chronology);
  uint16_t type = 0;
  // The type is a two-byte number at offset 12 of the head. It is copied out because the string's
  // bytes need not be aligned for it.
  memcpy(&type, record.data() + 12, 2);
  EXPECT_EQ(type, KCX_CChronology);
  // The body is 27 bytes: owner 4, manual flag 1, two increments of 4, two marks of 1, column
  // count 4 and two columns of 4. The explicit lengths give the byte strings their size without
  // relying on a terminator.
  EXPECT_EQ(BodyOf(record), Int32(-1) + std::string("\x01", 1) + Int32(3) + Int32(5) + std::string("\x01\x01", 2) +
                                Int32(2) + Int32(EP_NOTES) + Int32(EP_START_DATE));

  // Read back over other increments, the record's come back.
  chronology.SetManualTimeIncrement(false);
  chronology.SetReqTimeIncrement(0);
  ASSERT_TRUE(ReadLast(chronology));
  EXPECT_TRUE(chronology.IsManualTimeIncrements());
  EXPECT_EQ(chronology.GetReqMinPrecision(), 3u);
  EXPECT_EQ(chronology.GetReqMaxPrecision(), 5u);
}

TEST_F(Chronology, AnUndoRestoresTheChangedTitleAndReplacesTheColumns) {
  CChronology chronology;
  chronology.GetTitle().GetText().SetText(L"Smith v. Jones");
  // Without the dirty flag only a clean mark would be written for the title, and there would be no
  // text to restore.
  chronology.GetTitle().SetDirty(true);
  chronology.AddColumn(EP_PLACE);
  chronology.AddColumn(EP_NAME);
  const std::string record = Written(chronology);

  chronology.GetTitle().GetText().SetText(L"changed");
  // One column is dropped and another added, so the result shows that the record's list replaces
  // the current one and is not merged with it. EP_PLACE is back in first place and EP_NOTES is
  // gone.
  chronology.RemoveColumn(EP_PLACE);
  chronology.AddColumn(EP_NOTES);
  ASSERT_TRUE(ReadLast(chronology));
  EXPECT_STREQ(chronology.GetTitle().GetText().GetText().GetString(), L"Smith v. Jones");
  EXPECT_EQ(chronology.ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_PLACE, EP_NAME}));
  // Writing the restored object gives the same bytes, which covers the owner and the increments as
  // well.
  EXPECT_EQ(Written(chronology), record);
}

TEST_F(Chronology, ARecordWithACountItCannotHoldIsRefusedAndTheColumnsStay) {
  CChronology chronology;
  chronology.AddColumn(EP_NAME);
  Journaling::Journal* journal = cKCXobject::journal();
  // The record is built by hand in the order jwrite uses: owner, manual flag, two increments, two
  // clean marks and the column count. Any change to that layout has to be made here too.
  ASSERT_TRUE(chronology.startWrite(JOURNAL_BEFORE, 0xFFFF));
  journal->getOutputArchive()(int32_t{-1}, uint8_t{0}, uint32_t{1}, uint32_t{8});
  journal->getOutputArchive()(uint8_t{1});
  journal->getOutputArchive()(uint8_t{1});
  // The count promises a million columns and none follows. The read must fail before it touches
  // the present list, or EP_NAME would be lost.
  journal->getOutputArchive()(int32_t{1000000});
  ASSERT_TRUE(chronology.endWrite());
  EXPECT_FALSE(ReadLast(chronology));
  EXPECT_EQ(chronology.ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_NAME}));
}

TEST_F(Chronology, ATitleRecordThatCannotBeWrittenFailsTheRecordAndLeavesNothingOfIt) {
  CChronology chronology;
  // A title longer than the journal's buffer reaches the disk inside its own record, where the disk
  // then refuses it.
  chronology.GetTitle().GetText().SetText(std::wstring(3 << 20, L'x').c_str());
  // A clean title would be left out of the record, which would then fit under the limit.
  chronology.GetTitle().SetDirty(true);
  const int64_t before = Position();
  {
    // The file may grow by only 1024 bytes, far less than the title's 3,145,728 characters need.
    // The limit ends with this block, before the position is read again.
    testing_support::ScopedFileSizeLimit full(static_cast<rlim_t>(before) + 1024);
    EXPECT_FALSE(chronology.jwrite(JOURNAL_BEFORE));
  }
  // A failed write must put the journal back where it was, otherwise part of a record would stand
  // in front of the next one.
  EXPECT_EQ(Position(), before);
}

// A document of named events in one time-line view, its chronology linked to both.
struct Document {
  // The chronology is linked to its view before the loop, because SetUseable is given no view
  // index here. Months repeat after twelve events, so Event 13 has the same date as Event 1.
  Document() {
    events.m_ChartStack->Add(KCX_TIMELINE, -1);
    chronology.SetChartView(&(*events.m_ChartStack)[0]);
    for (int i = 0; i < 20; ++i) {
      cEVENT event;
      event.Set(EP_NAME, (L"Event " + std::to_wstring(i + 1)).c_str());
      event.Set(EP_START_DATE, (std::to_wstring(i % 12 + 1) + L"/1/2020").c_str());
      cEVENT& added = events[events.Insert(event)];
      chronology.SetUseable(added, 1);
    }
    // The pointers are collected only after the last insertion, since a growing array may move its
    // elements.
    for (int32_t i = 0; i < events.Length(); ++i) listed.Insert(&events[i]);
    chronology.SetEventArray(&events, true);
    // The height 12 and weight 700 appear again in the style rule that the report test looks for.
    const LOGFONTW arial = testing_support::LogFont({.face = L"Arial", .height = 12, .weight = 700});
    options.m_HeaderFont = GetPools()->m_Fonts.Add(arial);
    options.m_HeaderFontColor = GetPools()->m_Colors.Add(RGB(0, 0, 255));
  }

  // Members are destroyed in reverse order, so the chronology goes before the events and the view
  // it is linked to.
  EVENT_ARRAY events;
  CChronology chronology;
  ARRAY<cEVENT*> listed;
  CKcxOptions options;
};

std::shared_ptr<ColumnMap> TextColumn(const wchar_t* title, EVENT_PROPERTY id, float width) {
  auto column = std::make_shared<ColumnMap>();
  column->SetTitle(title);
  column->SetColumnID(id);
  column->SetColumnType(VKEP_EventProperty::ST_TEXT);
  column->SetWidth(width);
  return column;
}

class ChronologyReport : public Chronology {
 protected:
  void SetUp() override {
    Chronology::SetUp();
    // The Document takes fonts and colours from the pools in its constructor, so it can be made
    // only after the base has started the library.
    document = std::make_unique<Document>();
  }
  // Pooled looks go before the pools do.
  void TearDown() override {
    document.reset();
    Chronology::TearDown();
  }

  // Writes the report, checks that the chronology remembers the page's full path, and returns the
  // page's text. The checks are EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  std::string Page() {
    EXPECT_TRUE(Report(folder.path().wstring()));
    EXPECT_EQ(std::wstring(chronology().GetReportFileName().GetString()), folder.Wide("report.htm"));
    return folder.Get("report.htm");
  }
  // Returns the result unchecked, so a test that expects failure can call it directly.
  bool Report(const std::wstring& where) {
    return chronology().CreateReport(&document->options, document->listed, columns, where.c_str());
  }
  CChronology& chronology() { return document->chronology; }

  std::unique_ptr<Document> document;
  testing_support::ScratchFolder folder;
  const std::vector<std::shared_ptr<ColumnMap>> columns = {TextColumn(L"Event", EP_NAME, 60),
                                                           TextColumn(L"Date", EP_START_DATE, 40)};
};

TEST_F(ChronologyReport, ADocumentWithoutATitleIsReportedAsUntitledWithEveryEventInARow) {
  const std::string page = Page();
  EXPECT_NE(page.find("Untitled"), std::string::npos);
  // As the text ends in "<", "Event 1" is not found inside "Event 10".
  for (int i = 1; i <= 20; ++i) EXPECT_NE(page.find("Event " + std::to_string(i) + "<"), std::string::npos) << i;
  EXPECT_NE(page.find("{ font: normal 700 12pt/14pt Arial; color: rgb(0,0,255)}"), std::string::npos);
  // The substitute title is stored in the chronology as well as written to the page.
  EXPECT_STREQ(chronology().GetTitle().GetText().GetText().GetString(), L"Untitled");
  EXPECT_STREQ(chronology().GetFooter().GetText().GetText().GetString(), L"");  // no footer text to take
}

TEST_F(ChronologyReport, ATitleSetBeforehandStaysAndAnEmptyFooterTakesTheOptionsText) {
  // Title and footer are set in different places: the title on the chronology itself, the footer
  // only in the options, from where an empty footer takes its text.
  chronology().GetTitle().GetText().SetText(L"Smith v. Jones");
  document->options.m_FooterText = L"Prepared by counsel";
  const std::string page = Page();
  EXPECT_EQ(page.find("Untitled"), std::string::npos);
  EXPECT_NE(page.find("Smith v. Jones"), std::string::npos);
  EXPECT_NE(page.find("Prepared by counsel"), std::string::npos);
}

// The rows of the chart's own event list take the body look; an event the chart does not show keeps its own.
TEST_F(ChronologyReport, TheRowsOfTheChartsEventListTakeTheBodyLook) {
  const LOGFONTW times = testing_support::LogFont({.face = L"Times New Roman", .height = 10});
  document->options.m_BodyFont = GetPools()->m_Fonts.Add(times);
  chronology().SetUseable(document->events[0], 0);
  // Hiding the event does not change the row list by itself. The visible events are refreshed
  // first and the list is then rebuilt from them, leaving 19 rows of 20.
  chronology().RefreshVisibleEvents();
  chronology().ResetBrosList();
  ASSERT_EQ(chronology().BrosLength(), 19);
  // Only the effect counts here: writing the report puts the body font on the rows.
  Page();
  for (long i = 0; i < chronology().BrosLength(); ++i) {
    const LOGFONTW* font = chronology().Bros(i).GetText().GetFont();
    ASSERT_NE(font, nullptr) << i;
    EXPECT_EQ(std::u16string(font->lfFaceName), u"Times New Roman") << i;
  }
  // The hidden event is in the reported list but not among the rows, and still has no font of its
  // own.
  EXPECT_EQ(static_cast<CGEVENT&>(chronology().Gev(0)).GetText().GetFont(), nullptr);
}

// The page's body rule carries the body look whether or not the chart's list holds rows yet.
TEST_F(ChronologyReport, ThePagesBodyRuleCarriesTheBodyLook) {
  const LOGFONTW times = testing_support::LogFont({.face = L"Times New Roman", .height = 10});
  document->options.m_BodyFont = GetPools()->m_Fonts.Add(times);
  document->options.m_BodyFontColor = GetPools()->m_Colors.Add(RGB(0, 128, 0));
  // A font with no weight given is written as normal, while the header's 700 appears as a number.
  // The line height is 2pt above the font size, as in the header's 12pt/14pt.
  const std::string rule = ".bodies { font: normal normal 10pt/12pt Times New Roman; color: rgb(0,128,0)}";
  // The document's events are useable, but the row list stays empty until it is refreshed and
  // reset, so the first page is written without rows.
  ASSERT_EQ(chronology().BrosLength(), 0);
  EXPECT_NE(Page().find(rule), std::string::npos) << "no rows of its own";
  chronology().RefreshVisibleEvents();
  chronology().ResetBrosList();
  ASSERT_GT(chronology().BrosLength(), 0);
  EXPECT_NE(Page().find(rule), std::string::npos) << "from its first row";
}

// A copy takes the report's text and page name, but no open page.
TEST_F(ChronologyReport, ACopyTakesTheReportTextAndFileName) {
  Page();
  CChronology copy;
  // The target is a default chronology with no report, so what it holds afterwards came from the
  // assignment.
  copy = chronology();
  EXPECT_EQ(copy.GetReportFileName(), chronology().GetReportFileName());
  const CString& text = chronology().GetReport().GetReportText();
  // Makes sure there is a real page text, since two empty texts would also compare equal.
  EXPECT_NE(std::wstring(text.GetString()).find(L"<STYLE"), std::wstring::npos);
  EXPECT_EQ(copy.GetReport().GetReportText(), text);
}

TEST_F(ChronologyReport, AFolderThatCannotTakeThePageFailsAndLeavesNoName) {
  // Neither part of this path exists, and the report does not create them. Report is used because
  // Page would count the failure as an error.
  EXPECT_FALSE(Report(folder.Wide("missing/deeper")));
  EXPECT_TRUE(chronology().GetReportFileName().IsEmpty());
}

}  // namespace
