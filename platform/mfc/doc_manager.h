// CDocManager: the application's document templates and its File New and File Open commands, with the
// file name prompt that a program may replace.
#pragma once

#include <vector>

#include "platform/mfc/object.h"
#include "platform/win/cstring.h"

class CDocument;
class CDocTemplate;

class CDocManager : public CObject {
 public:
  CDocManager() = default;
  ~CDocManager() override;  // deletes the templates
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  virtual void AddDocTemplate(CDocTemplate* docTemplate);
  virtual void OnFileNew();
  virtual void OnFileOpen();
  virtual CDocument* OpenDocumentFile(const wchar_t* path);
  // The open or save dialog for a document file; FALSE when the user cancels (or nobody is there to ask).
  virtual BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open, CDocTemplate* docTemplate);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL endSession);

  const std::vector<CDocTemplate*>& Templates() const { return m_templateList; }

 protected:
  std::vector<CDocTemplate*> m_templateList;
};
