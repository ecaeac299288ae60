// Internal: what a face's layout tables may change when HarfBuzz shapes text of one script.
#pragma once

#include <cstdint>
#include <vector>

#include <hb.h>

namespace gdi {

// Every glyph that a lookup HarfBuzz would apply to text of a script and language in a font may match,
// read or produce, and the pairs of the legacy kerning table (left glyph << 16 | right glyph, sorted).
// A text with none of these glyphs, no kerning pair of neighbours and no mark takes each glyph's own
// advance.
struct ShapingReach {
  hb_set_t* glyphs = nullptr;  // owned by the caller, who destroys it
  std::vector<uint32_t> kerningPairs;
};

// False (and glyphs null) when the face could change advances in ways the reach does not tell: no
// positioning table, AAT tables, another shaper, a kerning table not made of pairs.
bool ReachOfShaping(hb_font_t* font, const std::vector<hb_feature_t>& features, hb_script_t script,
                    hb_language_t language, ShapingReach& reach);

}  // namespace gdi
