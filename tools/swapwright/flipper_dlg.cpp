// The swap's progress window and its template.
#include "tools/swapwright/flipper_dlg.h"

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

// Shows the swap's progress while the swap itself occupies the thread. SetText and SetPosition
// therefore handle waiting messages after each change, or the window would not be redrawn in time.
// Without a window both return at once, so the swap can call them on a machine with no display.
CFlipperWDlg::CFlipperWDlg() : CDialog(IDD_FLIPPER) {}

void CFlipperWDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_FLIPPER_BAR, m_bar); }

void CFlipperWDlg::SetText(const std::string& text) {
  if (!m_hWnd) return;
  SetDlgItemText(IDC_FLIPPER_STEP, text::FromUtf8(text).c_str());
  AfxPumpWaitingMessages();
}

void CFlipperWDlg::SetPosition(int position) {
  if (!m_hWnd) return;
  m_bar.SetPos(position);
  AfxPumpWaitingMessages();
}

void RegisterFlipperTemplate() {
  // The template below names the bar's control class, which has to be registered before a window
  // is created from it.
  RegisterProgressBarClass();
  DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
  dialog.cx = 240;
  dialog.cy = 70;
  dialog.items = {
      {kStaticClass, IDC_FLIPPER_STEP, L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 7, 226, 10},
      {CProgressCtrl::kClassName, IDC_FLIPPER_BAR, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 7, 22, 226, 14},
      {kButtonClass, IDCANCEL, L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 95, 49, 50, 14},
  };
  RegisterDialogResource(IDD_FLIPPER, std::move(dialog));
}
