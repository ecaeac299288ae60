// Making document windows from their template, and the single document's reuse.
#include "platform/mfc/doc_template.h"

#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"

// Builds a document, its frame and its views from runtime classes, and opens or renews the
// document in them. The single-document template remembers its one document through AddDocument
// and RemoveDocument; while that pointer is set, OpenDocumentFile refills the same document,
// otherwise it makes a document and frame first. Document and template point at each other, so
// whichever is destroyed first clears the other's pointer.
VZ_IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
VZ_IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {
  LoadStringResource(m_strDocStrings, resourceId);
}

// Skips one newline per index and takes the text up to the next. In "Main\nNote\n\nText", index 3
// starts at character 11 and gives "Text"; index 2 is empty and index 5 is past the end, so both
// answer FALSE with an empty text.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
  const std::wstring& all = m_strDocStrings.str();
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = all.find(L'\n', start);
    if (start == std::wstring::npos) {
      text.Empty();
      return FALSE;
    }
    ++start;
  }
  const size_t end = all.find(L'\n', start);
  text = CString(all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
  return !text.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) { doc->m_pDocTemplate = this; }
void CDocTemplate::RemoveDocument(CDocument* doc) { doc->m_pDocTemplate = nullptr; }

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString title;
  if (!GetDocString(title, docName)) title = L"Untitled";
  doc->SetTitle(title);
}

CDocument* CDocTemplate::CreateNewDocument() {
  CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
  // An object of the wrong class casts to null, and so does a missing one; deleting the null
  // object is then harmless.
  auto* doc = dynamic_cast<CDocument*>(object);
  if (!doc) {
    delete object;
    return nullptr;
  }
  // The call is virtual, so a single-document template also records the document as its only one.
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  auto* frame = dynamic_cast<CFrameWnd*>(object);
  if (!frame) {
    delete object;
    return nullptr;
  }
  // A frame that fails to load has already deleted itself with its window.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  frame->InitialUpdateFrame(doc, makeVisible);
}

CSingleDocTemplate::~CSingleDocTemplate() {
  // The document outlives the template here, and its destructor would otherwise call
  // RemoveDocument on a destroyed object.
  if (m_pOnlyDoc) m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* doc) {
  CDocTemplate::AddDocument(doc);
  m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  // Another document's removal must not make the template forget the one it holds.
  if (m_pOnlyDoc == doc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const wchar_t* path, BOOL addToMRU, BOOL makeVisible) {
  CDocument* doc = m_pOnlyDoc;
  CFrameWnd* frame = nullptr;
  const bool created = doc == nullptr;
  if (doc) {
    // Asked before anything changes, so a cancel leaves the document and its window untouched.
    if (!doc->SaveModified()) return nullptr;
    if (CWnd* main = AfxGetMainWnd()) frame = dynamic_cast<CFrameWnd*>(main);
  } else {
    doc = CreateNewDocument();
    if (!doc) return nullptr;
    // The frame's views hold the document; while the frame is made, it must not go with a view.
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;
    frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
      // The destructor calls RemoveDocument, which resets m_pOnlyDoc, so the next call starts
      // afresh.
      delete doc;
      return nullptr;
    }
    // The document talks to the main window while it opens.
    CWinApp* app = AfxGetApp();
    if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  }
  const bool opened = path && *path;
  // A null or empty path means a new document, whose default title is set before OnNewDocument
  // runs.
  const BOOL ok = opened ? doc->OnOpenDocument(path) : (SetDefaultTitle(doc), doc->OnNewDocument());
  if (!ok) {
    // A window made for this call goes again; a reused document stays as its failed open left it.
    if (created && frame) {
      CWinApp* app = AfxGetApp();
      // Cleared before the window goes, so that the application does not keep a pointer to a
      // destroyed frame.
      if (app && app->m_pMainWnd == frame) app->m_pMainWnd = nullptr;
      frame->DestroyWindow();
    }
    return nullptr;
  }
  // The path and title change only after a successful open, so a failed one does not enter the
  // recent files.
  if (opened) doc->SetPathName(path, addToMRU);
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}
