// The colours dialog: a row per entry of the caller's table (a group label where a group starts, the
// entry's button, its swatch), the colour choice behind each button, and the table put back unless OK.
#include "app/dialogs/colors_dialog.h"

#include "app/dialogs/dialog_rows.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/ui/color_dialog.h"

// Builds rows of colour buttons at run time and edits the caller's table in place. OnInitDialog
// saves a copy of the entries and creates the controls, OnCommand turns a button's id back into an
// entry and stores the chosen colour, and OnPaint draws the swatches from the table. OnDestroy
// puts the saved colours back unless OnOK has set the confirmed flag. The caller sets the pointers
// and counts before the dialog opens and must keep the table alive until the window is destroyed.
ColorsDialogEntry ColorsDialogEntry::FromColor(const CString& name, COLORREF color, int group) {
  return {name, color, 0, group};
}

// The colours are not compared, so two equal ones also count as several; a caller that wants them
// as one must drop repeats first.
ColorsDialogEntry ColorsDialogEntry::FromColors(const CString& name, const std::vector<COLORREF>& colors, int group) {
  if (colors.size() < 2) return FromColor(name, colors.empty() ? 0 : colors.front(), group);
  return {name, kSeveralColors, 1, group};
}

const CMessageMap* CColorsDialog::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CColorsDialog::OnPaint),
                                   msgmap::Destroy(&CColorsDialog::OnDestroy),
                               }};
  return &map;
}

CColorsDialog::CColorsDialog(CWnd* parent) : CDialog(IDD_COLORS, parent) {}

BOOL CColorsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bConfirmed = false;
  if (!m_pEntries || m_nEntries == 0) return TRUE;
  // Copied before a click can change the table; OnDestroy restores from it.
  m_Opened.assign(m_pEntries, m_pEntries + m_nEntries);
  const CRect ok = dialog_rows::OkButtonClient(*this);
  const int h = ok.Height(), bw = ok.Width();
  const bool grouped = HasGroups();
  // Rows are h + 10 high, with room for two more, and the last term covers the extra gap before
  // later groups. With h 20, 3 entries and 2 groups the height is 30 * 5 + 10 + 10 = 170.
  dialog_rows::SetHeightKeepingButtons(*this, (h + 10) * (m_nEntries + 2) + 10 + (grouped ? 10 * (m_nGroups - 1) : 0));

  CRect window;
  GetWindowRect(&window);
  const int rowLeft = (window.Width() - bw - h - (grouped ? 70 : 10)) / 2;
  // Groups move the buttons right by 50 pixels: a 40-pixel label and a gap of 10.
  const int buttonLeft = rowLeft + (grouped ? 50 : 0);
  const bool hasFont = dialog_rows::CopyOkButtonFont(*this, m_Font) != FALSE;
  int y = 10;
  int previousGroup = -1;
  for (int j = 0; j < m_nEntries; ++j) {
    const int group = m_pEntries[j].group;
    // A label appears where the group changes, so entries of one group must stand together: groups
    // 0, 1, 0 would show the first label twice.
    if (grouped && group >= 0 && group != previousGroup) {
      if (j > 0) y += 10;
      // A group index beyond the names gets its room but no label.
      if (group < m_nGroups) {
        auto label = std::make_unique<CStatic>();
        label->Create(m_pGroupNames[group], WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(rowLeft, y, rowLeft + 40, y + h), this);
        if (hasFont) label->SetFont(&m_Font);
        m_Labels.push_back(std::move(label));
      }
    }
    previousGroup = group;
    auto button = std::make_unique<CButton>();
    button->Create(m_pEntries[j].name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                   CRect(buttonLeft, y, buttonLeft + bw, y + h), this, kFirstButtonId + j);
    if (hasFont) button->SetFont(&m_Font);
    m_Buttons.push_back(std::move(button));
    y += h + 10;
  }
  return TRUE;
}

void CColorsDialog::OnPaint() {
  CPaintDC dc(this);
  if (!m_pEntries) return;
  if (m_Font.m_hObject) dc.SelectObject(&m_Font);
  for (size_t j = 0; j < m_Buttons.size() && j < m_nEntries; ++j) {
    CRect button;
    m_Buttons[j]->GetWindowRect(&button);
    // The button's place comes in screen coordinates, but the swatch is drawn in client ones. It
    // is a square of the button's height, 10 pixels to the right.
    CPoint corner = button.TopLeft();
    ScreenToClient(&corner);
    CRect swatch(corner.x + button.Width() + 10, corner.y, corner.x + button.Width() + 10 + button.Height(),
                 corner.y + button.Height());
    const ColorsDialogEntry& entry = m_pEntries[j];
    if (entry.color != ColorsDialogEntry::kSeveralColors) {
      dc.FillSolidRect(&swatch, entry.color);
    } else if (entry.multiple) {
      dc.SetBkMode(TRANSPARENT);
      dc.DrawText(L"Mult", -1, &swatch, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

BOOL CColorsDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // Button ids run on from kFirstButtonId, so 65003 is entry 2. A BYTE count keeps the highest id
  // at 65255, within the 16 bits of LOWORD. Other commands, OK among them, go to the base class.
  if (!m_pEntries || id < kFirstButtonId || id >= kFirstButtonId + m_nEntries) return CDialog::OnCommand(wParam, lParam);
  ColorsDialogEntry& entry = m_pEntries[id - kFirstButtonId];
  // Several colours are no colour to start from.
  COLORREF color = entry.color == ColorsDialogEntry::kSeveralColors ? 0 : entry.color;
  if (ui::ChooseColor(color, CC_RGBINIT)) {
    // The multiple flag keeps its value, but OnPaint tests the colour first, so the new colour
    // replaces "Mult".
    entry.color = color;
    Invalidate();
  }
  return TRUE;
}

void CColorsDialog::OnOK() {
  // Set before the base class ends the dialog, so that OnDestroy finds it.
  m_bConfirmed = true;
  CDialog::OnOK();
}

void CColorsDialog::OnDestroy() {
  m_Buttons.clear();
  m_Labels.clear();
  // The font goes after the controls that were given it.
  m_Font.DeleteObject();
  // Only OK hands the choices over; the caller's table is as it was however else the dialog ended.
  if (!m_bConfirmed && m_pEntries) {
    for (size_t j = 0; j < m_Opened.size(); ++j) {
      m_pEntries[j].color = m_Opened[j].color;
      m_pEntries[j].multiple = m_Opened[j].multiple;
    }
  }
  m_Opened.clear();
}
