// The dialog date and time checks and their messages.
#include "core/devices/date_entry_checks.h"

#include <string>
#include <tuple>

#include "core/devices/library_strings.h"
#include "core/foundations/date_parse.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/packed_date.h"
#include "platform/ui/dialog_controls.h"
#include "platform/ui/message_box.h"

namespace {

// Passed as the length limit wherever this code reads the text of a window or control.
constexpr int kMaxControlText = 256;
constexpr DWORD kDateHelpTopic = 80;

std::wstring ControlText(HWND dialog, int id) { return ui::GetDlgItemText(dialog, id, kMaxControlText); }

// Returns the result of the box, which the public checks pass on to their callers. The title is
// left empty.
int ShowMessage(UINT id, UINT type, DWORD helpTopic = 0) {
  return ui::ShowMessageBox(LoadResString(id).GetString(), L"", type, helpTopic);
}

// One failed check: its box, and the focus to the control at fault (none when id is 0).
void Fail(HWND dialog, UINT message, int focusId, bool& failed) {
  // The box comes before the focus change, so the user lands in the control after closing it. When
  // several checks fail, each shows its box and the last one with a control keeps the focus.
  ShowMessage(message, MB_OK);
  if (focusId) ui::SetFocus(ui::GetDlgItem(dialog, focusId));
  failed = true;
}

// By year, then month, then day: the packed numbers of two days of one year before Christ order the
// wrong way round, since the sign covers month and day as well.
int ComparePacked(int32_t a, int32_t b) {
  int dayA = 0, monthA = 0, dayB = 0, monthB = 0;
  int64_t yearA = 0, yearB = 0;
  UnpackDate(a, dayA, monthA, yearA);
  UnpackDate(b, dayB, monthB, yearB);
  // Tuples compare member by member, so month and day count only when the years are equal.
  const auto ta = std::tie(yearA, monthA, dayA), tb = std::tie(yearB, monthB, dayB);
  return ta < tb ? -1 : tb < ta ? 1 : 0;
}

}  // namespace

// Returns 0 without a box when there is no error, otherwise the result of the box. Both time
// format errors share one message and have no help button. Codes not listed are reported as an
// invalid date.
int ShowDateErrorDialog(DATE_ERRORS code) {
  const UINT buttons = MB_OKCANCEL | MB_ICONINFORMATION;
  switch (code) {
    case DATE_ERROR_NONE: return 0;
    case DATE_ERROR_END_BEFORE_START: return ShowMessage(IDS_END_DATE_BEFORE_START, buttons | MB_HELP, kDateHelpTopic);
    case DATE_ERROR_START_TIME_INVALID:
    case DATE_ERROR_END_TIME_INVALID: return ShowMessage(IDS_INVALID_TIME, buttons, kDateHelpTopic);
    case DATE_ERROR_END_TIME_BEFORE_START_TIME:
      return ShowMessage(IDS_END_TIME_BEFORE_START, buttons | MB_HELP, kDateHelpTopic);
    default: return ShowMessage(IDS_INVALID_DATE, buttons | MB_HELP, kDateHelpTopic);
  }
}

// 0 means the dates passed. Otherwise the error is shown and the result of its box returned.
int VerifyDates(const wchar_t* startDate, const wchar_t* endDate) {
  const int32_t code = ValidateDates(startDate, endDate, false);
  return code ? ShowDateErrorDialog(static_cast<DATE_ERRORS>(code)) : 0;
}

int VerifyDatesTimes(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate,
                     const wchar_t* endTime, bool show) {
  const int32_t code = ValidateDateTimeTexts(startDate, startTime, endDate, endTime, false);
  if (code == 0) return 0;
  // With show false the caller learns only that something failed, as 1, and no box appears.
  return show ? ShowDateErrorDialog(static_cast<DATE_ERRORS>(code)) : 1;
}

bool WindowContainsValidDate(HWND window) {
  return IsValidDateText(ui::GetWindowText(window, kMaxControlText).c_str());
}

