// The control's document template: its child frame and its opening of the shown file.
#include "presentation/active_x_doc_template.h"

#include <filesystem>

#include "platform/io/native_path.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"

VZ_IMPLEMENT_DYNAMIC(CActiveXDocTemplate, CSingleDocTemplate)

namespace {

// Whether the path names something that can be opened as a file: it exists and is no folder.
bool IsOpenableFile(const wchar_t* path) {
  std::error_code error;
  const auto status = std::filesystem::status(io::NativePath(path), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

CActiveXDocTemplate::CActiveXDocTemplate(const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                                         const CRuntimeClass* viewClass)
    : CSingleDocTemplate(kResourceId, docClass, frameClass, viewClass) {}

CFrameWnd* CActiveXDocTemplate::CreateFrameInParent(CWnd* parent) {
  m_pParentWnd = parent;
  m_pFrame = nullptr;
  if (!OpenDocumentFile(nullptr, TRUE) || !m_pFrame) return nullptr;
  m_pFrame->ShowWindow(SW_SHOWNORMAL);
  return m_pFrame;
}

CFrameWnd* CActiveXDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
  CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  auto* frame = dynamic_cast<CFrameWnd*>(object);
  if (!frame) {
    delete object;
    return nullptr;
  }
  CCreateContext context;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  // The frame takes its size from the control as soon as the control is sized.
  if (!frame->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), m_pParentWnd, 0, &context)) {
    // A frame whose creation message failed went with its window; one that never had one did not.
    if (!frame->m_hWnd) delete frame;
    return nullptr;
  }
  m_pFrame = frame;
  return frame;
}

CDocument* CActiveXDocTemplate::OpenDocumentFile(const wchar_t* path, BOOL verify, BOOL makeVisible) {
  m_strDocumentFile = path ? path : L"";
  if (verify && path && !IsOpenableFile(path)) path = nullptr;
  // The single document's reopening works in the main window's frame: here the frame of this template,
  // whichever control of the process was shown last.
  CWinApp* app = AfxGetApp();
  CWnd* previousMain = app ? app->m_pMainWnd : nullptr;
  if (app) app->m_pMainWnd = m_pFrame;
  // The control's documents never join the main program's recent files.
  CDocument* doc = CSingleDocTemplate::OpenDocumentFile(path, FALSE, makeVisible);
  if (app) app->m_pMainWnd = previousMain;
  // A first opening that failed took its new frame with it.
  if (!doc && !m_pOnlyDoc) m_pFrame = nullptr;
  return doc;
}
