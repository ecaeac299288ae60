// The entries a class writes into its message-map table: commands and id ranges, update handlers,
// window messages (raw or decoded), registered messages and WM_NOTIFY records.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/wnd.h"
#include "platform/win/rect.h"

class CMenu;

namespace msgmap {

using Kind = MessageMapEntry::Kind;

template <class T>
T& As(CCmdTarget& target) {
  return static_cast<T&>(target);
}

template <class T>
MessageMapEntry Command(UINT id, void (T::*fn)()) {
  return {Kind::kCommand, 0, id, id, nullptr, [fn](CCmdTarget& t, UINT, MessageCall&, void*) {
            (As<T>(t).*fn)();
            return true;
          }};
}

// A control's notification in WM_COMMAND (BN_CLICKED is the plain command).
template <class T>
MessageMapEntry Control(UINT code, UINT id, void (T::*fn)()) {
  MessageMapEntry e = Command(id, fn);
  e.code = code;
  return e;
}

// A control's handler of its own notification, seen before its parent sees it.
template <class T>
MessageMapEntry ControlReflect(UINT code, void (T::*fn)()) {
  MessageMapEntry e = Control(code, 0, fn);
  e.lastId = 0xFFFFFFFF;
  return e;
}

template <class T>
MessageMapEntry CommandRange(UINT first, UINT last, void (T::*fn)(UINT)) {
  return {Kind::kCommand, 0, first, last, nullptr, [fn](CCmdTarget& t, UINT id, MessageCall&, void*) {
            (As<T>(t).*fn)(id);
            return true;
          }};
}

// A handler that answers whether it handled the command; FALSE lets the search go on.
template <class T>
MessageMapEntry CommandExRange(UINT first, UINT last, BOOL (T::*fn)(UINT)) {
  return {Kind::kCommand, 0, first, last, nullptr,
          [fn](CCmdTarget& t, UINT id, MessageCall&, void*) { return (As<T>(t).*fn)(id) != FALSE; }};
}

template <class T>
MessageMapEntry UpdateRange(UINT first, UINT last, void (T::*fn)(CCmdUI*)) {
  return {Kind::kUpdate, 0, first, last, nullptr, [fn](CCmdTarget& t, UINT, MessageCall&, void* extra) {
            (As<T>(t).*fn)(static_cast<CCmdUI*>(extra));
            return true;
          }};
}

template <class T>
MessageMapEntry Update(UINT id, void (T::*fn)(CCmdUI*)) {
  return UpdateRange(id, id, fn);
}

template <class T>
MessageMapEntry Message(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
  return {Kind::kMessage, message, 0, 0xFFFFFFFF, nullptr, [fn](CCmdTarget& t, UINT, MessageCall& c, void*) {
            c.result = (As<T>(t).*fn)(c.wParam, c.lParam);
            return true;
          }};
}

// A message registered by name: number is read when messages arrive, so it may be registered later.
template <class T>
MessageMapEntry Registered(const UINT& number, LRESULT (T::*fn)(WPARAM, LPARAM)) {
  MessageMapEntry e = Message(0, fn);
  e.registered = &number;
  return e;
}

template <class T>
MessageMapEntry NotifyRange(UINT code, UINT first, UINT last, void (T::*fn)(UINT, NMHDR*, LRESULT*)) {
  return {Kind::kNotify, code, first, last, nullptr, [fn](CCmdTarget& t, UINT id, MessageCall& c, void*) {
            (As<T>(t).*fn)(id, reinterpret_cast<NMHDR*>(c.lParam), &c.result);
            return true;
          }};
}

template <class T>
MessageMapEntry Notify(UINT code, UINT id, void (T::*fn)(NMHDR*, LRESULT*)) {
  return {Kind::kNotify, code, id, id, nullptr, [fn](CCmdTarget& t, UINT, MessageCall& c, void*) {
            (As<T>(t).*fn)(reinterpret_cast<NMHDR*>(c.lParam), &c.result);
            return true;
          }};
}

// Decoded window messages.
template <class T, class F>
MessageMapEntry Decoded(UINT message, F decode) {
  return {Kind::kMessage, message, 0, 0xFFFFFFFF, nullptr, [decode](CCmdTarget& t, UINT, MessageCall& c, void*) {
            decode(As<T>(t), c);
            return true;
          }};
}

inline CPoint PointOf(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

template <class T>
MessageMapEntry Mouse(UINT message, void (T::*fn)(UINT, CPoint)) {
  return Decoded<T>(message, [fn](T& t, MessageCall& c) { (t.*fn)(static_cast<UINT>(c.wParam), PointOf(c.lParam)); });
}
template <class T>
MessageMapEntry Paint(void (T::*fn)()) {
  return Decoded<T>(WM_PAINT, [fn](T& t, MessageCall&) { (t.*fn)(); });
}
template <class T>
MessageMapEntry Destroy(void (T::*fn)()) {
  return Decoded<T>(WM_DESTROY, [fn](T& t, MessageCall&) { (t.*fn)(); });
}
template <class T>
MessageMapEntry Close(void (T::*fn)()) {
  return Decoded<T>(WM_CLOSE, [fn](T& t, MessageCall&) { (t.*fn)(); });
}
template <class T>
MessageMapEntry Create(int (T::*fn)(LPCREATESTRUCT)) {
  return Decoded<T>(WM_CREATE, [fn](T& t, MessageCall& c) {
    c.result = (t.*fn)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
  });
}
template <class T>
MessageMapEntry Size(void (T::*fn)(UINT, int, int)) {
  return Decoded<T>(WM_SIZE, [fn](T& t, MessageCall& c) {
    (t.*fn)(static_cast<UINT>(c.wParam), LOWORD(static_cast<UINT_PTR>(c.lParam)), HIWORD(static_cast<UINT_PTR>(c.lParam)));
  });
}
template <class T>
MessageMapEntry Timer(void (T::*fn)(UINT_PTR)) {
  return Decoded<T>(WM_TIMER, [fn](T& t, MessageCall& c) { (t.*fn)(c.wParam); });
}
template <class T>
MessageMapEntry CaptureChanged(void (T::*fn)(CWnd*)) {
  return Decoded<T>(WM_CAPTURECHANGED,
                    [fn](T& t, MessageCall& c) { (t.*fn)(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); });
}
template <class T>
MessageMapEntry KeyDown(void (T::*fn)(UINT, UINT, UINT)) {
  return Decoded<T>(WM_KEYDOWN, [fn](T& t, MessageCall& c) {
    (t.*fn)(static_cast<UINT>(c.wParam), 1, static_cast<UINT>(c.lParam));
  });
}
template <class T>
MessageMapEntry KeyUp(void (T::*fn)(UINT, UINT, UINT)) {
  return Decoded<T>(WM_KEYUP, [fn](T& t, MessageCall& c) {
    (t.*fn)(static_cast<UINT>(c.wParam), 1, static_cast<UINT>(c.lParam));
  });
}
// The key flags in wParam's low word, the wheel's delta (120 a notch) in its high word, the screen point.
template <class T>
MessageMapEntry MouseWheel(BOOL (T::*fn)(UINT, short, CPoint)) {
  return Decoded<T>(WM_MOUSEWHEEL, [fn](T& t, MessageCall& c) {
    const UINT_PTR w = static_cast<UINT_PTR>(c.wParam);
    c.result = (t.*fn)(LOWORD(w), static_cast<short>(HIWORD(w)), PointOf(c.lParam));
  });
}
template <class T>
MessageMapEntry ContextMenu(void (T::*fn)(CWnd*, CPoint)) {
  return Decoded<T>(WM_CONTEXTMENU, [fn](T& t, MessageCall& c) {
    (t.*fn)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), PointOf(c.lParam));
  });
}
// A popup about to open: the menu (wParam), its position in its parent (low word of lParam) and whether
// it is the system menu (high word).
template <class T>
MessageMapEntry InitMenuPopup(void (T::*fn)(CMenu*, UINT, BOOL)) {
  return Decoded<T>(WM_INITMENUPOPUP, [fn](T& t, MessageCall& c) {
    (t.*fn)(reinterpret_cast<CMenu*>(c.wParam), LOWORD(static_cast<UINT_PTR>(c.lParam)),
            HIWORD(static_cast<UINT_PTR>(c.lParam)) != 0);
  });
}
template <class T>
MessageMapEntry EraseBkgnd(BOOL (T::*fn)(CDC*)) {
  return Decoded<T>(WM_ERASEBKGND, [fn](T& t, MessageCall& c) { c.result = (t.*fn)(reinterpret_cast<CDC*>(c.wParam)); });
}
// Every control-colour message (WM_CTLCOLOREDIT ... WM_CTLCOLORSTATIC) with its CTLCOLOR_* kind; the
// handler answers the brush.
template <class T>
MessageMapEntry CtlColor(HBRUSH (T::*fn)(CDC*, CWnd*, UINT)) {
  return Decoded<T>(WM_CTLCOLOR, [fn](T& t, MessageCall& c) {
    const UINT kind = IsCtlColorMessage(c.message) ? c.message - WM_CTLCOLORMSGBOX : CTLCOLOR_MSGBOX;
    c.result = reinterpret_cast<LRESULT>(
        (t.*fn)(reinterpret_cast<CDC*>(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), kind));
  });
}

// The non-client area: sizes (rgrc[0] in and out, parent client pixels), painting and the hit test. Its
// mouse messages (WM_NCMOUSEMOVE, ...) decode as Mouse does, with the hit-test code and a screen point.
template <class T>
MessageMapEntry NcCalcSize(void (T::*fn)(BOOL, NCCALCSIZE_PARAMS*)) {
  return Decoded<T>(WM_NCCALCSIZE, [fn](T& t, MessageCall& c) {
    (t.*fn)(c.wParam != 0, reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
  });
}
template <class T>
MessageMapEntry NcPaint(void (T::*fn)()) {
  return Decoded<T>(WM_NCPAINT, [fn](T& t, MessageCall&) { (t.*fn)(); });
}
template <class T>
MessageMapEntry NcHitTest(LRESULT (T::*fn)(CPoint)) {
  return Decoded<T>(WM_NCHITTEST, [fn](T& t, MessageCall& c) { c.result = (t.*fn)(PointOf(c.lParam)); });
}
}  // namespace msgmap
