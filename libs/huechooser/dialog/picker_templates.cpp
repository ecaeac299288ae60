// The colour dialog's and the Reset question's captions, sizes and controls in dialog units.
#include "libs/huechooser/dialog/picker_templates.h"

#include <string>

#include "libs/huechooser/dialog/picker_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

namespace huechooser {
namespace {

// Builds two dialog templates in memory, as lists of controls placed in dialog units, and
// registers them under their ids. Box, Edit and Text each make one item in a fixed style;
// AddSwatchRows lays out the swatch grid from boxes, and RegisterColorPick joins those rows with
// the fixed controls. RegisterPickerTemplates runs both builders, so it has to come before a
// dialog with either id is made.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Left edges lie 16 apart, so swatches 12 wide leave gaps of 4.
constexpr int kSwatchColumns[] = {12, 28, 44, 60, 76, 92};
constexpr int kSwatchWidth = 12, kSwatchHeight = 11;

// A place the dialog paints over: never shown.
DialogItemTemplate Box(int id, int x, int y, int cx, int cy) {
  return {kButtonClass, id, L"", WS_CHILD | BS_GROUPBOX, x, y, cx, cy};
}

// Wide enough for three digits with the toolkit's padding, short of the next column.
DialogItemTemplate Edit(int id, int x, int y, int cx) {
  return {kEditClass, id, L"", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, x, y, cx, 12};
}

DialogItemTemplate Text(int id, const wchar_t* text, int x, int y) { return {kStaticClass, id, text, kChild | SS_LEFT, x, y, 0, 0}; }

// Six swatches to a row, from the first id on.
void AddSwatchRows(DialogTemplate& dialog, int firstId, std::initializer_list<int> rows) {
  // Ids run along a row and on into the next, so the order of rows and columns fixes each swatch's
  // index: from 1001, the second row starts at 1007.
  int id = firstId;
  for (const int y : rows)
    for (const int x : kSwatchColumns) dialog.items.push_back(Box(id++, x, y, kSwatchWidth, kSwatchHeight));
}

void RegisterColorPick() {
  DialogTemplate dialog;
  dialog.caption = L"Colors";
  dialog.style = kDialogStyle;
  dialog.cx = 262;
  dialog.cy = 186;
  dialog.items = {
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 8, 165, 41, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP, 67, 165, 41, 14},
      Text(-1, L"Theme Colors", 12, 4),
  };
  // Two rows of six take ids 1001 to 1012, swatches 0 to 11.
  AddSwatchRows(dialog, IDC_FIRST_SWATCH, {16, 30});
  dialog.items.push_back(Text(IDC_CUSTOM_TEXT, L"Custom Colors", 12, 48));
  // Four rows of six take 1013 to 1036, ending just below IDC_UNFOLD at 1037. A further row would
  // collide with the ids of the other controls.
  AddSwatchRows(dialog, IDC_FIRST_SWATCH + 12, {60, 74, 88, 102});
  const DialogItemTemplate rest[] = {
      {kButtonClass, IDC_RESET, L"Reset", kChild | WS_TABSTOP, 67, 123, 41, 14},
      {kButtonClass, IDC_UNFOLD, L"Add Custom Colors >>", kChild | WS_TABSTOP, 8, 144, 100, 14},
      Box(IDC_FIELD, 119, 4, 117, 114),
      Box(IDC_BAR, 242, 4, 8, 114),
      Box(IDC_MARKER_STRIP, 251, 1, 8, 122),
      Box(IDC_PREVIEW, 119, 122, 37, 27),
      Text(-1, L"Colors|Solid", 119, 151),
      Text(IDC_HUE_TEXT, L"Hue:", 163, 123),
      Edit(IDC_HUE, 181, 121, 23),
      Text(IDC_SATURATION_TEXT, L"Sat:", 165, 137),
      Edit(IDC_SATURATION, 181, 135, 23),
      Text(IDC_LIGHTNESS_TEXT, L"Lum:", 163, 150),
      Edit(IDC_LIGHTNESS, 181, 148, 23),
      Text(-1, L"Red:", 211, 123),
      Edit(IDC_RED, 232, 121, 26),
      Text(-1, L"Green:", 205, 137),
      Edit(IDC_GREEN, 232, 135, 26),
      Text(-1, L"Blue:", 210, 150),
      Edit(IDC_BLUE, 232, 148, 26),
      {kButtonClass, IDC_COMMIT, L"<< Add to Custom Colors", kChild | WS_TABSTOP, 119, 165, 134, 14},
  };
  dialog.items.insert(dialog.items.end(), std::begin(rest), std::end(rest));
  RegisterDialogResource(IDD_COLOR_PICK, std::move(dialog));
}

void RegisterResetColors() {
  DialogTemplate dialog;
  dialog.caption = L"Reset Colors";
  dialog.style = kDialogStyle;
  dialog.cx = 126;
  dialog.cy = 76;
  // BS_RADIOBUTTON buttons do not check themselves when clicked, so CResetColorsDlg sets the marks
  // from their commands. The OK button carries IDC_RESET_OK rather than IDOK, and reaches OnOK
  // through an entry of its own in that dialog's message map.
  dialog.items = {
      {kButtonClass, IDC_RESET_THEME, L"Theme colors", kChild | WS_TABSTOP | BS_RADIOBUTTON, 7, 7, 80, 10},
      {kButtonClass, IDC_RESET_CUSTOM, L"Custom colors", kChild | BS_RADIOBUTTON, 7, 20, 80, 10},
      {kButtonClass, IDC_RESET_BOTH, L"Both", kChild | BS_RADIOBUTTON, 7, 33, 80, 10},
      {kButtonClass, IDC_RESET_OK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 55, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP, 69, 55, 50, 14},
  };
  RegisterDialogResource(IDD_RESET_COLORS, std::move(dialog));
}

}  // namespace

void RegisterPickerTemplates() {
  RegisterColorPick();
  RegisterResetColors();
}

}  // namespace huechooser
