// Modal windows in a run without a user: nobody could press a button, so the wait is never entered.
#pragma once

#include <functional>

#include "platform/mfc/wnd.h"

class CModalLoop;

namespace mfc_detail {

// True when the running application has no user to answer a modal window.
bool RunsWithoutUser();
// Presses the modal window's default button (DM_GETDEFID; Cancel when it has none) as a click does, so
// its own OK or Cancel work runs. When that leaves the window open (a refused entry, a button that ends
// nothing) it is cancelled, through its Cancel handler and at last through end. result is where the
// window keeps its end result; it is written on standard error, as unattended message boxes are.
void AnswerWithoutUser(CWnd& modal, const CModalLoop& loop, const std::function<void(int)>& end,
                       const INT_PTR& result);

}  // namespace mfc_detail
