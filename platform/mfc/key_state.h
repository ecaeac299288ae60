// GetKeyState for the modifier keys (Ctrl, Shift, Alt): whether each was held when the key message being
// handled was made, as the keyboard filters of the windows ask it.
#pragma once

#include "platform/win/types.h"

// Negative (the high bit set) when the key is held; 0 otherwise and for any key but the three modifiers.
// Inside a key message's handling the answer is that message's; outside it, the keyboard's now.
SHORT GetKeyState(int virtualKey);

namespace mfc_detail {

// The modifiers of the key message being handled, for the life of the scope; scopes nest.
class HeldModifiers {
 public:
  HeldModifiers(bool control, bool shift, bool alt);
  ~HeldModifiers();
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  const HeldModifiers* m_pOuter;
  bool m_bControl, m_bShift, m_bAlt;
  friend SHORT(::GetKeyState)(int virtualKey);
};

}  // namespace mfc_detail
