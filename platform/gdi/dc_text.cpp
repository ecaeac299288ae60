// Text output and measurement through pango, positioned by GDI's text alignment.
#include "platform/gdi/dc_text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/gdi/raster_private.h"
#include "platform/gdi/text_private.h"
#include "platform/gdi/text_shaper.h"

namespace gdi {

// Draws and measures text in the selected font, which is realized on first use. ExtTextOutW does
// the drawing for TextOutW as well: it fills the opaque rectangle, turns any advances into
// positions, lets Place settle the reference point and hands over to PaintText. PaintText aligns
// the shaped text around that point under a temporary cairo transform. The measuring calls take
// their widths from MeasureShaped and round only at the end, so widths inside are fractional
// logical units.
const RealizedFont& SelectedFont(const gdi_device* d) {
  const auto* f = d->state.font.as<gdi_font>();
  if (!f->realized) f->realized = &RealizeFont(f->font);
  return *f->realized;
}

double MeasureWidth(const RealizedFont& font, std::wstring_view text) { return MeasureShaped(font, text).width; }

double PaintText(gdi_device* d, const RealizedFont& font, std::wstring_view text, const TextPlacement& at) {
  ShapedText shaped = Shape(font, text);
  const std::vector<double> natural = at.positions ? std::vector<double>() : NaturalPositions(shaped);
  const std::vector<double>& positions = at.positions ? *at.positions : natural;
  const double width = at.positions ? at.width : shaped.width;
  const TEXTMETRICW& tm = font.metrics;

  double left = 0;
  // TA_CENTER includes the bit of TA_RIGHT, so it must be compared whole and first, or centred
  // text would be set as right-aligned. TA_BASELINE and TA_BOTTOM below overlap in the same way.
  if ((at.align & TA_CENTER) == TA_CENTER) left = -width / 2;
  else if (at.align & TA_RIGHT) left = -width;
  double baseline = tm.tmAscent;  // TA_TOP
  if ((at.align & TA_BASELINE) == TA_BASELINE) baseline = 0;
  else if (at.align & TA_BOTTOM) baseline = -tm.tmDescent;

  cairo_t* cr = d->cr;
  const Mapping& map = d->state.map;
  cairo_save(cr);
  // The order counts: the reference point is mapped to pixels, rotation turns around it, and the
  // alignment shift comes last so that it follows the turned baseline. The scales are absolute, so
  // a mapping with a flipped axis moves the text without mirroring its glyphs.
  cairo_translate(cr, map.ToDeviceX(at.x), map.ToDeviceY(at.y));
  // lfEscapement is in tenths of a degree counterclockwise, while cairo turns clockwise with y
  // pointing down: 900 becomes -pi/2 and the text runs upward.
  if (font.font.lfEscapement != 0) cairo_rotate(cr, -font.font.lfEscapement * M_PI / 1800.0);
  cairo_scale(cr, std::abs(map.ScaleX()), std::abs(map.ScaleY()));
  cairo_translate(cr, left, baseline);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (d->state.bkMode == OPAQUE && width > 0) {
    SetColor(cr, d->state.bkColor);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, -tm.tmAscent, std::round(width), tm.tmHeight);
    cairo_fill(cr);
  }
  SetColor(cr, d->state.textColor);
  DrawShaped(cr, font, positions);
  auto line = [&](double from, double to, double y, double thickness) {
    cairo_new_path(cr);
    cairo_rectangle(cr, from, y, to - from, thickness);
    cairo_fill(cr);
  };
  const double thickness = font.underlineThickness;
  if (font.font.lfUnderline) line(0, width, font.underlineOffset, thickness);
  if (font.font.lfStrikeOut) line(0, width, -font.strikeOffset, thickness);
  // Underlines one character up to the start of the next, or to the full width for the last. With
  // positions 0, 7, 15 and width 20, index 1 spans 7 to 15 and index 2 spans 15 to 20.
  if (at.underlineIndex >= 0 && static_cast<size_t>(at.underlineIndex) < positions.size()) {
    const size_t i = static_cast<size_t>(at.underlineIndex);
    const double end = i + 1 < positions.size() ? positions[i + 1] : width;
    line(positions[i], end, font.underlineOffset, thickness);
  }
  cairo_restore(cr);
  return width;
}

}  // namespace gdi

using gdi::AsDevice;

