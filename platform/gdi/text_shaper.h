// Internal: shaping a text with pango into per-character advances, and drawing it at given positions.
#pragma once

#include <string_view>
#include <vector>

#include <cairo.h>

#include "platform/gdi/font_cache.h"

namespace gdi {

// A shaped text: advances[i] is the width of character i in logical units (a ligature's width is
// shared among its characters). The layout of the font holds the glyphs until the next Shape.
struct ShapedText {
  std::vector<double> advances;
  double width = 0;
};

ShapedText Shape(const RealizedFont& font, std::wstring_view text);

// The same advances for measuring only, remembered: layouts measure the same captions over and over.
// The answer stays valid until the next call; DrawShaped needs a Shape of its own.
const ShapedText& MeasureShaped(const RealizedFont& font, std::wstring_view text);

// Draws the text last shaped with font, character i starting at positions[i] (logical units from the
// origin). The context's user space must be logical units with the origin at the baseline's start.
void DrawShaped(cairo_t* cr, const RealizedFont& font, const std::vector<double>& positions);

// The start of every character: the running sum of the advances.
std::vector<double> NaturalPositions(const ShapedText& shaped);

}  // namespace gdi
