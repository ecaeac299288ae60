// CColorPickDlg's painting: field, swatches, preview, lightness bar, marker and crosshair, all in GDI.
#include <algorithm>

#include "libs/huechooser/dialog/color_pick_dlg.h"
#include "libs/huechooser/dialog/picker_geometry.h"
#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

using namespace huechooser;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// The sunken frame round a swatch or the preview, over its right and bottom neighbours by one pixel.
void SunkenFrame(CDC& dc, const CRect& place) {
  CRect frame = place;
  frame.right += 1;
  frame.bottom += 1;
  dc.Draw3dRect(&frame, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// A corner outside the field is moved onto its edge: across first, else up or down.
CPoint OntoField(CPoint p, const CRect& field) {
  if (p.x < field.left) p.x = field.left;
  else if (p.x > field.right) p.x = field.right;
  else if (p.y < field.top) p.y = field.top;
  else if (p.y > field.bottom) p.y = field.bottom;
  return p;
}

}  // namespace

void CColorPickDlg::OnPaintMessage() {
  CPaintDC dc(this);
  if (!m_bTracking) {
    PaintField(dc);
    for (int i = 0; i < kThemeColourCount; ++i) PaintSwatch(dc, i, m_theme[i]);
    if (m_bShowCustom)
      for (int i = 0; i < kCustomColourCount; ++i) PaintSwatch(dc, kThemeColourCount + i, m_custom[i]);
  }
  dc.FillSolidRect(&m_preview, m_current);
  SunkenFrame(dc, m_preview);
  PaintBar(dc);
  PaintMarker(dc);
  if (!m_bTracking && (m_cross.x != 0 || m_cross.y != 0)) PaintCross(dc);
}

void CColorPickDlg::PaintField(CDC& dc) {
  const int width = m_field.Width(), height = m_field.Height();
  if (!m_fieldPicture) {
    m_fieldPicture = std::make_shared<gdi::ImageTarget>(width, height);
    CDC picture;
    picture.CreateOnTarget(m_fieldPicture);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ::SetPixel(picture, x, y, FieldColour(m_field, x, y));
  }
  CDC picture;
  picture.CreateOnTarget(m_fieldPicture);
  dc.BitBlt(m_field.left, m_field.top, width, height, &picture, 0, 0, SRCCOPY);
}

void CColorPickDlg::PaintSwatch(CDC& dc, int index, COLORREF colour) {
  const CRect& place = m_swatches[index];
  dc.FillSolidRect(&place, colour);
  SunkenFrame(dc, place);
  if (index != m_nSelected) return;
  CPen dotted(PS_DOT, 1, kBlack);
  CPen* oldPen = dc.SelectObject(&dotted);
  CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(&place);
  dc.SelectObject(oldPen);
  dc.SelectObject(static_cast<CBrush*>(oldBrush));
}

// From the bottom row up, each row in the colour of its lightness.
void CColorPickDlg::PaintBar(CDC& dc) {
  for (int y = m_bar.bottom; y >= m_bar.top; --y)
    dc.FillSolidRect(m_bar.left, y, m_bar.Width(), 1, BarColour(m_field, m_bar, m_fieldColour, y));
}

void CColorPickDlg::PaintMarker(CDC& dc) {
  const POINT corners[] = {{m_bar.right + 5, m_nMarkerY}, {m_bar.right + 11, m_nMarkerY - 6}, {m_bar.right + 11, m_nMarkerY + 6}};
  CPen pen(PS_SOLID, 1, kBlack);
  CBrush brush(kBlack);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Polygon(corners, 3);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// Four bars two pixels thick, leaving the crosshair's centre free.
void CColorPickDlg::PaintCross(CDC& dc) {
  const int cx = m_cross.x, cy = m_cross.y;
  const CPoint bars[][2] = {{{cx + 4, cy - 1}, {cx + 12, cy + 1}},
                            {{cx - 12, cy - 1}, {cx - 4, cy + 1}},
                            {{cx - 1, cy + 4}, {cx + 1, cy + 12}},
                            {{cx - 1, cy - 12}, {cx + 1, cy - 4}}};
  for (const auto& bar : bars) {
    const CPoint from = OntoField(bar[0], m_field), to = OntoField(bar[1], m_field);
    dc.FillSolidRect(CRect(from.x, from.y, to.x, to.y), kBlack);
  }
}
