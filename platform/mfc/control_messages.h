// The messages, notification codes and answers of the standard controls and of dialogs.
#pragma once

#include "platform/mfc/message_ids.h"

// Buttons.
inline constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_CLICK = 0x00F5;
inline constexpr int BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2;
// Edits.
inline constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5,
                      EM_UNDO = 0x00C7, EM_SETREADONLY = 0x00CF;
// The clipboard commands of text fields.
inline constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303;
// Rich edits: the background colour (wParam non-zero: the system window colour, else lParam) and the
// notifications the event mask asks for.
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67, EM_SETEVENTMASK = WM_USER + 69;
inline constexpr DWORD ENM_CHANGE = 0x1, ENM_REQUESTRESIZE = 0x40000;
// Combo boxes; CB_ERR answers a failed request.
inline constexpr UINT CB_ADDSTRING = 0x0143, CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147,
                      CB_GETLBTEXT = 0x0148, CB_GETLBTEXTLEN = 0x0149, CB_INSERTSTRING = 0x014A,
                      CB_RESETCONTENT = 0x014B, CB_FINDSTRING = 0x014C, CB_SELECTSTRING = 0x014D,
                      CB_SETCURSEL = 0x014E, CB_GETITEMDATA = 0x0150, CB_SETITEMDATA = 0x0151,
                      CB_FINDSTRINGEXACT = 0x0158;
inline constexpr int CB_ERR = -1;
// List boxes; LB_ERR answers a failed request.
inline constexpr UINT LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182,
                      LB_RESETCONTENT = 0x0184, LB_SETCURSEL = 0x0186, LB_GETCURSEL = 0x0188, LB_GETTEXT = 0x0189,
                      LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B, LB_SELECTSTRING = 0x018C,
                      LB_FINDSTRING = 0x018F, LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A,
                      LB_FINDSTRINGEXACT = 0x01A2, LB_SETSEL = 0x0185, LB_GETSEL = 0x0187, LB_GETSELCOUNT = 0x0190,
                      LB_GETSELITEMS = 0x0191, LB_GETHORIZONTALEXTENT = 0x0193, LB_SETHORIZONTALEXTENT = 0x0194,
                      LB_SETTOPINDEX = 0x0197;
inline constexpr int LB_ERR = -1;

// Picture statics (SS_BITMAP): the picture shown, with IMAGE_BITMAP in wParam; setting answers the
// previous one.
inline constexpr UINT STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;

// Focus notifications of the standard controls, in WM_COMMAND's high word.
inline constexpr UINT EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, BN_SETFOCUS = 6, BN_KILLFOCUS = 7,
                      CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5, CBN_EDITUPDATE = 6,
                      CBN_DROPDOWN = 7, CBN_CLOSEUP = 8, LBN_DBLCLK = 2, LBN_SETFOCUS = 4,
                      LBN_KILLFOCUS = 5;

// Dialogs: the default button's id, answered with DC_HASDEFID in the high word.
inline constexpr UINT DM_GETDEFID = WM_USER + 0, DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Property sheet buttons and the wizard's commands.
inline constexpr UINT ID_APPLY_NOW = 0x3021, ID_WIZBACK = 0x3023, ID_WIZNEXT = 0x3024, ID_WIZFINISH = 0x3025;
inline constexpr DWORD PSWIZB_BACK = 0x1, PSWIZB_NEXT = 0x2, PSWIZB_FINISH = 0x4, PSWIZB_DISABLEDFINISH = 0x8;
inline constexpr int PSBTN_BACK = 0, PSBTN_NEXT = 1, PSBTN_FINISH = 2, PSBTN_OK = 3, PSBTN_CANCEL = 5;
