// Painting a picture through the region of its pixels that are not magenta.
#include "app/controls/keyed_picture.h"

#include <cstdlib>

#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc_clip.h"

namespace {
// Builds a region from the pixels that differ from this key, makes it the context's clip, paints
// the whole bitmap through it and then puts the earlier clip back.
constexpr COLORREF kKey = RGB(255, 0, 255);
}  // namespace

CSize KeyedPictureSize(const CBitmap& picture) {
  BITMAP info{};
  if (!picture.GetSafeHandle() || !picture.GetBitmap(&info)) return {};
  return {std::abs(info.bmWidth), std::abs(info.bmHeight)};
}

void PaintKeyedPicture(CDC& dc, CBitmap& picture, const CRect& rect) {
  DIBSECTION section{};
  if (!picture.GetSafeHandle() || !picture.GetObject(sizeof section, &section)) return;
  const bool bottomUp = section.dsBmih.biHeight > 0;
  CRgn shape;
  if (!shape.Attach(CGdiPlus::CreateTransparentRegion(&dc, rect, &picture, kKey, false, bottomUp))) return;
  CRgn previous;
  // GetClipRgn copies into a region that already exists, so an empty one is made for it to fill.
  previous.CreateRectRgn(0, 0, 0, 0);
  const bool hadClip = ::GetClipRgn(dc.m_hDC, previous) == 1;
  dc.SelectClipRgn(&shape);
  CGdiPlus::PaintDIB(&dc, &picture, rect);
  dc.SelectClipRgn(hadClip ? &previous : nullptr);
}
