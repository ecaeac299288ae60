// The small dialogs in dialog units: the caption dialog's one line of text, the colours and texts dialogs'
// OK and Cancel alone (their rows are added below), the Select by Date dialog's two dates, the Save Chart
// dialog's name box and the link dialog's name and link, each over OK and Cancel.
#include "app/resources/small_dialog_templates.h"

#include <vector>

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

namespace {

// Builds five small dialogs as templates and registers each under its IDD_ id. Each starts from
// SmallDialogTemplate, which sets the common frame style, the caption and the size, then gets its
// own fields and lastly the button pair from SmallDialogButtons. Adding the buttons last puts them
// after the fields in the Tab order. The width is passed twice, once for the dialog and once for
// the buttons, and the two must agree or the pair is off centre.
constexpr DWORD kSmallDialogChild = WS_CHILD | WS_VISIBLE;

// OK and Cancel side by side, centred in a dialog cx units wide, at top.
std::vector<DialogItemTemplate> SmallDialogButtons(int cx, int top) {
  // 104 is two buttons of 50 and the gap of 4. In a dialog 220 wide left is 58, so OK spans 58 to
  // 108 and Cancel 112 to 162, with 58 free on the right too.
  const int left = (cx - 104) / 2;
  return {{kButtonClass, IDOK, L"OK", kSmallDialogChild | WS_TABSTOP | BS_DEFPUSHBUTTON, left, top, 50, 14},
          {kButtonClass, IDCANCEL, L"Cancel", kSmallDialogChild | WS_TABSTOP | BS_PUSHBUTTON, left + 54, top, 50, 14}};
}

DialogTemplate SmallDialogTemplate(const wchar_t* caption, int cx, int cy) {
  DialogTemplate dialog;
  dialog.caption = caption;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = cx;
  dialog.cy = cy;
  return dialog;
}

}  // namespace

void RegisterSmallDialogTemplates() {
  DialogTemplate caption = SmallDialogTemplate(L"Change title or caption", 220, 48);
  caption.items = {{kEditClass, static_cast<int>(IDC_CAPTION_TEXT), L"",
                    kSmallDialogChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 206, 14}};
  // The loop keeps the returned vector alive until it ends, so moving its elements out is fine.
  // The template itself is moved into the registration next and must not be used after that.
  for (DialogItemTemplate& button : SmallDialogButtons(220, 28)) caption.items.push_back(std::move(button));
  RegisterDialogResource(IDD_EDIT_CAPTION, std::move(caption));

  DialogTemplate colors = SmallDialogTemplate(L"Colors", 150, 34);
  // With no fields of its own, the dialog takes the button vector whole instead of appending to a
  // list.
  colors.items = SmallDialogButtons(150, 12);
  RegisterDialogResource(IDD_COLORS, std::move(colors));

  DialogTemplate texts = SmallDialogTemplate(L"Text", 200, 34);
  texts.items = SmallDialogButtons(200, 12);
  RegisterDialogResource(IDD_TEXTS, std::move(texts));

  constexpr DWORD kTextField = kSmallDialogChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate dates = SmallDialogTemplate(L"Select by Date", 200, 66);
  // The row fills the width between margins of 7: the first edit runs from 28 to 102, the word
  // "to" starts at 107 and the second edit ends at 193 of 200.
  dates.items = {{kStaticClass, -1, L"Select all events in this date range:", kSmallDialogChild | SS_LEFT, 7, 7, 186, 8},
                 {kStaticClass, -1, L"From", kSmallDialogChild | SS_LEFT, 7, 24, 20, 8},
                 {kEditClass, static_cast<int>(IDC_DATES_FROM), L"", kTextField, 28, 22, 74, 14},
                 {kStaticClass, -1, L"to", kSmallDialogChild | SS_LEFT, 107, 24, 10, 8},
                 {kEditClass, static_cast<int>(IDC_DATES_TO), L"", kTextField, 119, 22, 74, 14}};
  for (DialogItemTemplate& button : SmallDialogButtons(200, 45)) dates.items.push_back(std::move(button));
  RegisterDialogResource(IDD_SELECT_BY_DATE, std::move(dates));

  DialogTemplate bookmark = SmallDialogTemplate(L"Save Chart", 200, 62);
  // CBS_DROPDOWN lets the user type a new name as well as pick one from the list. The height of 80
  // includes the opened list, which is why it can exceed the room above the buttons at 41.
  bookmark.items = {{kStaticClass, -1, L"Give your chart a name", kSmallDialogChild | SS_LEFT, 7, 7, 186, 8},
                    {kComboBoxClass, static_cast<int>(IDC_BOOKMARK_NAME), L"",
                     kSmallDialogChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 7, 20, 186, 80}};
  for (DialogItemTemplate& button : SmallDialogButtons(200, 41)) bookmark.items.push_back(std::move(button));
  RegisterDialogResource(IDD_ADD_BOOKMARK, std::move(bookmark));

  DialogTemplate link = SmallDialogTemplate(L"", 260, 66);
  // The Link edit is shorter than the Name edit to make room for Browse: it ends at 199, and the
  // button spans 203 to 253, the same right edge as the Name edit.
  link.items = {{kStaticClass, -1, L"Name:", kSmallDialogChild | SS_LEFT, 7, 9, 24, 8},
                {kEditClass, static_cast<int>(IDC_LINK_NAME), L"", kTextField, 34, 7, 219, 14},
                {kStaticClass, -1, L"Link:", kSmallDialogChild | SS_LEFT, 7, 27, 24, 8},
                {kEditClass, static_cast<int>(IDC_LINK_TARGET), L"", kTextField, 34, 25, 165, 14},
                {kButtonClass, static_cast<int>(IDC_LINK_BROWSE), L"Browse...",
                 kSmallDialogChild | WS_TABSTOP | BS_PUSHBUTTON, 203, 25, 50, 14}};
  for (DialogItemTemplate& button : SmallDialogButtons(260, 45)) link.items.push_back(std::move(button));
  RegisterDialogResource(IDD_ADD_EDIT_LINK, std::move(link));
}

}  // namespace yarnlog
