// CColorPickDlg: initialisation, the edits' exchange, swatch selection, commits, Reset and folding.
#include "libs/huechooser/dialog/color_pick_dlg.h"

#include <algorithm>
#include <cwchar>

#include "libs/huechooser/dialog/picker_geometry.h"
#include "libs/huechooser/dialog/reset_colors_dlg.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"

using namespace huechooser;

namespace {

constexpr int kChannelLimit = 255, kHlsLimit = 240;
// Folds the editor once the window shows: the toolkit gives a window that is not shown yet the size of
// its template when it shows.
constexpr UINT WM_FOLD_EDITOR = WM_USER + 100;
// The part of the client area a swatch change repaints: every swatch and the buttons beside them.
const CRect kSwatchArea(1, 1, 200, 300);

// The edit's text as a decimal number (anything else counts as 0), held to 0..limit.
int HeldNumber(const CWnd& dialog, int id, int limit) {
  return std::clamp(static_cast<int>(dialog.GetDlgItemInt(id, nullptr, TRUE)), 0, limit);
}

// Filling leaves an edit alone while its text already reads as the value, so that what the user is
// typing (such as 300 in a channel held to 255) stays as typed.
void ExchangeHeld(CDataExchange* dx, int id, int& value, int limit, bool initialised) {
  CWnd& dialog = *dx->m_pDlgWnd;
  if (dx->m_bSaveAndValidate) {
    value = HeldNumber(dialog, id, limit);
    return;
  }
  if (initialised && HeldNumber(dialog, id, limit) == value) return;
  wchar_t text[16];
  std::swprintf(text, 16, L"%ld", static_cast<long>(std::clamp(value, 0, limit)));
  dialog.SetDlgItemText(id, text);
}

}  // namespace

const CMessageMap* CColorPickDlg::GetThisMessageMap() {
  static const CMessageMap map{
      CDialog::GetThisMessageMap(),
      {msgmap::Paint(&CColorPickDlg::OnPaintMessage),
       msgmap::Mouse(WM_LBUTTONDOWN, &CColorPickDlg::OnLButtonDown),
       msgmap::Mouse(WM_LBUTTONUP, &CColorPickDlg::OnButtonUp),
       msgmap::Mouse(WM_RBUTTONDOWN, &CColorPickDlg::OnRButtonDown),
       msgmap::Mouse(WM_RBUTTONUP, &CColorPickDlg::OnButtonUp),
       msgmap::Mouse(WM_MOUSEMOVE, &CColorPickDlg::OnMouseMove),
       msgmap::Message(WM_FOLD_EDITOR, &CColorPickDlg::OnFoldMessage),
       msgmap::Command(IDC_UNFOLD, &CColorPickDlg::OnUnfold),
       msgmap::Command(IDC_COMMIT, &CColorPickDlg::OnCommit),
       msgmap::Command(IDC_RESET, &CColorPickDlg::OnReset),
       msgmap::Control(EN_CHANGE, IDC_RED, &CColorPickDlg::OnChannelChanged),
       msgmap::Control(EN_CHANGE, IDC_BLUE, &CColorPickDlg::OnChannelChanged),
       msgmap::Control(EN_CHANGE, IDC_GREEN, &CColorPickDlg::OnChannelChanged),
       msgmap::Control(EN_CHANGE, IDC_HUE, &CColorPickDlg::OnHlsChanged),
       msgmap::Control(EN_CHANGE, IDC_LIGHTNESS, &CColorPickDlg::OnHlsChanged),
       msgmap::Control(EN_CHANGE, IDC_SATURATION, &CColorPickDlg::OnHlsChanged)}};
  return &map;
}

CColorPickDlg::CColorPickDlg() : CDialog(IDD_COLOR_PICK) {}

CColorPickDlg::~CColorPickDlg() = default;

void CColorPickDlg::DoDataExchange(CDataExchange* dx) {
  ExchangeHeld(dx, IDC_GREEN, m_green, kChannelLimit, m_bInitialised);
  ExchangeHeld(dx, IDC_BLUE, m_blue, kChannelLimit, m_bInitialised);
  ExchangeHeld(dx, IDC_RED, m_red, kChannelLimit, m_bInitialised);
  ExchangeHeld(dx, IDC_HUE, m_hue, kHlsLimit, m_bInitialised);
  ExchangeHeld(dx, IDC_SATURATION, m_saturation, kHlsLimit, m_bInitialised);
  ExchangeHeld(dx, IDC_LIGHTNESS, m_lightness, kHlsLimit, m_bInitialised);
}

BOOL CColorPickDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RecordPlaces();
  ChooseSelection();
  if (m_nSelected < kThemeColourCount) m_nNextTheme = m_nSelected;
  else m_nNextCustom = m_nSelected - kThemeColourCount;
  m_fieldColour = m_current;
  ValuesFromColour(m_current);
  CrossFromColour(m_fieldColour);
  m_nMarkerY = MarkerY(m_bar, m_current);
  if (!m_bShowHsv) {
    for (const int id : {IDC_HUE, IDC_SATURATION, IDC_LIGHTNESS, IDC_HUE_TEXT, IDC_SATURATION_TEXT, IDC_LIGHTNESS_TEXT})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  if (!m_bShowCustom) {
    SetDlgItemText(IDC_UNFOLD, L">> Edit Theme Colors");
    SetDlgItemText(IDC_COMMIT, L"<< Edit Theme Colors");
    GetDlgItem(IDC_CUSTOM_TEXT)->ShowWindow(SW_HIDE);
  }
  if (m_bOpenExpanded) GetDlgItem(IDC_UNFOLD)->EnableWindow(FALSE);
  else PostMessage(WM_FOLD_EDITOR);
  MoveValuesIntoEdits();
  m_bInitialised = true;
  return TRUE;
}

