// The dialog date and time checks: which messages they show, in which order, where the focus goes, and
// what they answer.
#include "core/devices/date_entry_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices/library_strings.h"
#include "core/foundations/packed_date.h"
#include "platform/ui/dialog_controls.h"
#include "platform/ui/message_box.h"

namespace {

// Expected texts are loaded by resource id, as the tables below name ids; only the two wordings
// spelled out at the end of the next test are fixed here.
std::wstring Text(UINT id) { return LoadResString(id).GetString(); }

// Copies the texts in the order the boxes were shown, so comparing the result checks number, order
// and wording at once.
std::vector<std::wstring> Texts(const ui::ScriptedMessageBoxes& boxes) {
  std::vector<std::wstring> texts;
  for (const auto& box : boxes.Shown()) texts.push_back(box.text);
  return texts;
}

TEST(ShowDateErrorDialog, EachCodeShowsItsMessageWithItsButtons) {
  const UINT buttons = MB_OKCANCEL | MB_ICONINFORMATION;
  struct Case {
    DATE_ERRORS code;
    UINT message;
    bool help;
  } cases[] = {
      {DATE_ERROR_END_BEFORE_START, IDS_END_DATE_BEFORE_START, true},
      {DATE_ERROR_START_TIME_INVALID, IDS_INVALID_TIME, false},
      {DATE_ERROR_END_TIME_INVALID, IDS_INVALID_TIME, false},
      {DATE_ERROR_END_TIME_BEFORE_START_TIME, IDS_END_TIME_BEFORE_START, true},
      {DATE_ERROR_START_INVALID, IDS_INVALID_DATE, true},
      {DATE_ERROR_END_INVALID, IDS_INVALID_DATE, true},
      {DATE_ERROR_END_MISSING, IDS_INVALID_DATE, true},
  };
  // A new script for each row keeps the list of shown boxes at one entry, which is why index 0 is
  // the box of this row.
  for (const Case& c : cases) {
    ui::ScriptedMessageBoxes boxes;
    // IDCANCEL is queued so that the answer must come from the box itself: a function that simply
    // returned IDOK would fail here.
    boxes.Answer(IDCANCEL);
    EXPECT_EQ(ShowDateErrorDialog(c.code), IDCANCEL) << c.code;
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.code;
    EXPECT_EQ(boxes.Shown()[0].text, Text(c.message)) << c.code;
    // The Help button is added only for rows with help set, so the two invalid-time codes show OK
    // and Cancel alone. The help topic below is 80 for them too.
    EXPECT_EQ(boxes.Shown()[0].type, buttons | (c.help ? MB_HELP : 0)) << c.code;
    EXPECT_EQ(boxes.Shown()[0].helpTopic, 80u) << c.code;
  }
  // No answer is queued because the code for no error must return 0 without opening a box.
  ui::ScriptedMessageBoxes boxes;
  EXPECT_EQ(ShowDateErrorDialog(DATE_ERROR_NONE), 0);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(Text(IDS_END_DATE_BEFORE_START), L"End Date cannot be before Start Date.");
  EXPECT_EQ(Text(IDS_INVALID_TIME), L"You must enter a valid time. Example 7:23 pm or 19:23");
}

// The last argument of VerifyDatesTimes decides whether a problem opens a box. With it, the answer
// is the button pressed; without it, the answer is a plain 1. Valid input gives 0 either way.
TEST(VerifyDatesAndTimes, AnswerZeroWhenValidAndOtherwiseTheBoxOrOne) {
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  EXPECT_EQ(VerifyDates(L"12 Mar 2001", L"13 Mar 2001"), 0);
  // Two empty dates count as valid, since there is nothing to compare.
  EXPECT_EQ(VerifyDates(L"", L""), 0);
  // This is the first call that opens a box, so it uses up the queued IDCANCEL.
  EXPECT_EQ(VerifyDates(L"13 Mar 2001", L"12 Mar 2001"), IDCANCEL);
  EXPECT_EQ(VerifyDatesTimes(L"12 Mar 2001", L"10:00", L"12 Mar 2001", L"11:00", true), 0);
  // 61 minutes make the time invalid.
  EXPECT_EQ(VerifyDatesTimes(L"12 Mar 2001", L"10:61", L"", L"", false), 1);
  EXPECT_EQ(VerifyDatesTimes(L"nonsense", L"", L"", L"", false), 1);
  EXPECT_EQ(Texts(boxes), (std::vector<std::wstring>{Text(IDS_END_DATE_BEFORE_START)}));  // show cleared: no box
  // The queued answer is spent by now and the script falls back to IDOK. The box text on the next
  // line is what tells this result from the silent 1 above, since IDOK is also 1.
  EXPECT_EQ(VerifyDatesTimes(L"12 Mar 2001", L"10:61", L"", L"", true), IDOK);
  EXPECT_EQ(boxes.Shown().back().text, Text(IDS_INVALID_TIME));
}

// A month or a year alone is a valid date but not a full one, so it passes WindowContainsValidDate
// and still leaves its time control disabled.
TEST(DialogDates, TimeControlsAreEnabledOnlyBesideFullDates) {
  ui::ScriptedDialog dialog;
  enum { kStartDate = 10, kEndDate = 11, kStartTime = 12, kEndTime = 13 };
  struct Case {
    const wchar_t* date;
    bool valid, full;
  } cases[] = {{L"12 Mar 2001", true, true}, {L"Mar 2001", true, false}, {L"2001", true, false},
               {L"nonsense", false, false}, {L"", false, false}};
  // The dialog is shared by the rows, so the start time enabled by the first row must be actively
  // disabled again by the second.
  for (const Case& c : cases) {
    dialog.SetText(kStartDate, c.date);
    // The end date stays full in every row. Its time control must therefore stay enabled, which
    // shows that each time depends only on the date beside it.
    dialog.SetText(kEndDate, L"12 Mar 2001");
    dialog.SetText(kStartTime, L"");
    dialog.SetText(kEndTime, L"");
    EXPECT_EQ(WindowContainsValidDate(dialog.Control(kStartDate)), c.valid) << c.date;
    EXPECT_EQ(CanEnableTime(dialog.Handle(), kStartDate), c.full) << c.date;
    EnableTime(dialog.Handle(), kStartDate, kEndDate, kStartTime, kEndTime);
    EXPECT_EQ(dialog.IsEnabled(kStartTime), c.full) << c.date;
    EXPECT_TRUE(dialog.IsEnabled(kEndTime)) << c.date;
  }
}

TEST(VerifyDialogTimes, EveryCheckRunsInOrderShowingItsMessageAndMovingTheFocus) {
  enum { kStartDate = 1, kStartTime = 2, kEndDate = 3, kEndTime = 4 };
  struct Case {
    const wchar_t *startDate, *startTime, *endDate, *endTime;
    // Messages in the order shown; an empty list also means that the call must succeed.
    std::vector<UINT> messages;
    // Controls in the order they received the focus. Rows whose message concerns two fields
    // together, such as an end before a start, move no focus, so this list can be shorter than the
    // messages.
    std::vector<int> focus;
  } cases[] = {
      {L"12 Mar 2001", L"10:00", L"13 Mar 2001", L"9:00", {}, {}},
      {L"", L"", L"", L"", {}, {}},
      {L"nonsense", L"", L"", L"", {IDS_INVALID_START_DATE}, {kStartDate}},
      {L"12 Mar 2001", L"", L"nonsense", L"", {IDS_INVALID_DATE}, {kEndDate}},
      {L"13 Mar 2001", L"", L"12 Mar 2001", L"", {IDS_END_DATE_BEFORE_START}, {}},
      {L"12 Mar 2001", L"ab", L"12 Mar 2001", L"cd", {IDS_INVALID_START_TIME, IDS_INVALID_END_TIME}, {kStartTime, kEndTime}},
      {L"", L"", L"2001", L"10:00", {IDS_END_DATE_NOT_FULL}, {kEndDate}},
      {L"2001", L"10:00", L"", L"", {IDS_START_DATE_NOT_FULL}, {kStartDate}},
      {L"", L"10:00", L"", L"", {IDS_DATE_NOT_FULL}, {}},
      {L"12 Mar 2001", L"10:00", L"12 Mar 2001", L"9:00", {IDS_START_TIME_AFTER_END_TIME}, {}},
      {L"12 Mar 2001", L"10:00", L"", L"9:00", {IDS_START_TIME_AFTER_END_TIME}, {}},  // one date only
      // A failed check does not stop the later ones.
      {L"nonsense", L"ab", L"", L"", {IDS_INVALID_START_DATE, IDS_INVALID_START_TIME}, {kStartDate, kStartTime}},
      {L"13 Mar 2001", L"ab", L"12 Mar 2001", L"", {IDS_END_DATE_BEFORE_START, IDS_INVALID_START_TIME}, {kStartTime}},
      // Two days of one year before Christ are compared as days, not as their signed packed numbers.
      {L"5 Mar 10 BC", L"", L"20 Mar 10 BC", L"", {}, {}},
      {L"20 Mar 10 BC", L"", L"5 Mar 10 BC", L"", {IDS_END_DATE_BEFORE_START}, {}},
  };
  for (const Case& c : cases) {
    ui::ScriptedMessageBoxes boxes;
    ui::ScriptedDialog dialog;
    dialog.SetText(kStartDate, c.startDate);
    dialog.SetText(kStartTime, c.startTime);
    dialog.SetText(kEndDate, c.endDate);
    dialog.SetText(kEndTime, c.endTime);
    // The outputs start at -1 so that a store made before a failed check would show.
    int32_t sd = -1, st = -1, ed = -1, et = -1;
    const bool ok = VerifyDialogTimes(dialog.Handle(), kStartDate, kStartTime, kEndDate, kEndTime, sd, st, ed, et);
    std::vector<std::wstring> expected;
    for (UINT id : c.messages) expected.push_back(Text(id));
    // The four entered texts joined by bars identify the failing row.
    const std::wstring what = std::wstring(c.startDate) + L"|" + c.startTime + L"|" + c.endDate + L"|" + c.endTime;
    EXPECT_EQ(Texts(boxes), expected) << testing::PrintToString(what);
    EXPECT_EQ(dialog.Focused(), c.focus) << testing::PrintToString(what);
    EXPECT_EQ(ok, c.messages.empty()) << testing::PrintToString(what);
    for (const auto& box : boxes.Shown()) EXPECT_EQ(box.type, MB_OK);
    if (!ok) {
      EXPECT_EQ(sd, -1);  // nothing is stored after a failure
      continue;
    }
    // Empty fields go through the same parsers, so the outputs for a blank dialog are whatever
    // those parsers give for empty text.
    EXPECT_EQ(sd, ParseDatePacked(c.startDate));
    EXPECT_EQ(st, ParseTimePacked(c.startTime));
    EXPECT_EQ(ed, ParseDatePacked(c.endDate));
    EXPECT_EQ(et, ParseTimePacked(c.endTime));
  }
}

}  // namespace
