// CPropPageDateRange: the Format dialog's "Date Range" page: the chart spans its events (automatic), or
// runs between a start and an end typed by the user (manual).
#pragma once

#include <cstdint>

#include "app/controls/date_edit.h"
#include "app/dialogs/prop_page_bundle.h"
#include "platform/mfc/edit.h"

// Sent to the page to check and store the typed range; wParam is the window to put right (or none).
// Answers 1 when the range is valid and stored, else 0.
inline constexpr UINT WM_VALIDATE_DATE_RANGE = WM_USER + 1;

class CPropPageDateRange : public CPropPageBundle {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPropPageDateRange();

  // The range into the four edits, the bundle's choice of automatic or manual, and the events' span.
  BOOL OnInitDialog() override;

  // The validation message's work, which the Format dialog's OK runs directly with no window: the four
  // texts checked with their message; on Cancel in it the window is emptied, on OK it is focused. True
  // when the range was valid and is stored in the bundle. False at once while a check runs already.
  bool ValidateRange(HWND window);

  // The events' span: "(first at time to last at time)", " at " only before a time text of two characters
  // or more; empty unless both dates are given.
  static CString EventSpanText(const CString& firstDate, const CString& firstTime, const CString& lastDate,
                               const CString& lastTime);

  CEdit m_EndTime;
  CDateEdit m_EndDate;
  CEdit m_StartTime;
  CDateEdit m_StartDate;
  int32_t m_bBusy = 0;

 private:
  // Either radio checked, the edits and their labels enabled with manual, and the bundle's flag to match.
  void ChooseAutomatic(bool automatic);
  void OnAutomatic() { ChooseAutomatic(true); }
  void OnManual() { ChooseAutomatic(false); }
  // Leaving an edit stores a valid range without a word; an unfinished one is left for later.
  void OnEditLeft();
  LRESULT OnValidate(WPARAM wParam, LPARAM lParam);

  struct RangeTexts {
    CString startDate, startTime, endDate, endTime;
  };
  RangeTexts ReadTexts() const;
  void StoreRange(const RangeTexts& texts);
  bool CheckAndStore(HWND window);
};
