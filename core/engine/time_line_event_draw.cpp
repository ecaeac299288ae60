// CGEVENT drawn: its node (around an arrow's caption), the overhang triangles, the caption and the icon.
#include "core/devices/convert_pix.h"
#include "core/devices/drawing_primitives.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/engine/time_line_event.h"
#include "platform/gdi/dc.h"

// Paints the event in two passes: the node with its overhang triangles, then the caption and the
// icon over them. Rectangles are kept in inches, so the clip zone and the triangles are converted
// to pixels and shifted back by origin's corner before use. The node pass runs between
// ClipTextZone and UnClipTextZone, which keeps an arrow off its own caption; the clip is gone
// again before the caption is drawn.
void CGEVENT::DrawAll(CRect* origin, CDC* dc) {
  DrawNode(origin, dc);
  DrawTxt(origin, dc);
}

void CGEVENT::DrawNode(CRect* origin, CDC* dc) {
  ClipTextZone(origin, dc);
  m_Node.Draw(dc, origin, origin, m_Caption.LineCount());
  DrawTris(origin, dc);
  UnClipTextZone(dc);
}

void CGEVENT::DrawTxt(CRect* origin, CDC* dc) {
  m_Caption.Draw(dc, origin, origin);
  GetIcon().Draw(dc, origin, origin);
}

bool CGEVENT::ClipsCaption() const {
  const NODE_TYPE* type = m_Node.GetNodeType();
  if (!type || (*type != NODE_ARROW && *type != NODE_DOUBLE_ARROW)) return false;
  const CTRect<double>& caption = m_Caption;
  return m_Node.left < caption.right && caption.left < m_Node.right && m_Node.top < caption.bottom &&
         caption.top < m_Node.bottom;
}

void CGEVENT::ClipTextZone(CRect* origin, CDC* dc) {
  if (!ClipsCaption()) return;
  CRect text = ConvertPix::InchToPix(m_Caption.GetTextRect(), dc);
  text.OffsetRect(-origin->left, -origin->top);
  Gdiplus::GraphicsPath path;
  CGdiPlus::BuildRectanglePath(path, text);
  CGdiPlus::SelectClippingRegion(dc, &path, 4);
}

void CGEVENT::UnClipTextZone(CDC* dc) {
  // The condition is tested afresh, not remembered, so node and caption must not move or change
  // type between the two calls, or selecting and restoring no longer pair up.
  if (ClipsCaption()) CGdiPlus::RestoreClippingRegion(dc);
}

void CGEVENT::DrawTris(CRect* origin, CDC* dc) const {
  const bool right = GetOverRight(nullptr, nullptr), left = GetOverLeft(nullptr, nullptr);
  if (!right && !left) return;
  const int saved = dc->SaveDC();
  CPen pen(PS_SOLID, 1, kTriangleColor);
  CBrush brush(kTriangleColor);
  dc->SelectObject(&pen);
  dc->SelectObject(&brush);
  const auto draw = [&](const CTRect<double>& rect) {
    CRect pixels = ConvertPix::InchToPix(rect, dc);
    pixels.OffsetRect(-origin->left, -origin->top);
    DrawTriangle(CPoint(pixels.left, pixels.top), CPoint(pixels.left, pixels.bottom),
                 CPoint(pixels.right, pixels.top + (pixels.bottom - pixels.top) / 2), dc);
  };
  if (right) draw(GetTriRectRight());
  // Flipped because draw puts the tip at the right edge; this way it points away from the node.
  if (left) draw(GetTriRectLeft().FlipHorizontally());
  dc->RestoreDC(saved);
}