void CColorPickDlg::RecordPlaces() {
  const DialogTemplate* dialog = FindDialogResource(m_nIDTemplate);
  auto place = [&](int id) {
    CRect r;
    for (const DialogItemTemplate& item : dialog->items)
      if (item.id == id) r = CRect(item.x, item.y, item.x + item.cx, item.y + item.cy);
    MapDialogRect(&r);
    return r;
  };
  m_field = place(IDC_FIELD);
  m_preview = place(IDC_PREVIEW);
  m_bar = place(IDC_BAR);
  for (int i = 0; i < kSwatchCount; ++i) m_swatches[i] = place(IDC_FIRST_SWATCH + i);
  m_markerStrip = place(IDC_MARKER_STRIP);
  GetWindowRect(&m_window);
}

// The swatch that shows the current colour: a theme colour first, then a custom one; a colour in
// neither list takes a custom slot when the caller asked for it.
void CColorPickDlg::ChooseSelection() {
  const int last = m_bShowCustom ? kSwatchCount - 1 : kThemeColourCount - 1;
  if (m_nSelected < 0 || m_nSelected > last) m_nSelected = 0;
  if (auto hit = std::find(m_theme.begin(), m_theme.end(), m_current); hit != m_theme.end()) {
    m_nSelected = static_cast<int>(hit - m_theme.begin());
    return;
  }
  if (!m_bShowCustom) return;
  if (auto hit = std::find(m_custom.begin(), m_custom.end(), m_current); hit != m_custom.end()) {
    m_nSelected = kThemeColourCount + static_cast<int>(hit - m_custom.begin());
    return;
  }
  if (!m_bAddToCustom) return;
  // The slot after the last change of colour from the end: in a list padded with one colour, the
  // first of the padding.
  int slot = kCustomColourCount - 1;
  for (int k = kCustomColourCount - 1; k >= 1; --k) {
    if (m_custom[k] != m_custom[k - 1]) {
      slot = k;
      break;
    }
  }
  m_custom[slot] = m_current;
  m_nSelected = kThemeColourCount + slot;
}

void CColorPickDlg::ValuesFromColour(COLORREF colour) {
  m_red = GetRValue(colour);
  m_green = GetGValue(colour);
  m_blue = GetBValue(colour);
  const FloatHls hls = FloatHlsOf(colour);
  m_hue = static_cast<int>(240.0f * hls.h);
  m_saturation = static_cast<int>(240.0f * hls.s);
  m_lightness = static_cast<int>(240.0f * hls.l);
}

void CColorPickDlg::CrossFromColour(COLORREF colour) {
  m_cross = CrossOf(m_field, colour);
  Repaint(m_field);
}

void CColorPickDlg::MoveValuesIntoEdits() {
  m_bWritingEdits = true;
  UpdateData(FALSE);
  m_bWritingEdits = false;
}

void CColorPickDlg::SelectSwatch(int index) {
  const COLORREF colour = index < kThemeColourCount ? m_theme[index] : m_custom[index - kThemeColourCount];
  m_fieldColour = m_current = colour;
  m_nMarkerY = MarkerY(m_bar, colour);
  ValuesFromColour(colour);
  if (!m_bTracking) CrossFromColour(colour);
  m_nSelected = index;
  if (index < kThemeColourCount) {
    SetDlgItemText(IDC_COMMIT, L"<< Update Theme Color");
    m_nNextTheme = index;
  } else {
    SetDlgItemText(IDC_COMMIT, L"<< Add to Custom Colors");
    m_nNextCustom = index - kThemeColourCount;
  }
  Repaint(m_preview);
  Repaint(m_bar);
  Repaint(kSwatchArea);
  Repaint(m_field);
  Repaint(m_markerStrip);
  MoveValuesIntoEdits();
}

// The selection stays where it is; only the slot that the next commit writes moves on.
void CColorPickDlg::OnCommit() {
  if (m_nSelected < kThemeColourCount) {
    m_theme[m_nNextTheme] = m_current;
    m_nNextTheme = (m_nNextTheme + 1) % kThemeColourCount;
  } else {
    m_custom[m_nNextCustom] = m_current;
    m_nNextCustom = (m_nNextCustom + 1) % kCustomColourCount;
  }
  Repaint(kSwatchArea);
  GetDlgItem(IDC_UNFOLD)->EnableWindow(TRUE);
  FoldEditor();
}

void CColorPickDlg::OnUnfold() {
  GetDlgItem(IDC_UNFOLD)->EnableWindow(FALSE);
  UnfoldEditor();
}

void CColorPickDlg::OnReset() {
  CResetColorsDlg question(this);
  if (question.DoModal() != IDOK) return;
  if (question.m_nChoice != CResetColorsDlg::kTheme) m_custom = StandardPalette();
  if (question.m_nChoice != CResetColorsDlg::kCustom) m_theme = m_defaultTheme;
  Invalidate();
  SelectSwatch(m_nSelected);
}

// Folded, the window ends where the field begins.
void CColorPickDlg::FoldEditor() {
  CRect now;
  GetWindowRect(&now);
  CPoint fieldLeft(m_field.left, m_field.top);
  ClientToScreen(&fieldLeft);
  MoveWindow(now.left, now.top, fieldLeft.x - now.left, m_window.Height());
}

void CColorPickDlg::UnfoldEditor() {
  CRect now;
  GetWindowRect(&now);
  MoveWindow(now.left, now.top, m_window.Width(), m_window.Height());
}
