// The Format dialog's "Date Range" page in a property sheet: the range and the events' span shown on
// opening, the automatic and manual choice, the quiet store as an edit is left, and the validation
// message with its date message, its Cancel and OK effects and its guard against a second request.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/prop_page_date_range.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "core/docio/date_entry.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/property_sheet.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

// A moment as the user would type it; empty texts give the empty moment.
tagBIGDATETIME Moment(const wchar_t* date, const wchar_t* time = L"") {
  // Whether the text parsed is not checked here, so a mistyped date in a test shows up only in
  // that test's comparisons. The calls sit in test bodies, after SetUp has set the date format.
  CFuzzyDateTime read;
  read.Parse(date, time, nullptr, nullptr);
  return read.GetEarliest();
}

// The four edits and their four labels, which are enabled and disabled together. The
// automatic/manual test writes their number out as 8, so a control added here changes that figure
// too.
constexpr UINT kRangeControls[] = {IDC_RANGE_FROM_LABEL,     IDC_RANGE_TO_LABEL, IDC_RANGE_START_TIME_LABEL,
                                   IDC_RANGE_END_TIME_LABEL, IDC_RANGE_END_TIME, IDC_RANGE_END_DATE,
                                   IDC_RANGE_START_TIME,     IDC_RANGE_START_DATE};

// Members are destroyed in reverse order: the sheet goes first, then the page it holds, then the
// bundle the page points to. Keep the bundle declared before the page, and the page before the
// sheet.
class DateRangePage : public ::testing::Test {
 protected:
  // The skip returns before the date format is read, so m_format stays empty and marks that there
  // is nothing to restore.
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    // Read before the next line replaces it; the other way round, TearDown would put the tests'
    // own format back.
    m_format = GetDLLDateFormat();
    // Fixes how the expected texts are written, for example "03 Feb 1999", whatever format was set
    // before.
    SetDLLDateFormat(L"dd( )mmm( )yyyy");
    // The page works on the fixture's bundle, so a test sets fields before opening the sheet and
    // reads the outcome from the same object afterwards.
    m_page.m_pBundle = &m_bundle;
    m_sheet.AddPage(&m_page);
  }
  // GoogleTest calls this after a skipped SetUp as well, which is why the format is tested for
  // being empty.
  void TearDown() override {
    // The date library is the process's: later tests read dates as before.
    if (!m_format.IsEmpty()) SetDLLDateFormat(m_format.GetString());
    mfctest::Pump(10);
  }

  // Looks the control up in the live page, so it can be used only inside the steps given to
  // RunModal, while the sheet is open.
  std::wstring Text(UINT id) { return std::wstring(m_page.GetDlgItem(static_cast<int>(id))->GetWindowTextString().GetString()); }
  bool Checked(UINT id) { return m_page.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED; }
  // A count covers the whole group in one comparison: 0 means that all are disabled, 8 that none
  // is.
  int EnabledRangeControls() {
    int enabled = 0;
    for (UINT id : kRangeControls) enabled += m_page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() ? 1 : 0;
    return enabled;
  }
  // Writes all four edits each time, so an empty text clears what the page showed on opening or
  // what an earlier call typed.
  void Type(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate, const wchar_t* endTime) {
    m_page.SetDlgItemText(static_cast<int>(IDC_RANGE_START_DATE), startDate);
    m_page.SetDlgItemText(static_cast<int>(IDC_RANGE_START_TIME), startTime);
    m_page.SetDlgItemText(static_cast<int>(IDC_RANGE_END_DATE), endDate);
    m_page.SetDlgItemText(static_cast<int>(IDC_RANGE_END_TIME), endTime);
  }
  // Sends the edit's focus-lost notice by hand: control id and code packed in WPARAM, the edit's
  // handle in LPARAM. The tests using it need no real change of focus.
  void Leave(UINT id) {
    m_page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(m_page.GetDlgItem(static_cast<int>(id))->m_hWnd));
  }
  // The handle passed names the window that the page empties or focuses when the range is refused.
  // The result is 1 for a range that was stored and 0 for a refused one.
  LRESULT Validate(UINT id) {
    return m_page.SendMessage(WM_VALIDATE_DATE_RANGE,
                              reinterpret_cast<WPARAM>(m_page.GetDlgItem(static_cast<int>(id))->m_hWnd));
  }

  CString m_format;
  CPreferencesBundle m_bundle;
  CPropPageDateRange m_page;
  CPropertySheet m_sheet{L"Format"};
};

