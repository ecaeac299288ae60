// The document's life: new, open, save, close and the views it tells about changes.
#include "platform/mfc/document.h"

#include <algorithm>

#include "platform/mfc/doc_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

// Runs a document from new or open through save to close, and keeps the list of views attached to
// it. Views and document point at each other, and both AddView and RemoveView change the two sides
// together. m_bAutoDelete decides whether losing the last view also closes and deletes the
// document, so code that takes views away while still using the document switches it off first.
VZ_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

const CMessageMap* CDocument::GetThisMessageMap() {
  static const CMessageMap map{CCmdTarget::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_FILE_SAVE, &CDocument::OnFileSave),
                                   msgmap::Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
                                   msgmap::Command(ID_FILE_CLOSE, &CDocument::OnFileClose),
                               }};
  return &map;
}

CDocument::~CDocument() {
  // Views may outlive the document, so their pointers are cleared rather than left dangling.
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const wchar_t* title) {
  m_strTitle = title;
  for (CView* view : m_viewList) {
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
  }
}

void CDocument::SetPathName(const wchar_t* path, BOOL addToMRU) {
  m_strPathName = path;
  const int slash = m_strPathName.ReverseFind(L'/');
  // Only a forward slash separates folders: "/docs/notes.txt" has its last one at 5, so the title
  // is "notes.txt". Without a slash the whole path is the title.
  SetTitle(slash >= 0 ? m_strPathName.Mid(slash + 1) : m_strPathName);
  if (addToMRU) {
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const wchar_t*) {
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

// The base writes nothing and only clears the modified flag; an override has to do the writing.
BOOL CDocument::OnSaveDocument(const wchar_t*) {
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Closing the frames destroys their views; the document goes last.
  const BOOL autoDelete = m_bAutoDelete;
  // Otherwise RemoveView would call back into this method on the last view and delete the document
  // in the middle of the loop.
  m_bAutoDelete = FALSE;
  // The list is read afresh each round, since destroying one frame can remove several views. A
  // view without a live frame is detached directly so that the loop still ends.
  while (!m_viewList.empty()) {
    CView* view = m_viewList.front();
    CFrameWnd* frame = view->GetParentFrame();
    if (frame && frame->m_hWnd) {
      frame->DestroyWindow();
    } else {
      RemoveView(view);
    }
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  // Nothing may touch the object after this, here or in a caller, unless auto-delete was off.
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  const int slash = name.ReverseFind(L'/');
  if (slash >= 0) name = name.Mid(slash + 1);
  CString prompt;
  prompt.Format(L"Save changes to %ls?", name.GetString());
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    // A failed save, or a cancelled name prompt, answers FALSE and so stops the caller as Cancel
    // does.
    case IDYES: return DoFileSave();
    default: return TRUE;
  }
}

BOOL CDocument::DoSave(const wchar_t* path, BOOL replace) {
  CString name = path ? CString(path) : CString();
  // An empty path prompts just like a null one, proposing the current path or, without one, the
  // title.
  if (name.IsEmpty()) {
    name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CWinApp* app = AfxGetApp();
    if (!app || !app->DoPromptFileName(name, 0, 0, FALSE, m_pDocTemplate)) return FALSE;
  }
  // On failure the document keeps its old path and title.
  if (!OnSaveDocument(name)) return FALSE;
  if (replace) SetPathName(name);
  return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString()); }

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose() {
  if (SaveModified()) OnCloseDocument();
}

void CDocument::AddView(CView* view) {
  // A view is listed once at most, so a single RemoveView detaches it fully.
  if (!view || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) return;
  m_viewList.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), view);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  view->m_pDocument = nullptr;
  // Comes last because it may delete the document. The list is already empty, so OnCloseDocument
  // skips its loop.
  if (m_viewList.empty() && m_bAutoDelete) OnCloseDocument();
}

// Positions are indexes plus one, so that null ends the walk.
POSITION CDocument::GetFirstViewPosition() const {
  return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

// With two views the walk starts at 1, returns view 0 and moves to 2, then returns view 1 and sets
// null. A position beyond the list, as after removals, gives null and ends the walk.
CView* CDocument::GetNextView(POSITION& position) const {
  const auto index = reinterpret_cast<uintptr_t>(position) - 1;
  if (!position || index >= m_viewList.size()) {
    position = nullptr;
    return nullptr;
  }
  position = index + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
  return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  // A view's OnUpdate may add or remove views; walk a copy.
  const std::vector<CView*> views = m_viewList;
  for (CView* view : views) {
    // A null sender matches no view, so all are told.
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}
