// CDialogBar: a control bar holding the controls of a dialog template, placed by the frame's
// RecalcLayout at its top or bottom; its buttons' commands go to the frame, and the idle pass enables
// each control through the frame's command routing.
#pragma once

#include "platform/mfc/control_bar.h"

class CDialogBar : public CControlBar {
  VZ_DECLARE_DYNAMIC(CDialogBar)

 public:
  // Makes the template's controls in the bar window and answers the bar's size in pixels; false when
  // the template is not known. The registered dialog templates serve unless another builder is set
  // (null sets them back).
  using TemplateBuilder = BOOL (*)(CWnd& bar, UINT templateId, CSize& size);
  static void SetTemplateBuilder(TemplateBuilder builder);

  using CWnd::Create;
  // False (and no window left) when the parent is no window or the template cannot be built.
  BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  CSize m_sizeDefault;
};
