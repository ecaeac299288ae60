// CDocTemplate and CSingleDocTemplate: which document, frame and view classes make up a document
// window, with the template's strings; the single-document template reuses its one document.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/win/cstring.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  VZ_DECLARE_DYNAMIC(CDocTemplate)

 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  // The template's string is the string resource of its id: seven fields separated by "\n".
  CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
               const CRuntimeClass* viewClass);

  virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
  virtual CDocument* OpenDocumentFile(const wchar_t* path, BOOL addToMRU = TRUE, BOOL makeVisible = TRUE) = 0;
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);
  virtual CDocument* GetOnlyDocument() const = 0;
  virtual void SetDefaultTitle(CDocument* doc);

  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
  VZ_DECLARE_DYNAMIC(CSingleDocTemplate)

 public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;

  // New (null path) or open. An existing document is kept: it is asked to save, then emptied and
  // filled again; its frame and views stay. Null when the document refuses or the open fails.
  CDocument* OpenDocumentFile(const wchar_t* path, BOOL addToMRU = TRUE, BOOL makeVisible = TRUE) override;
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  CDocument* GetOnlyDocument() const override { return m_pOnlyDoc; }

  CDocument* m_pOnlyDoc = nullptr;
};
