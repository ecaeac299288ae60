// CEventInfoPopup's picture: the bubble with its tail, the text through an off-screen bitmap, the close
// box, and the window's shape that leaves the key colour out.
#include <algorithm>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "app/mainwnd/event_info_popup.h"
#include "app/mainwnd/event_info_popup_window.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

// Draws the popup into an off-screen picture and hands it to the window as a bitmap. RenderPicture
// first floods the picture with the key colour and draws the bubble on it, then copies the text
// into the hole the bubble left, then puts the close box on top. PresentPicture converts the
// result pixel by pixel, and the window takes its shape from the pixels that differ from the key
// colour. A fill, border or text in exactly that colour would therefore be cut out as a hole.
constexpr int kLinkColor = 40;
constexpr int kTailWidth = 15;

Gdiplus::Color OpaqueOf(COLORREF color) { return Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)); }

// Each channel a tenth darker.
COLORREF Darker(COLORREF color) {
  // Integer division: 255 becomes 230, while values below 10 stay as they are.
  const auto less = [](int v) { return static_cast<BYTE>(v - v / 10); };
  return RGB(less(GetRValue(color)), less(GetGValue(color)), less(GetBValue(color)));
}

// The rounded body and the tail from the tip down (or up) to the body's edge and along it.
void AddBubble(Gdiplus::GraphicsPath& path, const CRect& body, Gdiplus::REAL tipX, Gdiplus::REAL tipY,
               Gdiplus::REAL secondX, Gdiplus::REAL baseY) {
  CGdiPlus::BuildRoundedRectanglePath(path, body, CEventInfoPopup::kCornerRadius);
  // A new figure, so that no line joins the tail to the rounded body.
  path.StartFigure();
  path.AddLine(tipX, baseY, tipX, tipY);
  path.AddLine(tipX, tipY, secondX, baseY);
  path.AddLine(secondX, baseY, tipX, baseY);
}

}  // namespace

void CEventInfoPopup::RenderPicture() {
  if (m_rcWindow.IsRectEmpty() || !m_pWindow) return;
  const int width = m_rcWindow.Width(), height = m_rcWindow.Height();
  m_picture = std::make_shared<gdi::ImageTarget>(width, height, m_keyColor);
  CDC dc;
  dc.CreateOnTarget(m_picture);
  DrawBubble(dc);
  DrawText(dc);
  DrawCloseBox(dc);
  PresentPicture();
}

void CEventInfoPopup::PresentPicture() {
  if (!m_picture || !m_pWindow) return;
  // The loop reads the picture by the window rectangle, so m_rcWindow must still have the size the
  // picture was rendered with.
  const int width = m_rcWindow.Width(), height = m_rcWindow.Height();
  wxImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF pixel = m_picture->Pixel(x, y);
      image.SetRGB(x, y, GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
    }
  }
  m_pWindow->ShowPicture(wxBitmap(image), wxColour(GetRValue(m_keyColor), GetGValue(m_keyColor), GetBValue(m_keyColor)));
}

void CEventInfoPopup::DrawBubble(CDC& dc) {
  const CRect client(0, 0, m_rcWindow.Width(), m_rcWindow.Height());
  // An opaque text output without characters fills the rectangle with the background colour.
  // Whatever the bubble and the text leave uncovered keeps the key colour and falls outside the
  // window's shape.
  const COLORREF previous = dc.SetBkColor(m_keyColor);
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &client, L"", 0, nullptr);
  dc.SetBkColor(previous);

  Gdiplus::Region outsideText(Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(client.Width()),
                                             static_cast<Gdiplus::REAL>(client.Height())));
  const Gdiplus::Region text(Gdiplus::RectF(static_cast<Gdiplus::REAL>(m_rcText.left), static_cast<Gdiplus::REAL>(m_rcText.top),
                                            static_cast<Gdiplus::REAL>(m_rcText.Width()),
                                            static_cast<Gdiplus::REAL>(m_rcText.Height())));
  outsideText.Exclude(&text);
  // The bubble is kept off the text rectangle, which DrawText fills in one copy. The block below
  // ends the Graphics before the clipping of the same DC is restored.
  CGdiPlus::SelectClippingRegion(&dc, &outsideText, RGN_COPY);
  {
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    CRect body(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
    const CPoint anchor(m_ptAnchor.x - m_rcWindow.left, m_ptAnchor.y - m_rcWindow.top);
    // An anchor at or above the body's top edge puts the tail on top; any other anchor puts it at
    // the bottom. The body gives up kTailHeight on that side, and the text top moves with it,
    // which HitTestLink relies on.
    const bool tailOnTop = anchor.y <= body.top;
    Gdiplus::REAL baseY = 0, tipY = 0;
    if (tailOnTop) {
      body.top += kTailHeight;
      baseY = static_cast<Gdiplus::REAL>(body.top + 1);
      m_nTextTop = kTailTextTop;
    } else {
      body.bottom -= kTailHeight;
      // The base lies one pixel inside the body, so that tail and body overlap. In a window 100
      // high the body first ends at 98, and after it is shortened the tip comes out at 98 again.
      baseY = static_cast<Gdiplus::REAL>(body.bottom - 1);
      tipY = static_cast<Gdiplus::REAL>(body.bottom + kTailHeight);
      m_nTextTop = kMargin;
    }
    const auto tipX = static_cast<Gdiplus::REAL>(anchor.x);
    // The tail's second corner leans towards the middle. In a window 200 wide the middle is 99: an
    // anchor at 40 puts the corner at 55, one at 150 puts it at 135.
    const Gdiplus::REAL side = anchor.x <= body.left + (body.right - body.left) / 2 ? 1.0f : -1.0f;
    const Gdiplus::REAL secondX = tipX + side * kTailWidth;
    const Gdiplus::REAL inward = tailOnTop ? 1.0f : -1.0f;

    Gdiplus::GraphicsPath outline;
    AddBubble(outline, body, tipX, tipY, secondX, baseY);
    const Gdiplus::Pen border(OpaqueOf(m_borderColor), 2.0f);
    graphics.DrawPath(&border, &outline);

    CRect inner = body;
    inner.DeflateRect(1, 1);
    Gdiplus::GraphicsPath fill;
    // The tail shrinks along with the body so that the border stays visible around it: with the
    // tail on top, a tip at (40, 0) moves to (41, 2) and the second corner from 55 to 54.
    AddBubble(fill, inner, tipX + side, tipY + 2 * inward, secondX - side, baseY + inward);
    const Gdiplus::SolidBrush brush(OpaqueOf(m_fillColor));
    const Gdiplus::Pen edge(OpaqueOf(m_fillColor), 1.0f);
    graphics.FillPath(&brush, &fill);
    // The edge in the fill colour paints over the border strokes across the tail's base, so the
    // tail opens into the body.
    graphics.DrawPath(&edge, &fill);
  }
  CGdiPlus::RestoreClippingRegion(&dc);
}