TEST_F(DateRangePage, OpensOnTheRangeAndShowsTheSpanOfTheEvents) {
  struct Case {
    const char* what;
    tagBIGDATETIME earliest, latest;
    const wchar_t* span;
  };
  // The span needs a date at both ends: the last row has a time, 18:30, for its final event but no
  // date, and still expects an empty text.
  const Case cases[] = {
      {"both ends with times", Moment(L"3 Feb 1999", L"9:05 am"), Moment(L"20 Nov 2004", L"18:30"),
       L"(03 Feb 1999 at 9:05 AM to 20 Nov 2004 at 6:30 PM)"},
      {"no times", Moment(L"3 Feb 1999"), Moment(L"20 Nov 2004"), L"(03 Feb 1999 to 20 Nov 2004)"},
      {"the first event without a date", Moment(L""), Moment(L"20 Nov 2004"), L""},
      {"the last event without a date", Moment(L"3 Feb 1999"), Moment(L"", L"18:30"), L""},
  };
  // The range is the same for each case, so the checks also show that the events' span leaves it
  // alone. 14:15 appears as "2:15 PM", and the end, which has no time, gives an empty time edit.
  m_bundle.m_ReqStartDate = Moment(L"1 Jan 2000", L"14:15");
  m_bundle.m_ReqEndDate = Moment(L"31 Dec 2003");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_bundle.m_EarliestEventDate = c.earliest;
    m_bundle.m_LatestEventDate = c.latest;
    mfctest::RunModal(m_sheet, [&] {
      EXPECT_EQ(Text(IDC_RANGE_EVENTS), c.span);
      EXPECT_EQ(Text(IDC_RANGE_START_DATE), L"01 Jan 2000");
      EXPECT_EQ(Text(IDC_RANGE_START_TIME), L"2:15 PM");
      EXPECT_EQ(Text(IDC_RANGE_END_DATE), L"31 Dec 2003");
      EXPECT_EQ(Text(IDC_RANGE_END_TIME), L"");
      mfctest::Click(m_sheet, IDOK);
    });
  }
}

