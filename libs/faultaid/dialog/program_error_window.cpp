// CProgramErrorDlg: texts and visibility from the model, its choices and countdown, and the icon.
#include "libs/faultaid/dialog/program_error_window.h"

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/ui/message_box.h"

namespace {

// The dialog's texts are read back from the template into buffers of this many characters.
constexpr int kTemplateTextChars = 512;

// Connects the dialog's controls to a model that supplies the texts and decides when the dialog is
// over. On opening, the template's texts are read back, cut to 511 characters here, passed through
// the model and set again. Button presses and timer ticks then go to the model, and the dialog
// closes with the model's result once it reports being done. The error icon is drawn by the paint
// handler in a place measured at opening.
CString ControlText(const CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text.Left(kTemplateTextChars - 1);
}

}  // namespace

const CMessageMap* CProgramErrorDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDC_VIEW_FILE, &CProgramErrorDlg::OnViewFile),
                                msgmap::Command(IDC_RESTART, &CProgramErrorDlg::OnRestart),
                                msgmap::Timer(&CProgramErrorDlg::OnTimerMessage),
                                msgmap::Paint(&CProgramErrorDlg::OnPaintMessage)}};
  return &map;
}

// Without a clock from the caller, the dialog itself serves as the model's clock.
CProgramErrorDlg::CProgramErrorDlg(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption,
                                   int countdown, const wchar_t* restartProgram, const wchar_t* restartCommandLine,
                                   faultaid::CountdownClock* clock)
    : CDialog(IDD_PROGRAM_ERROR),
      m_model(programName, logPath, caption, countdown, restartProgram, restartCommandLine, clock ? *clock : *this) {}

BOOL CProgramErrorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The pattern is read from the control before the finished text replaces it, so this works only
  // once per dialog.
  SetDlgItemText(IDC_MESSAGE_TEXT, m_model.MessageText(ControlText(*this, IDC_MESSAGE_TEXT)).GetString());
  SetDlgItemText(IDC_LOG_TEXT, m_model.LogText(ControlText(*this, IDC_LOG_TEXT)).GetString());
  SetWindowText(m_model.Caption().GetString());
  // The countdown text and the Restart button appear together or not at all.
  const int show = m_model.CountingDown() ? SW_SHOW : SW_HIDE;
  GetDlgItem(IDC_COUNTDOWN_TEXT)->ShowWindow(show);
  GetDlgItem(IDC_RESTART)->ShowWindow(show);
  // The icon's place in the template is painted by the dialog itself.
  if (CWnd* icon = GetDlgItem(-1)) {
    icon->GetWindowRect(&m_iconPlace);
    CPoint topLeft(m_iconPlace.left, m_iconPlace.top);
    ScreenToClient(&topLeft);
    // The new rectangle is computed in full before it is assigned, so Width and Height still come
    // from the screen rectangle. Only the corner changes to client coordinates, which painting
    // needs.
    m_iconPlace = CRect(topLeft.x, topLeft.y, topLeft.x + m_iconPlace.Width(), topLeft.y + m_iconPlace.Height());
    icon->ShowWindow(SW_HIDE);
  }
  // Started last, when the controls already have their texts and visibility.
  m_model.Start();
  return TRUE;
}

// Replaces the base class's closing, so that Exit also goes through the model and returns its
// result.
void CProgramErrorDlg::OnOK() { Choose(IDOK); }

void CProgramErrorDlg::Choose(int id) {
  m_model.OnCommand(id);
  if (m_model.Done()) EndDialog(m_model.Result());
}

void CProgramErrorDlg::OnTimerMessage(UINT_PTR id) {
  if (id != faultaid::kCountdownTimer) return;
  m_model.OnTimer();
  // A tick that finishes the countdown closes the dialog and leaves the text as it was.
  if (m_model.Done()) {
    EndDialog(m_model.Result());
    return;
  }
  SetDlgItemText(IDC_COUNTDOWN_TEXT, m_model.CountdownText().GetString());
}

void CProgramErrorDlg::OnPaintMessage() {
  // Made before the early return because its construction and destruction validate the window;
  // without that, paint messages would keep coming.
  CPaintDC dc(this);
  if (m_iconPlace.IsRectEmpty()) return;
  // A red disc with a white cross: the mark of an error.
  const int side = m_iconPlace.Width() < m_iconPlace.Height() ? m_iconPlace.Width() : m_iconPlace.Height();
  const CRect disc(m_iconPlace.left, m_iconPlace.top, m_iconPlace.left + side, m_iconPlace.top + side);
  CBrush red(RGB(200, 30, 30));
  CPen rim(PS_SOLID, 1, RGB(140, 0, 0));
  CBrush* oldBrush = dc.SelectObject(&red);
  CPen* oldPen = dc.SelectObject(&rim);
  dc.Ellipse(&disc);
  // An eighth of the side but at least 2 pixels: a side of 32 gives 4, and a side of 15 gives 1,
  // raised to 2.
  CPen cross(PS_SOLID, side / 8 > 1 ? side / 8 : 2, RGB(255, 255, 255));
  dc.SelectObject(&cross);
  // For a side of 20 the inset is 6, so the strokes run from 6 to 14 within the disc.
  const int inset = side * 3 / 10;
  dc.MoveTo(disc.left + inset, disc.top + inset);
  dc.LineTo(disc.right - inset, disc.bottom - inset);
  dc.MoveTo(disc.right - inset, disc.top + inset);
  dc.LineTo(disc.left + inset, disc.bottom - inset);
  // This puts back the pen from before the rim, which also releases the cross. Pens and brush are
  // destroyed before dc, so they must not still be selected then.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}