// A time needs a full day to belong to, so a valid but partial date is not enough.
bool CanEnableTime(HWND dialog, int dateId) {
  const std::wstring text = ControlText(dialog, dateId);
  return IsValidDateText(text.c_str()) && IsCompleteDateText(text.c_str());
}

// Each time field follows its own date, so one may be enabled while the other is not.
void EnableTime(HWND dialog, int startDateId, int endDateId, int startTimeId, int endTimeId) {
  ui::EnableWindow(ui::GetDlgItem(dialog, startTimeId), CanEnableTime(dialog, startDateId));
  ui::EnableWindow(ui::GetDlgItem(dialog, endTimeId), CanEnableTime(dialog, endDateId));
}

// Runs all checks without stopping at the first failure, so one call can show several boxes. The
// four results are written only when every check passes, and until then the caller's values stay
// untouched.
bool VerifyDialogTimes(HWND dialog, int startDateId, int startTimeId, int endDateId, int endTimeId,
                       int32_t& startDate, int32_t& startTime, int32_t& endDate, int32_t& endTime) {
  const std::wstring sd = ControlText(dialog, startDateId), st = ControlText(dialog, startTimeId);
  const std::wstring ed = ControlText(dialog, endDateId), et = ControlText(dialog, endTimeId);
  // A packed value of 0 stands for text that gave no date or time, and the checks below treat it
  // as absent.
  const int32_t sdp = ParseDatePacked(sd.c_str()), stp = ParseTimePacked(st.c_str());
  const int32_t edp = ParseDatePacked(ed.c_str()), etp = ParseTimePacked(et.c_str());
  const bool sdParsed = sdp != 0, edParsed = edp != 0, stParsed = stp != 0, etParsed = etp != 0;
  bool failed = false;

  // An empty field is allowed; only text that is present must be valid.
  if (!sd.empty() && !IsValidDateText(sd.c_str())) Fail(dialog, IDS_INVALID_START_DATE, startDateId, failed);
  if (!ed.empty() && !IsValidDateText(ed.c_str())) Fail(dialog, IDS_INVALID_DATE, endDateId, failed);
  // Needs both dates, and names no control because either one could be at fault.
  if (sdParsed && edParsed && ComparePacked(edp, sdp) < 0) Fail(dialog, IDS_END_DATE_BEFORE_START, 0, failed);
  if (!st.empty() && !IsValidTimeText(st.c_str())) Fail(dialog, IDS_INVALID_START_TIME, startTimeId, failed);
  if (!et.empty() && !IsValidTimeText(et.c_str())) Fail(dialog, IDS_INVALID_END_TIME, endTimeId, failed);

  const bool sdFull = sdParsed && IsCompleteDatePacked(sdp), edFull = edParsed && IsCompleteDatePacked(edp);
  // A time needs a complete date. The block is skipped when one date is complete and the other
  // absent, so a full start date with no end date may carry an end time.
  if ((!sdFull && !edFull) || (sdParsed && edParsed)) {
    // The end date comes first and the branches exclude each other: two partial dates with both
    // times given produce just the end date message.
    if (!edFull && edParsed && etParsed) {
      Fail(dialog, IDS_END_DATE_NOT_FULL, endDateId, failed);
    } else if (!sdFull) {
      if (sdParsed && stParsed) Fail(dialog, IDS_START_DATE_NOT_FULL, startDateId, failed);
      else if (!edFull && (stParsed || etParsed)) Fail(dialog, IDS_DATE_NOT_FULL, 0, failed);
    }
  }

  // With a single date both times fall on that day. The equality below also covers two absent
  // dates, both 0, so times alone must be in order as well. Equal times pass.
  const bool oneDateParsed = sdParsed != edParsed;
  if ((sdp == edp || oneDateParsed) && stParsed && etParsed && etp < stp)
    Fail(dialog, IDS_START_TIME_AFTER_END_TIME, 0, failed);

  if (failed) return false;
  // Absent fields are handed back as 0.
  startDate = sdp;
  startTime = stp;
  endDate = edp;
  endTime = etp;
  return true;
}