// Calls the text builder directly with ready-made texts and opens no sheet. Length alone decides
// the joining word: "9" has one character and goes without it, while "10" and "11" have two and
// get " at ".
TEST_F(DateRangePage, TheSpanPutsAtOnlyBeforeATimeOfTwoCharactersOrMore) {
  struct Case {
    const wchar_t *earliestTime, *latestTime, *span;
  };
  const Case cases[] = {
      // A short time text follows its date directly.
      {L"9", L"10", L"(1 May 20019 to 2 May 2001 at 10)"},
      {L"", L"", L"(1 May 2001 to 2 May 2001)"},
      {L"11", L"", L"(1 May 2001 at 11 to 2 May 2001)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.span));
    EXPECT_EQ(std::wstring(CPropPageDateRange::EventSpanText(L"1 May 2001", c.earliestTime, L"2 May 2001",
                                                             c.latestTime)
                               .GetString()),
              c.span);
  }
  // An end without a date empties the whole text, even when that end has a time, as the "10" does
  // in both calls.
  EXPECT_EQ(CPropPageDateRange::EventSpanText(L"", L"10", L"2 May 2001", L""), L"");
  EXPECT_EQ(CPropPageDateRange::EventSpanText(L"1 May 2001", L"", L"", L"10"), L"");
}

TEST_F(DateRangePage, AutomaticDisablesTheEditsAndTheirLabelsAndManualEnablesThem) {
  // Starting from each state makes one of the two clicks below press a button that is already
  // chosen, which must change nothing.
  for (const uint8_t automatic : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(automatic ? "opened automatic" : "opened manual");
    m_bundle.m_bAutoDateRange = automatic;
    mfctest::RunModal(m_sheet, [&] {
      EXPECT_EQ(Checked(IDC_RANGE_AUTOMATIC), automatic != 0);
      EXPECT_EQ(Checked(IDC_RANGE_MANUAL), automatic == 0);
      EXPECT_EQ(EnabledRangeControls(), automatic ? 0 : 8);
      mfctest::Click(m_page, IDC_RANGE_MANUAL);
      EXPECT_TRUE(Checked(IDC_RANGE_MANUAL));
      EXPECT_FALSE(Checked(IDC_RANGE_AUTOMATIC));
      EXPECT_EQ(EnabledRangeControls(), 8);
      // Read while the sheet is still open: the choice reaches the bundle with the click and does
      // not wait for OK.
      EXPECT_EQ(m_bundle.m_bAutoDateRange, 0);
      mfctest::Click(m_page, IDC_RANGE_AUTOMATIC);
      EXPECT_TRUE(Checked(IDC_RANGE_AUTOMATIC));
      EXPECT_FALSE(Checked(IDC_RANGE_MANUAL));
      EXPECT_EQ(EnabledRangeControls(), 0);
      EXPECT_EQ(m_bundle.m_bAutoDateRange, 1);
      mfctest::Click(m_sheet, IDOK);
    });
  }
}

TEST_F(DateRangePage, LeavingAnEditStoresAValidRangeQuietlyAndLeavesAnUnfinishedOne) {
  struct Case {
    const char* what;
    const wchar_t *startDate, *startTime, *endDate, *endTime;
    UINT left;
    bool stores;
  };
  // The whole range is checked whichever edit is left. The last row leaves the start date, which
  // is valid by itself, and nothing is stored because 7 Jul 2009 lies before 5 Jun 2010.
  const Case cases[] = {
      {"a valid range", L"5 Jun 2010", L"8:00", L"7 Jul 2012", L"", IDC_RANGE_END_DATE, true},
      {"a valid range, the time left", L"5 Jun 2010", L"", L"7 Jul 2012", L"17:45", IDC_RANGE_END_TIME, true},
      {"an unfinished end date", L"5 Jun 2010", L"", L"7 Jul 20x", L"", IDC_RANGE_END_DATE, false},
      {"an unfinished start time", L"5 Jun 2010", L"8:xx", L"7 Jul 2012", L"", IDC_RANGE_START_TIME, false},
      {"an end before the start", L"5 Jun 2010", L"", L"7 Jul 2009", L"", IDC_RANGE_START_DATE, false},
  };
  // A known range, put back before each case. A refused edit must leave both ends at these values,
  // even where one of the typed ends is valid.
  const tagBIGDATETIME start = Moment(L"1 Jan 2000"), end = Moment(L"31 Dec 2003");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created anew for each case, so that Shown() holds only this case's boxes.
    ui::ScriptedMessageBoxes boxes;
    m_bundle.m_ReqStartDate = start;
    m_bundle.m_ReqEndDate = end;
    m_bundle.m_bAutoDateRange = 0;
    mfctest::RunModal(m_sheet, [&] {
      Type(c.startDate, c.startTime, c.endDate, c.endTime);
      Leave(c.left);
      mfctest::Click(m_sheet, IDOK);
    });
    // Checked after OK has closed the sheet, so OK too must neither show a message nor store the
    // refused range.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(m_bundle.m_ReqStartDate == (c.stores ? Moment(c.startDate, c.startTime) : start));
    EXPECT_TRUE(m_bundle.m_ReqEndDate == (c.stores ? Moment(c.endDate, c.endTime) : end));
  }
}

