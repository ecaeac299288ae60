// The modifier state of the key message being handled, or of the keyboard outside one.
#include "platform/mfc/key_state.h"

#include <wx/utils.h>

#include "platform/mfc/message_ids.h"

namespace {

// The innermost scope; the user-interface thread alone handles key messages.
const mfc_detail::HeldModifiers* g_held = nullptr;

constexpr SHORT kHeld = static_cast<SHORT>(0x8000);

}  // namespace

namespace mfc_detail {

HeldModifiers::HeldModifiers(bool control, bool shift, bool alt)
    : m_pOuter(g_held), m_bControl(control), m_bShift(shift), m_bAlt(alt) {
  g_held = this;
}

HeldModifiers::~HeldModifiers() { g_held = m_pOuter; }

}  // namespace mfc_detail

SHORT GetKeyState(int virtualKey) {
  bool held = false;
  switch (virtualKey) {
    case VK_CONTROL: held = g_held ? g_held->m_bControl : wxGetKeyState(WXK_CONTROL); break;
    case VK_SHIFT: held = g_held ? g_held->m_bShift : wxGetKeyState(WXK_SHIFT); break;
    case VK_MENU: held = g_held ? g_held->m_bAlt : wxGetKeyState(WXK_ALT); break;
    case VK_LBUTTON: held = wxGetMouseState().LeftIsDown(); break;
    default: break;
  }
  return held ? kHeld : 0;
}
