// The document templates and the file commands over them.
#include "platform/mfc/doc_manager.h"

#include <wx/filedlg.h>

#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/encoding.h"

// Holds a list of document templates, which it deletes at the end, and runs the file commands over
// it. New goes straight to the first template, while Open asks for a name and hands it to the
// application object. Saving and closing walk the list through each template's only document.
CDocManager::~CDocManager() {
  for (CDocTemplate* t : m_templateList) delete t;
}

void CDocManager::AddDocTemplate(CDocTemplate* docTemplate) {
  // The list takes ownership here, so a template is added once and not deleted elsewhere.
  if (docTemplate) m_templateList.push_back(docTemplate);
}

void CDocManager::OnFileNew() {
  // A null path asks the template for a new, empty document.
  if (!m_templateList.empty()) m_templateList.front()->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
  CString name;
  if (!DoPromptFileName(name, 0, 0, TRUE, nullptr)) return;
  if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(name);
}

CDocument* CDocManager::OpenDocumentFile(const wchar_t* path) {
  return m_templateList.empty() ? nullptr : m_templateList.front()->OpenDocumentFile(path);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL open, CDocTemplate* docTemplate) {
  CWinApp* app = AfxGetApp();
  // With no application object, or in an unattended run, this answers as if the user had
  // cancelled, so no dialog blocks.
  if (!app || app->IsUnattended()) return FALSE;
  CDocTemplate* source = docTemplate ? docTemplate : (m_templateList.empty() ? nullptr : m_templateList.front());
  CString filter, ext;
  wxString wildcard = "*";
  // Both strings are needed, or the wildcard stays "*". A filter name "Text (*.txt)" with the
  // extension ".txt" gives "Text (*.txt)|*.txt".
  if (source && source->GetDocString(filter, CDocTemplate::filterName) &&
      source->GetDocString(ext, CDocTemplate::filterExt)) {
    wildcard = wxString::FromUTF8(text::ToUtf8(filter.str())) + "|*" + wxString::FromUTF8(text::ToUtf8(ext.str()));
  }
  CWnd* owner = AfxGetMainWnd();
  wxFileDialog dialog(owner ? owner->GetWx() : nullptr, open ? "Open" : "Save As", "",
                      wxString::FromUTF8(text::ToUtf8(fileName.str())), wildcard,
                      open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // On cancel the caller's fileName is left as it was.
  if (dialog.ShowModal() != wxID_OK) return FALSE;
  fileName = CString(text::FromUtf8(dialog.GetPath().utf8_string()));
  return TRUE;
}

BOOL CDocManager::SaveAllModified() {
  for (CDocTemplate* t : m_templateList) {
    // The first refusal ends the walk; documents before it may already have been saved.
    if (CDocument* doc = t->GetOnlyDocument(); doc && !doc->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL) {
  for (CDocTemplate* t : m_templateList) {
    if (CDocument* doc = t->GetOnlyDocument()) doc->OnCloseDocument();
  }
}
