// Answering a modal window with its default button when the run has no user.
#include "platform/mfc/unattended_modal.h"

#include <cstdio>
#include <string>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/modal_loop.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace mfc_detail {

namespace {

UINT DefaultButtonOf(CWnd& modal) {
  const auto answer = static_cast<UINT_PTR>(modal.SendMessage(DM_GETDEFID));
  // A reply of 0 means no default button and gives IDCANCEL (2); DC_HASDEFID in the high word with
  // 1 in the low word gives 1, OK.
  return HIWORD(answer) == DC_HASDEFID && LOWORD(answer) != 0 ? LOWORD(answer) : static_cast<UINT>(IDCANCEL);
}

// A missing button still sends the command, with a null handle, so a Cancel handler runs even in a
// dialog without a Cancel button.
void Click(CWnd& modal, UINT id) {
  CWnd* button = modal.GetDlgItem(static_cast<int>(id));
  const HWND handle = button ? button->m_hWnd : nullptr;
  modal.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(BN_CLICKED)),
                    reinterpret_cast<LPARAM>(handle));
}

}  // namespace

bool RunsWithoutUser() {
  const CWinApp* app = AfxGetApp();
  return app && app->IsUnattended();
}

void AnswerWithoutUser(CWnd& modal, const CModalLoop& loop, const std::function<void(int)>& end,
                       const INT_PTR& result) {
  // Read first, because the click may destroy the window.
  const std::string caption = text::ToUtf8(modal.GetWindowTextString().str());
  const UINT id = DefaultButtonOf(modal);
  Click(modal, id);
  // Cancel is not pressed twice when it was already the default.
  if (!loop.Ended() && modal.m_hWnd && id != static_cast<UINT>(IDCANCEL)) Click(modal, IDCANCEL);
  if (!loop.Ended()) end(IDCANCEL);
  // result is a reference, so this prints what the clicks or end stored, not the value at entry.
  std::fprintf(stderr, "%s: dialog answered %ld without a user\n", caption.c_str(), static_cast<long>(result));
}

}  // namespace mfc_detail
