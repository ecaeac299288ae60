// HTMLView's browser: the web view it stands on, where it may navigate, its commands and the export.
#include <filesystem>
#include <system_error>

#include <wx/uri.h>
#include <wx/webview.h>

#include "app/mainwnd/chronology_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/io/native_path.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "utility/version_info.h"

VZ_IMPLEMENT_DYNCREATE(HTMLView, CView)

namespace {

constexpr DWORD kWebKitGeneration = 4;

// The browser's own context menu is off; a right-button release in the page is reported to the view,
// which shows its own menu.
constexpr const char* kRightButtonHandler = "vzRightButton";
constexpr const char* kRightButtonScript =
    "document.addEventListener('mouseup', function (e) {"
    "  if (e.button === 2) window.webkit.messageHandlers.vzRightButton.postMessage('up');"
    "}, true);";

// The page's selection as HTML; empty without one. Asked of the page itself, which needs none of the
// toolkit's browser extensions.
constexpr const char* kSelectedHtmlScript =
    "(function () {"
    "  var s = window.getSelection();"
    "  if (!s || s.rangeCount === 0) return '';"
    "  var d = document.createElement('div');"
    "  d.appendChild(s.getRangeAt(0).cloneContents());"
    "  return d.innerHTML;"
    "})()";

std::wstring WideOf(const wxString& text) { return text::FromUtf8(text.utf8_string()); }

// A "file://" address as the path it names (percent escapes decoded); any other address as it is.
CString PathOfAddress(const wxString& address) {
  static const wxString scheme = "file://";
  if (!address.StartsWith(scheme)) return CString(WideOf(address).c_str());
  return CString(WideOf(wxURI::Unescape(address.Mid(scheme.length()))).c_str());
}

wxString AddressOfPath(const CString& path) {
  return "file://" + wxString::FromUTF8(io::NativePath(path.GetString()));
}

bool IsReportExtension(const std::wstring& path) {
  const std::wstring extension = std::filesystem::path(path).extension().wstring();
  return text::EqualsNoCase(extension.c_str(), L".htm") || text::EqualsNoCase(extension.c_str(), L".html");
}

}  // namespace

const CMessageMap* HTMLView::GetThisMessageMap() {
  static const CMessageMap map{CView::GetThisMessageMap(),
                               {
                                   msgmap::Create(&HTMLView::OnCreate),
                                   msgmap::Destroy(&HTMLView::OnDestroy),
                                   msgmap::Size(&HTMLView::OnSize),
                                   msgmap::Mouse(WM_RBUTTONDOWN, &HTMLView::OnRButtonDown),
                                   msgmap::Mouse(WM_RBUTTONUP, &HTMLView::OnRButtonUp),
                                   msgmap::Command(ID_EDIT_COPY, &HTMLView::OnEditCopy),
                                   msgmap::Command(kSelectAllCommand, &HTMLView::OnSelectAll),
                                   msgmap::Command(ID_FILE_PAGE_SETUP, &HTMLView::OnPageSetup),
                                   msgmap::Command(ID_FILE_PRINT_SETUP, &HTMLView::OnPageSetup),
                                   msgmap::Command(ID_FILE_PRINT, &HTMLView::OnFilePrint),
                                   msgmap::Command(ID_FILE_PRINT_DIRECT, &HTMLView::OnFilePrint),
                                   msgmap::Update(ID_EDIT_COPY, &HTMLView::OnUpdateEditCopy),
                                   msgmap::Update(ID_FILE_PRINT, &HTMLView::OnUpdateFilePrint),
                               }};
  return &map;
}

void HTMLView::RegisterBrowserEngine() {
  // The web view stands on WebKit2GTK, whose interface generation is 4.0; the toolkit's engine
  // factories are not up yet when the program asks, so the generation is the one built against.
  SetBrowserEngineVersion(kWebKitGeneration, 0, 0);
}

HTMLView::HTMLView() = default;
HTMLView::~HTMLView() = default;

int HTMLView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  BuildContextMenu();
  return 0;
}

