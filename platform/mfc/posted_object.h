// Posting a message that hands the receiver an object: the object travels with the message, so one that
// is never delivered (its window went first) is freed instead of lost.
#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/wnd.h"

// Posts the message with wParam as given; free runs once unless the message reaches the window, whose
// handler then owns what wParam names. FALSE (free run at once) when the window has no handle.
BOOL PostMessageOwning(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> free);

// The object's address as wParam; the handler deletes it.
template <class T>
BOOL PostMessageWithObject(CWnd& window, UINT message, std::unique_ptr<T> object, LPARAM lParam = 0) {
  T* handed = object.release();
  return PostMessageOwning(window, message, reinterpret_cast<WPARAM>(handed), lParam, [handed] { delete handed; });
}
