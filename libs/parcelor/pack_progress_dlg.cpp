// CPackProgressDlg and the status callbacks that drive it.
#include "libs/parcelor/pack_progress_dlg.h"

#include <chrono>

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "core/foundations/local_clock.h"
#include "libs/parcelor/package_names.h"
#include "libs/parcelor/parcelor_module.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace parcelor {
namespace {

// Shows the progress of an engine run and carries a cancel request back to it. PrepareProgress
// creates and resets the dialog; the engine then calls the two status callbacks, which update a
// bar and its text and pump messages from inside the engine's call. A click on Cancel is handled
// during that pumping and only sets m_bCancel, which the callbacks turn into their stop result.
// The caller destroys the window after the run.
constexpr int64_t kShowAfterSeconds = 2;
constexpr const wchar_t* kCanceledText = L"Canceled";

// The engine's call occupies the thread, so waiting messages are handled here; otherwise the
// dialog would neither repaint nor notice Cancel. Idle work repeats until OnIdle reports that none
// is left.
void Pump() {
  AfxPumpWaitingMessages();
  if (CWinApp* app = AfxGetApp())
    for (LONG count = 0; app->OnIdle(count); ++count) {
    }
}

int Status(void* data, const char* text, int position, bool major) {
  auto* dialog = static_cast<CPackProgressDlg*>(data);
  // Without a dialog or window the run simply goes on; this is the normal path when no interface
  // is running.
  if (!dialog || !dialog->m_hWnd) return 0;
  if (dialog->m_bCancel) return 1;
  wxWindow* window = dialog->GetWx();
  window->Freeze();
  if (!dialog->IsWindowVisible() && NowSeconds() - dialog->m_nStartTime >= kShowAfterSeconds)
    dialog->ShowWindow(SW_SHOW);
  (major ? dialog->m_majorBar : dialog->m_minorBar).SetPos(position);
  (major ? dialog->m_strMajor : dialog->m_strMinor) = CString(text::FromUtf8(text ? text : "").c_str());
  // Moves the member texts into the controls; changing the strings alone would show nothing.
  dialog->UpdateData(FALSE);
  // Thawed before pumping, so the changes gathered while frozen can be painted.
  window->Thaw();
  Pump();
  // Read again because Pump may just have run OnCancel; the stop then takes effect in this same
  // callback.
  return dialog->m_bCancel ? 1 : 0;
}

void CentreOverMainWindow(CPackProgressDlg& dialog) {
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->m_hWnd) return;
  CRect outer, own;
  main->GetWindowRect(&outer);
  dialog.GetWindowRect(&own);
  // Half the difference in width is the offset: a main window at 100, 800 wide, puts a 300-wide
  // dialog at 350.
  const int x = outer.left + (outer.Width() - own.Width()) / 2;
  const int y = outer.top + (outer.Height() - own.Height()) / 2;
  dialog.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

const CMessageMap* CPackProgressDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(), {}};
  return &map;
}

CPackProgressDlg::CPackProgressDlg() : CDialog(IDD_PACK_PROGRESS), m_nStartTime(NowSeconds()) {
  m_hResourceModule = ParcelorModule();
}

// Does not call the base handler: the window has to outlive the request, since the engine still
// reports to it until the run ends.
void CPackProgressDlg::OnCancel() {
  m_bCancel = true;
  if (CWnd* button = GetDlgItem(IDCANCEL)) {
    button->SetWindowText(kCanceledText);
    button->EnableWindow(FALSE);
  }
}

// The bars must be bound to their controls before SetPos is used, so the first exchange has to
// come before the first status.
void CPackProgressDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_MINOR_BAR, m_minorBar);
  DDX_Control(dx, IDC_MAJOR_BAR, m_majorBar);
  DDX_Text(dx, IDC_MAJOR_TEXT, m_strMajor);
  DDX_Text(dx, IDC_MINOR_TEXT, m_strMinor);
}

bool InterfaceRunning() { return wxTheApp != nullptr; }

int64_t NowSeconds() {
  using namespace std::chrono;
  // The local date and time are counted as if they were UTC, so the result serves for measuring
  // differences. For example, 1970-01-02 00:01:05 gives 86400 + 65 = 86465.
  const LocalDateTime now = LocalNow();
  const sys_days day = year(static_cast<int>(now.year)) / month(static_cast<unsigned>(now.month)) /
                       std::chrono::day(static_cast<unsigned>(now.day));
  const auto moment = day + hours(now.hour) + minutes(now.minute) + seconds(now.second);
  return duration_cast<seconds>(moment.time_since_epoch()).count();
}

CString ProgressTitle(const wchar_t* packagePath, bool packing) {
  CString title = LoadLibraryText(packing ? IDS_PACKING_TITLE : IDS_UNPACKING_TITLE);
  title += L" [";
  title += FileNameOf(packagePath ? packagePath : L"").c_str();
  title += L" ]";
  return title;
}

bool PrepareProgress(CPackProgressDlg* dialog, const wchar_t* packagePath, bool packing) {
  if (!dialog || !InterfaceRunning()) return false;
  // An existing window is used again; one is created only when there is none.
  if (!dialog->m_hWnd && !dialog->Create(IDD_PACK_PROGRESS)) return false;
  dialog->ShowWindow(SW_HIDE);
  dialog->SetWindowText(ProgressTitle(packagePath, packing));
  dialog->m_bCancel = false;
  dialog->m_strMajor = L"";
  dialog->m_strMinor = L"";
  dialog->UpdateData(FALSE);
  dialog->m_majorBar.SetPos(0);
  dialog->m_minorBar.SetPos(0);
  CentreOverMainWindow(*dialog);
  // Taken last, so the time spent on creating and placing the window does not count towards the
  // two seconds.
  dialog->m_nStartTime = NowSeconds();
  return true;
}

int MajorStatusCallback(const char* text, int position, void* dialog) { return Status(dialog, text, position, true); }
int MinorStatusCallback(const char* text, int position, void* dialog) { return Status(dialog, text, position, false); }

// The state is remembered, so the destructor ends the busy cursor exactly when this constructor
// began it.
EngineRunCursor::EngineRunCursor() : m_bShown(InterfaceRunning()) {
  if (m_bShown) wxBeginBusyCursor();
}

EngineRunCursor::~EngineRunCursor() {
  if (m_bShown) wxEndBusyCursor();
}

}  // namespace parcelor
