// Window message numbers, notification codes and the framework's own command, bar and prompt ids, with
// the word and long parameter types and their packing helpers.
#pragma once

#include "platform/win/types.h"
#include "platform/wxui/wx_handles.h"  // WxId, IdOfWx

using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

constexpr WORD LOWORD(UINT_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(UINT_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16); }
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(low) | (static_cast<DWORD>(static_cast<WORD>(high)) << 16)));
}
// The signed coordinates packed into a mouse message's long parameter.
constexpr int GET_X_LPARAM(LPARAM v) { return static_cast<SHORT>(LOWORD(static_cast<UINT_PTR>(v))); }
constexpr int GET_Y_LPARAM(LPARAM v) { return static_cast<SHORT>(HIWORD(static_cast<UINT_PTR>(v))); }

// Window messages keep their Windows numbers: the system's own message numbers are chosen around them.
inline constexpr UINT WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
                      WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_PAINT = 0x000F,
                      WM_CLOSE = 0x0010, WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018,
                      WM_NCDESTROY = 0x0082,
                      WM_NCCALCSIZE = 0x0083, WM_NCPAINT = 0x0085, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101,
                      WM_SYSKEYDOWN = 0x0104,
                      WM_CHAR = 0x0102, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112,
                      WM_TIMER = 0x0113,
                      WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115, WM_INITMENUPOPUP = 0x0117,
                      WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202,
                      WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
                      WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208,
                      WM_MBUTTONDBLCLK = 0x0209,
                      WM_MOUSEWHEEL = 0x020A, WM_CAPTURECHANGED = 0x0215, WM_NOTIFY = 0x004E,
                      WM_CONTEXTMENU = 0x007B, WM_DRAWITEM = 0x002B, WM_USER = 0x0400;
// A window's font: wParam the font's handle, lParam whether to redraw.
inline constexpr UINT WM_SETFONT = 0x0030;
// The non-client area: its size, painting, hit test and mouse (wParam the hit-test code, lParam screen
// pixels), and the hit-test codes.
// The size limits a top-level window asks before it is placed (lParam a MINMAXINFO*), and the system
// menu's commands (wParam the command; its low four bits are the system's own).
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr WPARAM SC_CLOSE = 0xF060;
// The keyboard messages' range.
inline constexpr UINT WM_KEYFIRST = 0x0100, WM_KEYLAST = 0x0109;
inline constexpr UINT WM_NCHITTEST = 0x0084, WM_NCMOUSEMOVE = 0x00A0, WM_NCLBUTTONDOWN = 0x00A1,
                      WM_NCLBUTTONUP = 0x00A2;
inline constexpr LRESULT HTNOWHERE = 0, HTCLIENT = 1, HTBORDER = 18;
// Activation: wParam WA_ACTIVE or WA_INACTIVE for a frame, TRUE or FALSE for the application.
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
// Help asked for the window (lParam the request's record, unused here); the answer is TRUE when handled.
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr WPARAM WA_INACTIVE = 0, WA_ACTIVE = 1;
// Control colours: a control asks its parent for the brush and text colours to draw with (wParam the
// CDC*, lParam the control's HWND, the answer an HBRUSH). Only the program's own controls ask; the
// toolkit's native ones draw over their parent's background. A message-map entry for WM_CTLCOLOR takes
// all seven, with the kind (CTLCOLOR_*) the message's distance from WM_CTLCOLORMSGBOX.
inline constexpr UINT WM_CTLCOLOR = 0x0019, WM_CTLCOLORMSGBOX = 0x0132, WM_CTLCOLOREDIT = 0x0133,
                      WM_CTLCOLORLISTBOX = 0x0134, WM_CTLCOLORBTN = 0x0135, WM_CTLCOLORDLG = 0x0136,
                      WM_CTLCOLORSCROLLBAR = 0x0137, WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3,
                      CTLCOLOR_DLG = 4, CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6;
constexpr bool IsCtlColorMessage(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// The framework's private messages.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

// Size kinds of WM_SIZE, mouse key flags.
inline constexpr UINT SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
inline constexpr UINT MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8;

// Command routing codes: a command itself, or the question whether and how it is enabled.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;
// Button notification carried in WM_COMMAND's high word.
inline constexpr UINT BN_CLICKED = 0;

// Framework commands.
inline constexpr UINT ID_FILE_NEW = 57600, ID_FILE_OPEN = 57601, ID_FILE_CLOSE = 57602,
                      ID_FILE_SAVE = 57603, ID_FILE_SAVE_AS = 57604, ID_FILE_PAGE_SETUP = 57605,
                      ID_FILE_PRINT_SETUP = 57606, ID_FILE_PRINT = 57607, ID_FILE_PRINT_DIRECT = 57608,
                      ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616, ID_FILE_MRU_LAST = 57631;
inline constexpr UINT ID_APP_ABOUT = 57664, ID_APP_EXIT = 57665;
inline constexpr UINT ID_EDIT_COPY = 57634, ID_EDIT_CUT = 57635, ID_EDIT_PASTE = 57637, ID_EDIT_UNDO = 57643,
                      ID_EDIT_REDO = 57644;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392, ID_VIEW_STATUS_BAR = 59393;
// Print preview bar buttons.
inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 58112, AFX_ID_PREVIEW_PRINT = 58116;

// Bar and pane ids: the toolbar, the status bar, the preview bar and the first view pane.
inline constexpr UINT AFX_IDW_TOOLBAR = 59392, AFX_IDW_STATUS_BAR = 59393, AFX_IDW_PREVIEW_BAR = 59394,
                      AFX_IDW_PANE_FIRST = 59648, AFX_IDW_CONTROLBAR_FIRST = 59392,
                      AFX_IDW_CONTROLBAR_LAST = 59647;

// Framework strings: the application title and the prompts the framework shows.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344, AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61441, AFX_IDP_ASK_TO_SAVE = 61445,
                      AFX_IDP_PARSE_INT = 61696, AFX_IDP_PARSE_INT_RANGE = 61698,
                      AFX_IDP_PARSE_STRING_SIZE = 61700, AFX_IDP_PARSE_UINT = 61703,
                      AFX_IDP_COMMAND_FAILURE = 61705;
// The framework's mail messages: the mail system cannot be loaded, a message could not be sent.
inline constexpr UINT AFX_IDP_FAILED_MAPI_LOAD = 61840, AFX_IDP_FAILED_MAPI_SEND = 61842;

// The first number RegisterWindowMessage hands out.
inline constexpr UINT kFirstRegisteredMessage = 0xC000;

// The header of every WM_NOTIFY record: who sent it and what it says.
struct NMHDR {
  void* hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// Notification codes of the native controls, carried in WM_COMMAND's high word.
inline constexpr UINT EN_CHANGE = 0x0300, CBN_SELCHANGE = 1, LBN_SELCHANGE = 1;
// Scroll bar requests of WM_HSCROLL and WM_VSCROLL.
inline constexpr UINT SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
                      SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;
// Virtual keys of WM_KEYDOWN.
inline constexpr UINT VK_LBUTTON = 0x01, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
                      VK_ESCAPE = 0x1B, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
                      VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_DELETE = 0x2E,
                      VK_F1 = 0x70, VK_F4 = 0x73, VK_F5 = 0x74, VK_MENU = 0x12, VK_SPACE = 0x20,
                      VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_INSERT = 0x2D;
// The punctuation keys (US layout).
inline constexpr UINT VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
                      VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
                      VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;