namespace {

// std::lround without a library call, for the running sum at every character a measurement reports:
// halves round away from zero. From 2^52 on every double is whole, and lround takes those.
long RoundHalfAway(double x) {
  if (!(std::abs(x) < 0x1p52)) return std::lround(x);
  const long whole = static_cast<long>(x);  // toward zero; x - whole is exact
  const double fraction = x - static_cast<double>(whole);
  // 2.5 gives whole 2 and fraction 0.5, so 3; -2.5 gives -2 and -0.5, so -3.
  return fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
}

std::wstring_view TextOf(const wchar_t* text, int count) {
  if (!text || count <= 0) return {};
  return std::wstring_view(text, static_cast<size_t>(count));
}

// The reference point: the given one, or the current position with TA_UPDATECP (which then moves past
// the text; only then is the width asked for).
template <class Width>
gdi::TextPlacement Place(gdi_device* d, int x, int y, Width width) {
  gdi::TextPlacement at;
  at.align = d->state.textAlign;
  if (!(at.align & TA_UPDATECP)) {
    at.x = x;
    at.y = y;
    return at;
  }
  at.x = d->state.position.x;
  at.y = d->state.position.y;
  const LONG advance = std::lround(width());
  // Centred text leaves the current position alone. Right-aligned text moves it left: from 100
  // with an advance of 30 to 70.
  if ((at.align & TA_CENTER) == TA_CENTER) return at;
  d->state.position.x += (at.align & TA_RIGHT) ? -advance : advance;
  return at;
}

}  // namespace

BOOL TextOutW(HDC dc, int x, int y, const wchar_t* text, int count) {
  return ExtTextOutW(dc, x, y, 0, nullptr, text, count < 0 ? 0u : static_cast<UINT>(count), nullptr);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count,
                 const INT* advances) {
  gdi_device* d = AsDevice(dc);
  if (!d || (count > 0 && !text)) return FALSE;
  const std::wstring_view s = TextOf(text, static_cast<int>(std::min<UINT>(count, 1u << 30)));
  // Comes before the check for empty text, so a call without characters still fills the rectangle.
  if (rect && (options & ETO_OPAQUE)) {
    gdi::SetColor(d->cr, d->state.bkColor);
    cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
    gdi::FillPixels(d->cr, gdi::ToDeviceRect(d, rect->left, rect->top, rect->right, rect->bottom));
  }
  if (s.empty()) return TRUE;
  const gdi::RealizedFont& font = gdi::SelectedFont(d);
  std::vector<double> positions;
  double width = -1;
  if (advances) {
    positions.resize(s.size());
    double at = 0;
    // Advances 5, 7, 6 give positions 0, 5, 12 and a width of 18.
    for (size_t i = 0; i < s.size(); ++i) {
      positions[i] = at;
      at += advances[i];
    }
    width = at;
  }
  gdi::TextPlacement place = Place(d, x, y, [&] { return advances ? width : gdi::MeasureWidth(font, s); });
  if (advances) {
    place.positions = &positions;
    place.width = width;
  }
  const bool clipped = rect && (options & ETO_CLIPPED);
  if (clipped) {
    const RECT px = gdi::ToDeviceRect(d, rect->left, rect->top, rect->right, rect->bottom);
    cairo_save(d->cr);
    cairo_new_path(d->cr);
    cairo_rectangle(d->cr, px.left, px.top, px.right - px.left, px.bottom - px.top);
    cairo_clip(d->cr);
  }
  gdi::PaintText(d, font, s, place);
  if (clipped) cairo_restore(d->cr);
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, const wchar_t* text, int count, LPSIZE size) {
  return GetTextExtentExPointW(dc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextExtentExPointW(HDC dc, const wchar_t* text, int count, int maxExtent, INT* fit, INT* extents,
                           LPSIZE size) {
  gdi_device* d = AsDevice(dc);
  if (!d || count < 0 || (count > 0 && !text)) return FALSE;
  const gdi::RealizedFont& font = gdi::SelectedFont(d);
  const gdi::ShapedText& shaped = gdi::MeasureShaped(font, TextOf(text, count));
  double running = 0;
  int fitting = 0;
  for (size_t i = 0; i < shaped.advances.size(); ++i) {
    running += shaped.advances[i];
    // The running sum is rounded, not each advance, so errors do not pile up: three advances of
    // 3.4 give 3, 7, 10, where separate rounding would end at 9.
    const INT extent = static_cast<INT>(RoundHalfAway(running));
    if (extents) extents[i] = extent;
    // The count stops at the first character that does not fit, even if a later sum were to fall
    // back within maxExtent.
    if (extent <= maxExtent && fitting == static_cast<int>(i)) ++fitting;
  }
  if (fit) *fit = fitting;
  if (size) *size = {static_cast<LONG>(std::lround(shaped.width)), font.metrics.tmHeight};
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  gdi_device* d = AsDevice(dc);
  if (!d || !metrics) return FALSE;
  *metrics = gdi::SelectedFont(d).metrics;
  return TRUE;
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, INT* widths) {
  gdi_device* d = AsDevice(dc);
  // The upper bound also keeps c from wrapping in the loop. widths needs last - first + 1 entries.
  if (!d || !widths || last < first || last > 0x10FFFF) return FALSE;
  const gdi::RealizedFont& font = gdi::SelectedFont(d);
  for (UINT c = first; c <= last; ++c) {
    const wchar_t one = static_cast<wchar_t>(c);
    widths[c - first] = static_cast<INT>(std::lround(gdi::MeasureWidth(font, std::wstring_view(&one, 1))));
  }
  return TRUE;
}