// The browser engine starts with the first report: a session that never shows the chronology never
// starts it.
bool HTMLView::EnsureBrowser() {
  if (m_pBrowser) return true;
  if (!GetWx() || !wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return false;
  m_pBrowser = wxWebView::New(GetWx(), wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, GetWx()->GetClientSize());
  if (!m_pBrowser) return false;
  m_pBrowser->EnableContextMenu(false);
  m_pBrowser->AddScriptMessageHandler(kRightButtonHandler);
  m_pBrowser->AddUserScript(kRightButtonScript);
  m_pBrowser->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &HTMLView::OnScriptMessage, this);
  m_pBrowser->Bind(wxEVT_WEBVIEW_NAVIGATING, &HTMLView::OnNavigating, this);
  return true;
}

void HTMLView::OnDestroy() {
  m_ContextMenu.DestroyMenu();
  // The browser may still report while the toolkit destroys it with the view's window, after this object.
  if (m_pBrowser) {
    m_pBrowser->Unbind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &HTMLView::OnScriptMessage, this);
    m_pBrowser->Unbind(wxEVT_WEBVIEW_NAVIGATING, &HTMLView::OnNavigating, this);
  }
  m_pBrowser = nullptr;
  CView::OnDestroy();
}

void HTMLView::OnSize(UINT, int cx, int cy) {
  if (m_pBrowser) m_pBrowser->SetSize(0, 0, cx, cy);
}

void HTMLView::OnScriptMessage(wxWebViewEvent&) { ShowContextMenu(); }

void HTMLView::OnNavigating(wxWebViewEvent& event) {
  if (!OnBeforeNavigate2(PathOfAddress(event.GetURL()))) event.Veto();
}

void HTMLView::NavigateToReport() {
  if (EnsureBrowser()) m_pBrowser->LoadURL(AddressOfPath(m_ReportPath));
}

bool HTMLView::OnBeforeNavigate2(const CString& address) {
  // The page the browser starts on, before any report.
  if (address == CString(WideOf(wxWebViewDefaultURLStr).c_str())) return true;
  if (!m_ReportPath.IsEmpty() && address == m_ReportPath) return true;
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || m_ReportFolder.IsEmpty()) return false;
  const std::wstring path = address.GetString();
  const std::wstring folder = m_ReportFolder.GetString();
  if (path.compare(0, folder.size(), folder) == 0) doc->OpenLinkedFile(path.substr(folder.size()).c_str());
  return false;
}

bool HTMLView::HasSelectedText() const {
  if (!m_pBrowser) return false;
  wxString html;
  return m_pBrowser->RunScript(kSelectedHtmlScript, &html) && !html.empty();
}

void HTMLView::OnEditCopy() {
  if (m_pBrowser) m_pBrowser->Copy();
}

void HTMLView::OnSelectAll() {
  if (m_pBrowser) m_pBrowser->SelectAll();
}

// The browser's print dialog carries the page set-up too.
void HTMLView::OnPageSetup() { OnFilePrint(); }

void HTMLView::OnFilePrint() {
  if (m_pBrowser) m_pBrowser->Print();
}

void HTMLView::OnUpdateEditCopy(CCmdUI* cmdUI) { cmdUI->Enable(HasSelectedText()); }

void HTMLView::OnUpdateFilePrint(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  cmdUI->Enable(doc && doc->CanPrint());
}

void HTMLView::ExportReport(const wchar_t* target) {
  CWaitCursor wait;
  const std::wstring source = std::wstring(GetTempWorkFolder().GetString()) + L"/report.htm";
  if (!target || !IsReportExtension(target)) return;
  std::error_code error;
  std::filesystem::copy_file(io::NativePath(source), io::NativePath(target), std::filesystem::copy_options::overwrite_existing,
                             error);
  if (!error) return;
  CString message;
  message.Format(LoadStringResource(IDS_PUBLISH_IMAGE_ERROR).GetString(), 0L, L"");
  AfxMessageBox(message.GetString(), MB_OK | MB_ICONERROR);
}
