// Dialog templates: a dialog's caption, style, size and font and its control table in dialog units,
// registered by each module (the program, or a library inside it) under their resource ids.
#pragma once

#include <string>
#include <vector>

#include "platform/win/handles.h"
#include "platform/win/types.h"

// Dialog styles the framework reads.
inline constexpr DWORD DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_CONTROL = 0x400, DS_CENTER = 0x800;
// Control styles: the low bits of a button, edit, static, combo box, list box or scroll bar style
// choose its kind and look, as on Windows.
inline constexpr DWORD BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3,
                       BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5, BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7,
                       BS_AUTORADIOBUTTON = 0x9, BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0xF, BS_LEFTTEXT = 0x20,
                       BS_PUSHLIKE = 0x1000;
inline constexpr DWORD ES_LEFT = 0x0, ES_CENTER = 0x1, ES_RIGHT = 0x2, ES_MULTILINE = 0x4, ES_PASSWORD = 0x20,
                       ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80, ES_NOHIDESEL = 0x100, ES_READONLY = 0x800,
                       ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000;
inline constexpr DWORD SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_ICON = 0x3, SS_BLACKFRAME = 0x7, SS_BITMAP = 0xE,
                       SS_TYPEMASK = 0x1F, SS_NOTIFY = 0x100;
inline constexpr DWORD CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_TYPEMASK = 0x3,
                       CBS_OWNERDRAWFIXED = 0x10, CBS_AUTOHSCROLL = 0x40, CBS_SORT = 0x100,
                       CBS_HASSTRINGS = 0x200;
inline constexpr DWORD LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8, LBS_EXTENDEDSEL = 0x800;
inline constexpr DWORD SBS_HORZ = 0x0, SBS_VERT = 0x1;

// The standard control classes a template names; other classes come from registered factories.
inline constexpr const wchar_t* kButtonClass = L"Button";
inline constexpr const wchar_t* kEditClass = L"Edit";
inline constexpr const wchar_t* kStaticClass = L"Static";
inline constexpr const wchar_t* kComboBoxClass = L"ComboBox";
inline constexpr const wchar_t* kListBoxClass = L"ListBox";
inline constexpr const wchar_t* kScrollBarClass = L"ScrollBar";

// One control: its class by name, id (-1 for none), text, style and place in dialog units. A size of
// 0 x 0 lets the control take the size its text needs.
struct DialogItemTemplate {
  std::wstring className;
  int id = -1;
  std::wstring text;
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD exStyle = 0;
};

// The dialog: x, y, cx and cy are in dialog units, cx and cy the client area's size. The controls'
// order is their tab order.
struct DialogTemplate {
  std::wstring caption;
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::wstring fontFace = L"MS Shell Dlg";
  int fontPoints = 8;
  std::vector<DialogItemTemplate> items;
};

// Each module has its own templates, so a library's template is never replaced by a host's of the same
// id; a null module is the program's own. A later registration under the same module and id replaces
// the earlier one.
void RegisterDialogResource(HINSTANCE module, UINT id, DialogTemplate dialog);
void RegisterDialogResource(UINT id, DialogTemplate dialog);
// The asking module's template first, then the other modules' in the order they first registered one;
// null when no module has that id.
const DialogTemplate* FindDialogResource(HINSTANCE module, UINT id);
const DialogTemplate* FindDialogResource(UINT id);
