// Building a gradient from a fill's colours and direction.
#include "core/styles/gradient.h"

#include "core/devices/gdiplus_helpers.h"

namespace {

// Build turns a direction into two points and the colour at each, and the fill methods then draw
// from those stored values alone. FillRect and FillRoundedRect only make an outline and pass it to
// FillPath, which chooses the brush. A gradient that was merely cleared has two white ends, so it
// fills solid and its points are never used.
constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

void CGradient::Clear() {
  m_bPath = 0;
  m_Direction = DIR_LEFT;
  m_StartColor = kWhite;
  m_EndColor = kWhite;
}

void CGradient::Build(const CRect& rect, COLORREF color1, COLORREF color2, DIRECTION direction) {
  m_Direction = direction;
  m_bPath = direction == DIR_CENTRE || direction == DIR_EDGE ? 1 : 0;
  const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  // Halves truncated toward zero, as the integer division does; 64 bits so no edge pair overflows.
  const CPoint centre(static_cast<LONG>((int64_t{r} - l) / 2 + l), static_cast<LONG>((int64_t{b} - t) / 2 + t));
  struct Layout {
    bool swap;
    CPoint start, end;
  };
  Layout layout;
  // With swap set, the second colour goes to the start point. On a rectangle from (0, 0) to (100,
  // 50), DIR_RIGHT with red and blue puts blue at (0, 0) and red at (100, 0), just as DIR_LEFT
  // does with blue and red.
  switch (direction) {
    // Making both colours equal is what leads FillPath to a solid brush.
    case DIR_NONE: color2 = color1; layout = {false, {l, t}, {r, t}}; break;
    case DIR_TOP: layout = {false, {l, t}, {l, b}}; break;
    case DIR_BOTTOM: layout = {true, {l, t}, {l, b}}; break;
    case DIR_LEFT: layout = {false, {l, t}, {r, t}}; break;
    case DIR_TOP_LEFT: layout = {false, {l, t}, {r, b}}; break;
    case DIR_BOTTOM_LEFT: layout = {true, {r, t}, {l, b}}; break;
    case DIR_RIGHT: layout = {true, {l, t}, {r, t}}; break;
    case DIR_TOP_RIGHT: layout = {false, {r, t}, {l, b}}; break;
    case DIR_BOTTOM_RIGHT: layout = {true, {l, t}, {r, b}}; break;
    // Edges at 10 and 15 give a centre of 5 / 2 + 10 = 12. DIR_EDGE differs only in the swap,
    // which puts the first colour on the outline.
    case DIR_CENTRE: layout = {false, centre, {r, b}}; break;
    case DIR_EDGE: layout = {true, centre, {r, b}}; break;
    default: return;
  }
  m_StartColor = layout.swap ? color2 : color1;
  m_EndColor = layout.swap ? color1 : color2;
  m_StartPoint = layout.start;
  m_EndPoint = layout.end;
}

void CGradient::FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect clip) const {
  Gdiplus::Brush* brush = nullptr;
  // Equal colours are tested first, so a centre gradient of one colour also gets a solid brush.
  // The brush belongs to this call and is destroyed after the fill.
  if (m_StartColor == m_EndColor) brush = CGdiPlus::CreateSolidBrush(m_StartColor);
  else if (m_bPath == 1) brush = CGdiPlus::CreatePathBrush(path, m_StartColor, m_EndColor, m_StartPoint);
  else brush = CGdiPlus::CreateLinearBrush(m_StartColor, m_EndColor, m_StartPoint, m_EndPoint);
  CGdiPlus::FillPath(dc, path, clip, brush);
  CGdiPlus::DestroyBrush(brush);
}

void CGradient::FillRect(CDC* dc, const CRect& area, CRect clip) const {
  // The path is a local and has to outlive only the FillPath call.
  Gdiplus::GraphicsPath path;
  CGdiPlus::BuildRectanglePath(path, area);
  FillPath(dc, path, clip);
}

void CGradient::FillRoundedRect(CDC* dc, const CRect& area, CRect clip, int radius) const {
  Gdiplus::GraphicsPath path;
  CGdiPlus::BuildRoundedRectanglePath(path, area, radius);
  FillPath(dc, path, clip);
}