void CEventInfoPopup::DrawCloseBox(CDC& dc) {
  if (!m_bPinned) return;
  const COLORREF previousBk = dc.SetBkColor(Darker(m_fillColor));
  CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
  CPen* previousPen = dc.SelectObject(&pen);
  const CPoint previousPosition = dc.GetCurrentPosition();
  const CRect& box = m_rcCloseBox;
  dc.ExtTextOut(box.left, box.top, ETO_OPAQUE, &box, L"", 0, nullptr);
  // One quarter of the width insets both directions, which suits a square box. A box 16 wide at 0
  // gives 4, and strokes between 4 and 11.
  const int q = box.Width() / 4;
  dc.MoveTo(box.left + q, box.top + q);
  dc.LineTo(box.right - q - 1, box.bottom - q - 1);
  dc.MoveTo(box.left + q, box.bottom - q - 1);
  dc.LineTo(box.right - q - 1, box.top + q);
  dc.MoveTo(previousPosition);
  dc.SelectObject(previousPen);
  dc.SetBkColor(previousBk);
}

void CEventInfoPopup::DrawText(CDC& dc) {
  if (m_rcText.IsRectEmpty()) return;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, m_rcText.Width(), m_rcText.Height());
  CBitmap* previousBitmap = memory.SelectObject(&bitmap);
  const HGDIOBJ previousFont = m_hFont ? ::SelectObject(memory.GetSafeHdc(), m_hFont) : nullptr;
  const CRect area(0, 0, m_rcText.Width(), m_rcText.Height());
  memory.FillSolidRect(&area, m_fillColor);
  memory.IntersectClipRect(&area);
  memory.SetBkColor(m_fillColor);
  const COLORREF linkColor = GetAppStyle()->getColor(kLinkColor);
  for (const Line& line : m_lines) {
    CRect rect = line.rect;
    rect.OffsetRect(0, -m_nScrollPos);
    // The lines are stacked downwards, so the first one below the area ends the loop. Lines
    // scrolled off the top are still drawn and get clipped.
    if (rect.top >= area.bottom) break;
    // Measured widths are rounded to whole pixels, down as often as up: a pixel to spare keeps a wrapped
    // line breaking where it was measured.
    rect.right = std::max(rect.right, area.right) + 1;
    const UINT flags = DT_NOPREFIX | DT_EXTERNALLEADING | LineFlags(line.wordWrap);
    // Set again for each line, because a link leaves the link colour behind.
    memory.SetTextColor(m_textColor);
    if (line.link.empty()) {
      memory.DrawText(line.text.c_str(), -1, &rect, flags);
      continue;
    }
    // BuildLines puts kBullet before each link's text. The bullet is drawn in the text colour and
    // the rest in the link colour, shifted by the measured bullet width, so the coloured part
    // starts where HitTestLink starts to answer. The min keeps the split inside a shorter text.
    const size_t prefix = std::min(line.text.size(), std::wstring(kBullet).size());
    memory.DrawText(line.text.c_str(), static_cast<int>(prefix), &rect, flags);
    memory.SetTextColor(linkColor);
    rect.left += m_nBulletWidth;
    memory.DrawText(line.text.c_str() + prefix, -1, &rect, flags);
  }
  dc.BitBlt(m_rcText.left, m_rcText.top, m_rcText.Width(), m_rcText.Height(), &memory, 0, 0, SRCCOPY);
  if (previousFont) ::SelectObject(memory.GetSafeHdc(), previousFont);
  // The bitmap is destroyed before the memory DC, being declared after it, so it must be
  // deselected by then.
  memory.SelectObject(previousBitmap);
}
