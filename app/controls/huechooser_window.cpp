// The colour palette pop-up: its colours, the choice, the full colour dialog and the kept custom colours.
#include "app/controls/huechooser_window.h"

#include <cwchar>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/color_dialog.h"

// Offers a grid of 8 x 6 cells, the first 40 from a fixed palette and the last 8 from m_custom,
// and reports one chosen colour. Show resets the choice, marks the current colour's cell and runs
// the base pop-up; OnCellChosen or OnButton records the result in m_color and m_bChosen, which
// Show returns. Colours picked in the dialog that no cell holds yet enter the custom row, which
// lasts beyond the object only through SaveCustomColors and LoadCustomColors.
VZ_IMPLEMENT_DYNAMIC(CHuechooserWindow, CPickerWindow)

namespace {

// COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr std::array<COLORREF, CHuechooserWindow::kPaletteColors> kPalette = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333,  //
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,  //
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,  //
    0xFF01FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,  //
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};

constexpr const wchar_t* kCustomSection = L"HUECHOOSERWINDOW CUSTOM COLORS";
constexpr COLORREF kWhite = 0xFFFFFF;

CString CustomKey(int index) {
  CString key;
  key.Format(L"COLOR%ld", static_cast<long>(index));
  return key;
}

}  // namespace

CHuechooserWindow::CHuechooserWindow() : CPickerWindow(kColumns, kRows, 0.125, 0.125, TRUE, L"More Colors...") {
  m_custom.fill(kWhite);
}

COLORREF CHuechooserWindow::GetCellColor(int row, int column) const {
  // Row 5, column 3 is index 43, which is m_custom[3].
  const int index = row * kColumns + column;
  if (index < 0 || index >= kPaletteColors + kCustomColors) return kWhite;
  return index < kPaletteColors ? kPalette[static_cast<size_t>(index)]
                                : m_custom[static_cast<size_t>(index - kPaletteColors)];
}

int CHuechooserWindow::FindCell(COLORREF color) const {
  // Searching backwards lets a custom cell win over a palette cell: white, which is also palette
  // index 39, is found at 47 while the last custom colour is still white.
  for (int index = kPaletteColors + kCustomColors - 1; index >= 0; --index)
    if (GetCellColor(index / kColumns, index % kColumns) == color) return index;
  return -1;
}

BOOL CHuechooserWindow::Show(CWnd* control, COLORREF color) {
  // Without a choice GetColor() gives back the colour passed in, and OnButton opens its dialog on
  // it.
  m_color = color;
  m_bChosen = FALSE;
  const int marked = FindCell(color);
  m_nMarkedRow = marked < 0 ? -1 : marked / kColumns;
  m_nMarkedColumn = marked < 0 ? -1 : marked % kColumns;
  CRect place;
  if (control) control->GetWindowRect(&place);
  CWnd* mainWnd = AfxGetMainWnd();
  CPickerWindow::Show(mainWnd ? mainWnd : control, CPoint(place.left, place.bottom));
  return m_bChosen;
}

void CHuechooserWindow::OnCellChosen(int row, int column) {
  m_color = GetCellColor(row, column);
  m_bChosen = TRUE;
}

void CHuechooserWindow::OnButton() {
  COLORREF color = m_color;
  // The pop-up gives way to the dialog; the choice still ends the pop-up.
  if (GetCapture() == this) ReleaseCapture();
  // A cancelled dialog leaves both the colour and m_bChosen as they were.
  if (!ui::ChooseColor(color, CC_FULLOPEN | CC_RGBINIT)) return;
  m_color = color;
  m_bChosen = TRUE;
  if (FindCell(color) >= 0) return;
  // Moves from the end down so that each colour is copied before it is overwritten; going up would
  // spread m_custom[0] over the whole row. The eighth colour drops out.
  for (size_t i = m_custom.size() - 1; i > 0; --i) m_custom[i] = m_custom[i - 1];
  m_custom[0] = color;
}

void CHuechooserWindow::DrawCell(CDC* dc, int row, int column, const CRect& rect) {
  CBrush brush(GetCellColor(row, column));
  dc->FillRect(&rect, &brush);
}

void CHuechooserWindow::SaveCustomColors(const wchar_t* iniPath) const {
  for (int i = 0; i < kCustomColors; ++i) {
    CString value;
    value.Format(L"%ld", static_cast<long>(m_custom[static_cast<size_t>(i)]));
    WritePrivateProfileStringW(kCustomSection, CustomKey(i), value, iniPath);
  }
}

void CHuechooserWindow::LoadCustomColors(const wchar_t* iniPath) {
  CString fallback;
  // A missing key reads as white, the constructor's value for an unused cell.
  fallback.Format(L"%ld", static_cast<long>(kWhite));
  for (int i = 0; i < kCustomColors; ++i) {
    wchar_t buffer[512] = {};
    GetPrivateProfileStringW(kCustomSection, CustomKey(i), fallback, buffer, 512, iniPath);
    // Decimal, as SaveCustomColors writes it; text that does not start with a number gives 0,
    // which is black.
    m_custom[static_cast<size_t>(i)] = static_cast<COLORREF>(std::wcstol(buffer, nullptr, 10));
  }
}
