// The Auto Arrange Events dialog in dialog units: staircase and compact, each in a frame above its two
// options, then "Show this every time" and OK. Each option pair is a radio group of its own, as are the
// two arrangements, so that an arrangement and its option show checked together.
#include "app/resources/auto_arrange_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK

namespace yarnlog {

void RegisterAutoArrangeTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;
  constexpr DWORD kFirstRadio = kRadio | WS_GROUP | WS_TABSTOP;
  DialogTemplate dialog;
  dialog.caption = L"Auto Arrange Events";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = 141;
  dialog.cy = 156;
  dialog.items = {
      {kStaticClass, static_cast<int>(IDC_ARRANGE_LABEL), L"When Auto-Arranging Events", kChild | SS_LEFT, 7, 7, 127, 8},
      {kButtonClass, -1, L"", kChild | BS_GROUPBOX, 7, 18, 127, 50},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_STAIRCASE), L"Staircase", kFirstRadio, 14, 25, 110, 10},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_STAIRCASE_ALL), L"All Events", kFirstRadio, 26, 38, 100, 10},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_STAIRCASE_BY_CATEGORY), L"By Category", kRadio, 26, 51, 100, 10},
      {kButtonClass, -1, L"", kChild | BS_GROUPBOX, 7, 71, 127, 50},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_COMPACT), L"Compact", kFirstRadio, 14, 78, 110, 10},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_COMPACT_ALL), L"All Events", kFirstRadio, 26, 91, 100, 10},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_COMPACT_BY_CATEGORY), L"By Category", kRadio, 26, 104, 100, 10},
      {kButtonClass, static_cast<int>(IDC_ARRANGE_SHOW_EVERY_TIME), L"Show this every time",
       kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 125, 127, 10},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 45, 137, 50, 14},
  };
  RegisterDialogResource(IDD_AUTO_ARRANGE, std::move(dialog));
}

}  // namespace yarnlog