// Unlike the test above, this one sends no notice itself: the real focus change has to bring it
// about.
TEST_F(DateRangePage, FocusMovingOnFromAnEditStoresTheRange) {
  m_bundle.m_bAutoDateRange = 0;
  mfctest::RunModal(m_sheet, [&] {
    m_page.GetWx()->Raise();
    mfctest::Pump(100);
    // The focus must already be in an edit before it can leave one; moving on to the end time
    // below is what triggers the store.
    m_page.m_EndDate.SetFocus();
    mfctest::Pump(50);
    Type(L"5 Jun 2010", L"", L"7 Jul 2012", L"");
    m_page.m_EndTime.SetFocus();
    mfctest::Pump(100);
    mfctest::Click(m_sheet, IDOK);
  });
  EXPECT_TRUE(m_bundle.m_ReqStartDate == Moment(L"5 Jun 2010"));
  EXPECT_TRUE(m_bundle.m_ReqEndDate == Moment(L"7 Jul 2012"));
}

TEST_F(DateRangePage, TheValidationMessageStoresAValidRangeAndOtherwisePutsTheGivenWindowRight) {
  struct Case {
    const char* what;
    const wchar_t *startDate, *startTime, *endDate, *endTime;
    int answer;  // the date message's button
    LRESULT result;
    const wchar_t* message;
    const wchar_t* windowText;  // the given window, the end date edit, afterwards
  };
  // OK keeps the typed text, and Cancel empties the window that was passed in. In the last row the
  // times are at fault, 8:00 against 9:00 on one day, yet the end date is emptied because it is
  // the given window.
  const Case cases[] = {
      {"a valid range", L"5 Jun 2010", L"8:00", L"7 Jul 2012", L"", IDOK, 1, nullptr, L"7 Jul 2012"},
      {"an end before the start, OK", L"5 Jun 2010", L"", L"7 Jul 2009", L"", IDOK, 0,
       L"End Date cannot be before Start Date.", L"7 Jul 2009"},
      {"an end before the start, Cancel", L"5 Jun 2010", L"", L"7 Jul 2009", L"", IDCANCEL, 0,
       L"End Date cannot be before Start Date.", L""},
      {"an end time before the start time, Cancel", L"5 Jun 2010", L"9:00", L"5 Jun 2010", L"8:00", IDCANCEL, 0,
       L"End Time cannot be before Start Time when the End Date and Start Date are the same.", L""},
  };
  const tagBIGDATETIME start = Moment(L"1 Jan 2000"), end = Moment(L"31 Dec 2003");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ScriptedMessageBoxes boxes;
    boxes.Answer(c.answer);
    m_bundle.m_ReqStartDate = start;
    m_bundle.m_ReqEndDate = end;
    m_bundle.m_bAutoDateRange = 0;
    mfctest::RunModal(m_sheet, [&] {
      m_page.GetWx()->Raise();
      // Puts the focus away from the end date first, so finding it there later proves that the
      // page moved it.
      m_page.m_StartDate.SetFocus();
      Type(c.startDate, c.startTime, c.endDate, c.endTime);
      EXPECT_EQ(Validate(IDC_RANGE_END_DATE), c.result);
      EXPECT_EQ(Text(IDC_RANGE_END_DATE), c.windowText);
      if (c.answer == IDOK && c.result == 0) {
        mfctest::Pump(50);
        EXPECT_EQ(CWnd::GetFocus(), &m_page.m_EndDate);
      }
      // The sheet is cancelled, yet a valid range is expected in the bundle below: the message
      // stores it at once, without OK.
      mfctest::Click(m_sheet, IDCANCEL);
    });
    // An assertion that ends the test, because the next line reads the first box and there must be
    // one.
    ASSERT_EQ(boxes.Shown().size(), c.message ? 1u : 0u);
    if (c.message) EXPECT_EQ(boxes.Shown()[0].text, c.message);
    EXPECT_TRUE(m_bundle.m_ReqStartDate == (c.result ? Moment(c.startDate, c.startTime) : start));
    EXPECT_TRUE(m_bundle.m_ReqEndDate == (c.result ? Moment(c.endDate, c.endTime) : end));
  }
}

