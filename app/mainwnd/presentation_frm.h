// CPresentationFrm: the top-level window that presentation mode runs in, holding the presentation view.
// The main window makes it once, owned by itself, and keeps it hidden until a presentation begins; to
// present, the frame covers a whole monitor, by preference one beside the main window's. The frame goes
// with its owner.
#pragma once

#include "platform/mfc/frame_wnd.h"

class CPresentationView;
class CYarnlogDoc;
struct MINMAXINFO;

class CPresentationFrm : public CFrameWnd {
  VZ_DECLARE_DYNCREATE(CPresentationFrm)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPresentationFrm();

  // Makes the frame hidden at the toolkit's default place; the object then belongs to its window and is
  // deleted with it. A presentation covers its monitor, so the frame has neither caption nor borders.
  BOOL CreateHidden(CWnd* owner);
  // The view started afresh on its start slide and the frame placed so that the view covers the target
  // monitor; the document (when given) becomes the view's. Calling it again on the same start slide
  // leaves the presentation as the first call made it.
  void ShowPresentation(CYarnlogDoc* doc);
  // Hidden, moved to (0, 0) at no size, and no longer presenting.
  void HidePresentation();
  BOOL IsPresenting() const { return m_bPresenting; }
  void SetStartSlide(int slide);
  void SetAllSlides(bool all);
  void KillViewTimers();
  CPresentationView* GetView() const { return m_pView; }

  // The main window's monitor with Shift held; else the monitor right of it, else the one left of it,
  // else its own; the primary screen when the system tells of no monitor. Screen pixels.
  static CRect GetTargetMonitorRect();

  // A system close request in the queue goes nowhere: only the end command ends a presentation.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  // The close box, and the window manager's close request, do nothing either.
  void OnClose() {}
  LRESULT OnGetMinMaxInfo(WPARAM, LPARAM info);

 private:
  // Like every framework view it is destroyed with its window, which the frame's WM_CREATE makes; null
  // in a frame that shows a document template's view instead.
  CPresentationView* m_pView;
  BOOL m_bPresenting = FALSE;
  // The monitor the last presentation was placed on (screen pixels), whose size bounds the frame's; empty
  // before the first.
  CRect m_rcMonitor;
};
