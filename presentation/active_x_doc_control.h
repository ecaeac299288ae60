// CActiveXDocControl: a control whose window holds a single-document frame, made by its template as a
// child and kept filling the control; the frame's commands update on a timer, as a program's idle
// loop would update them.
#pragma once

#include <memory>

#include "platform/mfc/ole_control.h"
#include "presentation/active_x_doc_template.h"

class CActiveXDocControl : public COleControl {
  VZ_DECLARE_DYNAMIC(CActiveXDocControl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT_PTR kIdleUpdateTimer = 867;
  static constexpr UINT kIdleUpdatePeriod = 300;

  CActiveXDocControl();
  ~CActiveXDocControl() override;

  CActiveXDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
  CFrameWnd* GetFrame() const { return m_pFrame; }

 protected:
  // The derived control names its document, frame and view classes here, once, as it is built.
  void SetDocTemplate(std::unique_ptr<CActiveXDocTemplate> docTemplate) { m_pDocTemplate = std::move(docTemplate); }

  int OnCreate(LPCREATESTRUCT cs);
  void OnTimer(UINT_PTR id);
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();

 private:
  void FitFrameToClient();

  std::unique_ptr<CActiveXDocTemplate> m_pDocTemplate;
  CFrameWnd* m_pFrame = nullptr;
};
