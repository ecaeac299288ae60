// The "Date Range" page: the range's texts in the program's date format and the locale's time format,
// the automatic and manual choice, and the checks that store a typed range in the bundle.
#include "app/dialogs/prop_page_date_range.h"

#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "core/devices/date_entry_checks.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"  // IDCANCEL

namespace {

// What manual mode enables: the four edits and their labels.
constexpr UINT kManualControls[] = {IDC_RANGE_FROM_LABEL, IDC_RANGE_TO_LABEL, IDC_RANGE_START_TIME_LABEL,
                                    IDC_RANGE_END_TIME_LABEL, IDC_RANGE_END_TIME, IDC_RANGE_END_DATE,
                                    IDC_RANGE_START_TIME, IDC_RANGE_START_DATE};

// One end of a range as the page shows it: the date in the program's date format, the time in the
// locale's time format, each empty when the end has none.
CString RangeDateText(const tagBIGDATETIME& at) {
  return CFuzzyDateTime(at, tagBIGDATETIME()).FormatDate(GetDLLDateFormat());
}
CString RangeTimeText(const tagBIGDATETIME& at) {
  return CFuzzyDateTime(at, tagBIGDATETIME()).FormatTime(GetLocaleTimeFormat());
}

}  // namespace

// The four edits share one handler for losing the focus, because a start and an end can be judged
// only together.
const CMessageMap* CPropPageDateRange::GetThisMessageMap() {
  static const CMessageMap map{CPropPageBundle::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_RANGE_AUTOMATIC, &CPropPageDateRange::OnAutomatic),
                                   msgmap::Command(IDC_RANGE_MANUAL, &CPropPageDateRange::OnManual),
                                   msgmap::Control(EN_KILLFOCUS, IDC_RANGE_END_TIME, &CPropPageDateRange::OnEditLeft),
                                   msgmap::Control(EN_KILLFOCUS, IDC_RANGE_END_DATE, &CPropPageDateRange::OnEditLeft),
                                   msgmap::Control(EN_KILLFOCUS, IDC_RANGE_START_TIME, &CPropPageDateRange::OnEditLeft),
                                   msgmap::Control(EN_KILLFOCUS, IDC_RANGE_START_DATE, &CPropPageDateRange::OnEditLeft),
                                   msgmap::Message(WM_VALIDATE_DATE_RANGE, &CPropPageDateRange::OnValidate),
                               }};
  return &map;
}

CPropPageDateRange::CPropPageDateRange() : CPropPageBundle(IDD_DATE_RANGE, 0) {}

BOOL CPropPageDateRange::OnInitDialog() {
  CPropPageBundle::OnInitDialog();
  // The edits are attached to their members before the texts are set, since the code below reaches
  // the windows through those members.
  m_EndTime.SubclassDlgItem(IDC_RANGE_END_TIME, this);
  m_EndDate.SubclassDlgItem(IDC_RANGE_END_DATE, this);
  m_StartTime.SubclassDlgItem(IDC_RANGE_START_TIME, this);
  m_StartDate.SubclassDlgItem(IDC_RANGE_START_DATE, this);
  m_StartDate.Init();
  m_EndDate.Init();
  // Without a bundle the edits are attached but stay unfilled, and neither choice is made here.
  if (!m_pBundle) return TRUE;
  m_StartDate.SetWindowText(RangeDateText(m_pBundle->m_ReqStartDate));
  m_StartTime.SetWindowText(RangeTimeText(m_pBundle->m_ReqStartDate));
  m_EndDate.SetWindowText(RangeDateText(m_pBundle->m_ReqEndDate));
  m_EndTime.SetWindowText(RangeTimeText(m_pBundle->m_ReqEndDate));
  // Besides checking a radio button, this enables or disables the edits to match and writes the
  // flag back to the bundle as 1 or 0.
  ChooseAutomatic(m_pBundle->m_bAutoDateRange != 0);
  // The events' span is shown for information; it is not copied into the requested range.
  const tagBIGDATETIME& first = m_pBundle->m_EarliestEventDate;
  const tagBIGDATETIME& last = m_pBundle->m_LatestEventDate;
  SetDlgItemText(IDC_RANGE_EVENTS,
                 EventSpanText(RangeDateText(first), RangeTimeText(first), RangeDateText(last), RangeTimeText(last)));
  return TRUE;
}

