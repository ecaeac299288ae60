// CPresentationFrm: the top-level window that presentation mode runs in. The main window makes it once,
// owned by itself, and keeps it hidden until a presentation begins; the frame goes with its owner.
#pragma once

#include "platform/mfc/frame_wnd.h"

class CPresentationFrm : public CFrameWnd {
  VZ_DECLARE_DYNCREATE(CPresentationFrm)

 public:
  // Makes the overlapped frame (caption, system menu, sizing frame, minimise and maximise boxes) at the
  // toolkit's default place, hidden; the object then belongs to its window and is deleted with it.
  BOOL CreateHidden(CWnd* owner);
  // Hidden, moved to (0, 0) at no size, and no longer presenting.
  void HidePresentation();
  BOOL IsPresenting() const { return m_bPresenting; }
  // Raised while a presentation runs in the frame; the main window's keys do nothing meanwhile.
  void SetPresenting(BOOL presenting) { m_bPresenting = presenting; }

 private:
  BOOL m_bPresenting = FALSE;
};