// With a null window a refusal still shows its message but has no text to clear. The second call
// passes, so one box is expected for the two.
TEST_F(DateRangePage, TheFormatDialogsCheckWithoutAWindowAnswersAsTheMessageDoes) {
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  mfctest::RunModal(m_sheet, [&] {
    Type(L"5 Jun 2010", L"", L"7 Jul 2009", L"");
    EXPECT_FALSE(m_page.ValidateRange(nullptr));
    EXPECT_EQ(Text(IDC_RANGE_END_DATE), L"7 Jul 2009") << "no window to empty";
    Type(L"5 Jun 2010", L"", L"7 Jul 2012", L"");
    EXPECT_TRUE(m_page.ValidateRange(nullptr));
    mfctest::Click(m_sheet, IDOK);
  });
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_TRUE(m_bundle.m_ReqEndDate == Moment(L"7 Jul 2012"));
}

// A date message during which a second validation request reaches the page, as one from the message
// box's own loop would.
class RequestAgainWhileShown : public ui::MessageBoxService {
 public:
  // Installs itself for the lifetime of the object. Copying is deleted because a copy's destructor
  // would remove the service while the original is still in use.
  explicit RequestAgainWhileShown(CWnd& page) : m_page(page) { ui::SetMessageBoxService(this); }
  ~RequestAgainWhileShown() override { ui::SetMessageBoxService(nullptr); }
  RequestAgainWhileShown(const RequestAgainWhileShown&) = delete;
  RequestAgainWhileShown& operator=(const RequestAgainWhileShown&) = delete;

  int Show(const std::wstring&, const std::wstring&, UINT) override {
    // The count rises before the request is sent, so if the page did open another box, that call
    // would see 2 and send nothing, and the nesting would end there.
    if (++m_shown == 1) m_second = m_page.SendMessage(WM_VALIDATE_DATE_RANGE, 0);
    return IDOK;
  }
  int m_shown = 0;
  // Neither of the page's answers, 0 or 1, so a request that was never sent cannot pass for a
  // refusal.
  LRESULT m_second = -1;

 private:
  CWnd& m_page;
};

TEST_F(DateRangePage, ASecondRequestDuringTheMessageAnswersNoAtOnce) {
  RequestAgainWhileShown boxes(m_page);
  mfctest::RunModal(m_sheet, [&] {
    Type(L"5 Jun 2010", L"", L"7 Jul 2009", L"");
    EXPECT_EQ(Validate(IDC_RANGE_END_DATE), 0);
    mfctest::Click(m_sheet, IDCANCEL);
  });
  // One box in all: the inner request was turned down without a message of its own, and the outer
  // one still answered 0.
  EXPECT_EQ(boxes.m_shown, 1);
  EXPECT_EQ(boxes.m_second, 0);
}

TEST_F(DateRangePage, TheManualPageLooksAsTheReferenceDoes) {
  // These values are part of the picture compared below; changing one calls for a new reference
  // image.
  m_bundle.m_bAutoDateRange = 0;
  m_bundle.m_ReqStartDate = Moment(L"1 Jan 2000", L"14:15");
  m_bundle.m_ReqEndDate = Moment(L"31 Dec 2003");
  m_bundle.m_EarliestEventDate = Moment(L"3 Feb 1999", L"9:05 am");
  m_bundle.m_LatestEventDate = Moment(L"20 Nov 2004");
  mfctest::RunModal(m_sheet, [&] {
    m_sheet.GetWx()->Raise();
    mfctest::Pump(300);
    CRect client;
    m_page.GetClientRect(&client);
    const std::string shot = mfctest::Screenshot("date_range_page_manual.png");
    // Compares the page's client area alone, without the sheet's frame and buttons, and allows a
    // difference below 0.02.
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_page, client),
                                                       "date_range_page_manual.png", "dialogs"),
              0.02)
        << shot;
    mfctest::Click(m_sheet, IDOK);
  });
}

}  // namespace