// The first fill and both radio buttons come through here, so the buttons, the edits and the
// bundle's flag change together. The flag changes at once, without waiting for OK. The typed texts
// and the stored range are left alone, so going back to manual finds them as they were.
void CPropPageDateRange::ChooseAutomatic(bool automatic) {
  CheckDlgButton(IDC_RANGE_AUTOMATIC, automatic ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RANGE_MANUAL, automatic ? BST_UNCHECKED : BST_CHECKED);
  for (UINT id : kManualControls) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(!automatic);
  }
  if (m_pBundle) m_pBundle->m_bAutoDateRange = automatic ? 1 : 0;
  Invalidate();
}

CString CPropPageDateRange::EventSpanText(const CString& firstDate, const CString& firstTime, const CString& lastDate,
                                          const CString& lastTime) {
  // An end without a date means there is no span to show, and the label is left blank instead of
  // holding a half-filled pair of brackets.
  if (firstDate.IsEmpty() || lastDate.IsEmpty()) return {};
  auto at = [](const CString& time) { return time.GetLength() >= 2 ? L" at " : L""; };
  CString text;
  // With "1 May", "09:00", "3 May" and no last time this gives "(1 May at 09:00 to 3 May)".
  text.Format(L"(%s%s%s to %s%s%s)", firstDate.GetString(), at(firstTime), firstTime.GetString(), lastDate.GetString(),
              at(lastTime), lastTime.GetString());
  return text;
}

// Takes the four texts in one go, so that the texts a caller has checked are the same ones it
// stores.
CPropPageDateRange::RangeTexts CPropPageDateRange::ReadTexts() const {
  RangeTexts texts;
  GetDlgItemText(IDC_RANGE_START_DATE, texts.startDate);
  GetDlgItemText(IDC_RANGE_START_TIME, texts.startTime);
  GetDlgItemText(IDC_RANGE_END_DATE, texts.endDate);
  GetDlgItemText(IDC_RANGE_END_TIME, texts.endTime);
  return texts;
}

void CPropPageDateRange::StoreRange(const RangeTexts& texts) {
  if (!m_pBundle) return;
  CFuzzyDateTime start, end;
  // The texts must have passed a check first, as they do in both callers; the parse results are
  // not looked at here. The bundle receives dates, not the typed text, so the page shows them
  // newly formatted when it is next opened.
  start.Parse(texts.startDate, texts.startTime, nullptr, nullptr);
  end.Parse(texts.endDate, texts.endTime, nullptr, nullptr);
  m_pBundle->m_ReqStartDate = start.GetEarliest();
  m_pBundle->m_ReqEndDate = end.GetEarliest();
}

void CPropPageDateRange::OnEditLeft() {
  const RangeTexts texts = ReadTexts();
  // A result of 0 means the four texts pass. Otherwise the bundle keeps its last stored range and
  // the edits keep what was typed, so the user can go on to the next field; the message comes
  // later, from ValidateRange.
  if (ValidateDateTimeTexts(texts.startDate, texts.startTime, texts.endDate, texts.endTime, false) == 0)
    StoreRange(texts);
}

bool CPropPageDateRange::ValidateRange(HWND window) {
  // A message box's own loop may deliver a second request while the first one's message is up.
  if (m_bBusy) return false;
  m_bBusy = 1;
  const bool stored = CheckAndStore(window);
  // The flag is cleared here and not in CheckAndStore, whose early return would otherwise leave it
  // set and have later checks refused.
  m_bBusy = 0;
  return stored;
}

bool CPropPageDateRange::CheckAndStore(HWND window) {
  const RangeTexts texts = ReadTexts();
  // This check can put up a message, and its answer is the button pressed; 0 means the texts
  // passed.
  const int answer = VerifyDatesTimes(texts.startDate, texts.startTime, texts.endDate, texts.endTime, true);
  if (answer != 0) {
    // With no window to put right, as when the dialog's OK runs the check, a failure just returns
    // false and the texts stay as typed.
    if (CWnd* at = window ? CWnd::FromHandle(window) : nullptr) {
      if (answer == IDCANCEL) {
        // Emptying the window stores nothing: the bundle keeps its earlier range until a later
        // check passes.
        at->SetWindowText(L"");
      } else {
        at->SetActiveWindow();
        at->SetFocus();
      }
    }
    return false;
  }
  StoreRange(texts);
  return true;
}

LRESULT CPropPageDateRange::OnValidate(WPARAM wParam, LPARAM) {
  // The sender gets 0 for a failed check and also for a request that arrives while another check
  // is running.
  return ValidateRange(reinterpret_cast<HWND>(wParam)) ? 1 : 0;
}
