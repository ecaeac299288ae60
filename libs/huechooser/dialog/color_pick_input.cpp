// CColorPickDlg's input: presses on the field, swatches and lightness bar, dragging the marker, and
// typed values.
#include <algorithm>

#include "libs/huechooser/dialog/color_pick_dlg.h"
#include "libs/huechooser/dialog/picker_geometry.h"

using namespace huechooser;

// Turns presses, drags and typed numbers into the chosen colour. A field press or a typed value
// sets the base colour m_fieldColour, while the lightness bar derives m_current from that base and
// a height, leaving the base alone. Each of these paths brings the six values up to date and
// writes them through MoveValuesIntoEdits, whose flag keeps the resulting change notifications
// from re-entering the edit handlers.
void CColorPickDlg::RepaintEditor() {
  Repaint(m_preview);
  Repaint(m_field);
  Repaint(m_bar);
  UpdateWindow();
  Repaint(m_markerStrip);
}

void CColorPickDlg::Press(CPoint p, bool left) {
  if (m_field.PtInRect(p)) {
    m_fieldColour = FieldColour(m_field, p.x - m_field.left, p.y - m_field.top);
    m_current = BarColour(m_field, m_bar, m_fieldColour, m_nMarkerY);
    ValuesFromColour(m_current);
    if (!m_bTracking) CrossFromColour(m_fieldColour);
    Repaint(m_preview);
    Repaint(m_field);
    Repaint(m_bar);
    Repaint(m_markerStrip);
    MoveValuesIntoEdits();
  }
  const int swatches = m_bShowCustom ? kSwatchCount : kThemeColourCount;
  for (int i = 0; i < swatches; ++i) {
    if (m_swatches[i].PtInRect(p)) {
      SelectSwatch(i);
      break;
    }
  }
  CRect grip = m_markerStrip;
  grip.DeflateRect(0, 4);
  const bool onGrip = grip.PtInRect(p) && p.y >= m_bar.top && p.y <= m_bar.bottom;
  if (m_bar.PtInRect(p) || onGrip) {
    m_nMarkerY = p.y;
    m_bTracking = true;
    Repaint(m_markerStrip);
  }
  if (!m_bTracking) return;
  SetFromBar(p.y);
  // Capture keeps the moves and the release coming to this dialog when the pointer leaves it in
  // mid-drag.
  SetCapture();
  if (left) Repaint(m_markerStrip);
}

void CColorPickDlg::OnMouseMove(UINT, CPoint p) {
  if (!m_bTracking) return;
  // With a bar from 20 to 200, a pointer dragged to 250 leaves the marker at 200.
  m_nMarkerY = std::clamp(static_cast<int>(p.y), static_cast<int>(m_bar.top), static_cast<int>(m_bar.bottom));
  SetFromBar(m_nMarkerY);
  Repaint(m_markerStrip);
}

void CColorPickDlg::OnButtonUp(UINT, CPoint p) {
  if (m_bTracking) {
    m_bTracking = false;
    SetFromBar(p.y);
  }
  ReleaseCapture();
}

// Works from m_fieldColour and not from the last m_current, so the result depends on y and not on
// the path of the drag.
void CColorPickDlg::SetFromBar(int y) {
  m_current = BarColour(m_field, m_bar, m_fieldColour, y);
  ValuesFromColour(m_current);
  Repaint(m_preview);
  MoveValuesIntoEdits();
}

void CColorPickDlg::OnChannelChanged() {
  if (!ActsOnEdits()) return;
  UpdateData(TRUE);  // held to 0..255 as it is read
  m_fieldColour = RGB(static_cast<BYTE>(m_red), static_cast<BYTE>(m_green), static_cast<BYTE>(m_blue));
  m_nMarkerY = MarkerY(m_bar, m_fieldColour);
  m_current = m_fieldColour;
  if (!m_bTracking) CrossFromColour(m_fieldColour);
  ValuesFromColour(m_current);
  MoveValuesIntoEdits();
  RepaintEditor();
}

// The typed hue, saturation and lightness stay as typed; the channels follow them.
void CColorPickDlg::OnHlsChanged() {
  if (!ActsOnEdits()) return;
  UpdateData(TRUE);  // held to 0..240 as it is read
  m_fieldColour = ColourOfFloatHls(m_hue / 240.0f, m_lightness / 240.0f, m_saturation / 240.0f);
  m_nMarkerY = MarkerY(m_bar, m_fieldColour);
  m_current = m_fieldColour;
  // ValuesFromColour is not used here, because its cut to whole numbers could change the hue,
  // saturation or lightness just typed.
  m_red = GetRValue(m_current);
  m_green = GetGValue(m_current);
  m_blue = GetBValue(m_current);
  if (!m_bTracking) CrossFromColour(m_fieldColour);
  MoveValuesIntoEdits();
  RepaintEditor();
}
