// CActiveXDocTemplate: the single-document template whose frame is a menu-less child of the control's
// window instead of a main window.
#pragma once

#include "platform/mfc/doc_template.h"

class CWnd;

class CActiveXDocTemplate : public CSingleDocTemplate {
  VZ_DECLARE_DYNAMIC(CActiveXDocTemplate)

 public:
  // An id that names no resource: the frame has no menu, icon, accelerators or title.
  static constexpr UINT kResourceId = 0x7FFF;

  CActiveXDocTemplate(const CRuntimeClass* docClass, const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);

  // The frame made in the parent with a new empty document and shown; null when that fails.
  CFrameWnd* CreateFrameInParent(CWnd* parent);
  CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other) override;
  // With verify set, a path that cannot be read or names a folder opens a new empty document instead.
  CDocument* OpenDocumentFile(const wchar_t* path, BOOL verify = TRUE, BOOL makeVisible = TRUE) override;

  CFrameWnd* GetFrame() const { return m_pFrame; }
  const CString& GetDocumentFile() const { return m_strDocumentFile; }

 private:
  CWnd* m_pParentWnd = nullptr;
  CFrameWnd* m_pFrame = nullptr;
  CString m_strDocumentFile;
};
