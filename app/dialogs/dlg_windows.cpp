// The window list: the instances' paths measured and listed in path order, OK on a line, and the cancel
// that a loss of activation posts.
#include "app/dialogs/dlg_windows.h"

#include <algorithm>

#include "app/resources/resource_ids.h"
#include "app/shell/instance_window_info.h"
#include "app/shell/yarnlog_app.h"
#include "core/foundations/array.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace {

// Where the instance of that process stands in the sorted list now; -1 when it has ended.
int PositionOfProcess(CYarnlogApp& app, DWORD_PTR pid) {
  ARRAY<InstanceWindowInfo> list;
  app.CollectInstanceWindowsSorted(list);
  for (int i = 0; i < list.Length(); ++i) {
    if (static_cast<DWORD_PTR>(list[i].m_hWnd.pid) == pid) return i;
  }
  return -1;
}

}  // namespace

const CMessageMap* CDlgWindows::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Control(LBN_DBLCLK, IDC_WINDOW_LIST, &CDlgWindows::OnDoubleClick),
                                   msgmap::Message(WM_ACTIVATE, &CDlgWindows::OnActivate),
                               }};
  return &map;
}

CDlgWindows::CDlgWindows(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgWindows::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_WINDOW_LIST, m_List);
}

BOOL CDlgWindows::OnInitDialog() {
  CDialog::OnInitDialog();
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return FALSE;
  ARRAY<InstanceWindowInfo> list;
  app->CollectInstanceWindowsSorted(list);
  if (!AfxGetMainWnd()) return FALSE;
  CClientDC dc(&m_List);
  CFont* previous = dc.SelectObject(m_List.GetFont());
  int widest = 0;
  for (int i = 0; i < list.Length(); ++i) {
    const int line = m_List.AddString(list[i].m_szPath);
    m_List.SetItemData(line, static_cast<DWORD_PTR>(list[i].m_hWnd.pid));
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(CString(list[i].m_szPath)).cx));
    if (list[i].m_hWnd == proc::OwnBusPeer()) m_List.SetCurSel(line);
  }
  dc.SelectObject(previous);
  CRect client;
  m_List.GetClientRect(&client);
  if (widest > client.Width()) m_List.SetHorizontalExtent(widest);
  return TRUE;
}

// Closing is set first: the activation takes the focus away at once, and a cancel posted then would
// reach a dialog that is already ending. The line's process is looked up again, so that an instance
// that started or ended meanwhile cannot shift another one into its place.
void CDlgWindows::OnOK() {
  m_bClosing = TRUE;
  const int line = m_List.GetCurSel();
  CYarnlogApp* app = GetYarnlogApp();
  if (line != LB_ERR && app) {
    const int position = PositionOfProcess(*app, m_List.GetItemData(line));
    if (position >= 0) app->ActivateInstance(position);
  }
  EndDialog(IDOK);
}

LRESULT CDlgWindows::OnActivate(WPARAM state, LPARAM) {
  if (LOWORD(state) == WA_INACTIVE && !m_bClosing) PostMessage(WM_COMMAND, IDCANCEL, 0);
  return 0;
}
