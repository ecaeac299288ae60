// The "Date Range" page in dialog units: automatic or manual, the start and end rows of a date and a
// time each, and the span of the chart's events below them.
#include "app/resources/date_range_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

void RegisterDateRangeTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  auto id = [](UINT control) { return static_cast<int>(control); };
  DialogTemplate dialog;
  dialog.caption = L"Date Range";
  dialog.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
  dialog.cx = 220;
  dialog.cy = 100;
  dialog.items = {
      {kButtonClass, id(IDC_RANGE_AUTOMATIC), L"Automatic", kChild | WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, 10, 8, 80, 10},
      {kButtonClass, id(IDC_RANGE_MANUAL), L"Manual", kChild | BS_RADIOBUTTON, 10, 22, 80, 10},
      {kStaticClass, id(IDC_RANGE_FROM_LABEL), L"From", kChild | SS_LEFT, 22, 41, 22, 8},
      {kEditClass, id(IDC_RANGE_START_DATE), L"", kEdit, 46, 38, 86, 14},
      {kStaticClass, id(IDC_RANGE_START_TIME_LABEL), L"Time", kChild | SS_LEFT, 138, 41, 20, 8},
      {kEditClass, id(IDC_RANGE_START_TIME), L"", kEdit, 160, 38, 52, 14},
      {kStaticClass, id(IDC_RANGE_TO_LABEL), L"To", kChild | SS_LEFT, 22, 61, 22, 8},
      {kEditClass, id(IDC_RANGE_END_DATE), L"", kEdit, 46, 58, 86, 14},
      {kStaticClass, id(IDC_RANGE_END_TIME_LABEL), L"Time", kChild | SS_LEFT, 138, 61, 20, 8},
      {kEditClass, id(IDC_RANGE_END_TIME), L"", kEdit, 160, 58, 52, 14},
      {kStaticClass, id(IDC_RANGE_EVENTS), L"(From - To)", kChild | SS_LEFT, 22, 80, 190, 8},
  };
  RegisterDialogResource(IDD_DATE_RANGE, std::move(dialog));
}

}  // namespace yarnlog
