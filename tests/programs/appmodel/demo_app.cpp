// Start-up, the unattended print job and shut-down of the demonstration application.
#include "tests/programs/appmodel/demo_app.h"

#include "platform/mfc/doc_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"
#include "tests/programs/appmodel/demo_doc.h"
#include "tests/programs/appmodel/demo_frame.h"
#include "tests/programs/appmodel/demo_ids.h"
#include "tests/programs/appmodel/demo_views.h"

namespace demo {

// Reads the command line, then either prints one document without a user or brings up the main
// window. InitInstance drives it: the switches gathered by ParseParam make it stop at once, hand
// over to RunPrintJob and quit, or go on to the base class's shell command. The document template
// is added ahead of both paths, because documents are opened through it.
BOOL CDemoCommandLine::IsSwitchName(const wchar_t* name) const {
  return text::EqualsNoCase(name, L"print") || text::EqualsNoCase(name, L"failstart");
}

// Switches are handled here and do not reach the base class. The first plain argument after the
// print switch becomes the PDF path, and later ones go to the base as the file to open: "/print
// out.pdf in.demo" prints in.demo to out.pdf. Another switch in between ends the wait, since the
// flag is assigned afresh for each switch.
void CDemoCommandLine::ParseParam(const wchar_t* param, BOOL flag, BOOL last) {
  if (flag) {
    m_bWaitingForPdf = text::EqualsNoCase(param, L"print");
    m_bPrint |= m_bWaitingForPdf;
    m_bFailStart |= text::EqualsNoCase(param, L"failstart");
    return;
  }
  if (m_bWaitingForPdf) {
    m_strPrintPath = param;
    m_bWaitingForPdf = false;
    return;
  }
  CCommandLineInfo::ParseParam(param, flag, last);
}

const CMessageMap* CDemoApp::GetThisMessageMap() {
  static const CMessageMap map{CWinApp::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_ROUTE_APP, &CDemoApp::OnRouteApp),
                               }};
  return &map;
}

CDemoApp::CDemoApp() : CWinApp(L"Appmodel Demo") { RegisterResources(); }

BOOL CDemoApp::InitInstance() {
  CDemoCommandLine commands;
  ParseCommandLine(commands);
  if (commands.m_bFailStart) return FALSE;
  // Set before a document is opened, because a failed open already raises a message box in
  // CDemoDoc::OnOpenDocument.
  if (commands.m_bPrint) EnableUnattended();
  LoadStdProfileSettings(6);
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoFrame),
                                        RUNTIME_CLASS(CDemoListView)));
  if (commands.m_bPrint) {
    // The job's own outcome is the exit code; the program ends afterwards either way.
    AfxPostQuitMessage(RunPrintJob(commands) ? 0 : 3);
    return FALSE;
  }
  if (!ProcessShellCommand(commands)) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  return TRUE;
}

bool CDemoApp::RunPrintJob(const CDemoCommandLine& commands) {
  if (commands.m_strPrintPath.IsEmpty() || commands.m_strFileName.IsEmpty()) return false;
  CDocument* doc = OpenDocumentFile(commands.m_strFileName);
  if (!doc) return false;
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  // A missing main window, one that is not a frame and a frame without an active view all end in
  // the null check below.
  CView* view = frame ? frame->GetActiveView() : nullptr;
  if (!view) return false;
  CPrintInfo info;
  info.m_pPD->m_strOutputPath = commands.m_strPrintPath;
  if (!view->PrintJob(info)) return false;
  AfxMessageBox(L"The document was printed.", MB_OK | MB_ICONINFORMATION);
  return true;
}

int CDemoApp::ExitInstance() {
  ++m_nExitInstanceCalls;
  return CWinApp::ExitInstance();
}

void CDemoApp::OnRouteApp() { RouteLog().push_back("app:route"); }

}  // namespace demo
