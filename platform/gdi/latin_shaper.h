// Internal: measuring plain left-to-right Latin text with HarfBuzz alone, without pango's itemizing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <hb.h>

#include "platform/gdi/font_cache.h"
#include "platform/gdi/latin_shaper_glyphs.h"

namespace gdi {

// Most captions are Latin letters, digits and punctuation, all in the font's own face: pango would make
// them one left-to-right item and shape it with one HarfBuzz call. This shaper makes that call itself,
// with the face, language, script and features pango would pass, and answers the same advances for a
// fraction of the cost. Any other text it declines, and pango's way must measure it.
class LatinShaper {
 public:
  LatinShaper();
  ~LatinShaper();
  LatinShaper(const LatinShaper&) = delete;
  LatinShaper& operator=(const LatinShaper&) = delete;

  // Fills advances (one per character, logical units, a ligature's width shared among its characters)
  // and answers true, or answers false when the text is not one this shaper can take.
  bool Measure(const RealizedFont& font, std::wstring_view text, std::vector<double>& advances);

 private:
  static constexpr char32_t kTableEnd = 0x20C1;  // past the currency signs
  // What pango makes of a character amid Latin letters of the font, learnt on first sight. A plain
  // neutral character is one no lookup of the face's neutral text touches, and no mark.
  enum class Kind : uint8_t { kUnknown, kRefused, kNeutral, kNeutralPlain, kLatin };

  // The pango face a font's plain text is shaped with, and what pango hands HarfBuzz along with it.
  struct Face {
    PangoFont* font = nullptr;  // owned reference; null when the font's plain text cannot be shaped here
    hb_font_t* hb = nullptr;
    hb_script_t latinScript = HB_SCRIPT_INVALID, neutralScript = HB_SCRIPT_INVALID;
    hb_language_t latinLanguage = nullptr, neutralLanguage = nullptr;
    std::vector<hb_feature_t> features;
    ShapingReach neutralReach;  // its glyphs null: shaping neutral text may change anything
    std::array<Kind, kTableEnd> kinds{};
  };

  Face& FaceOf(const RealizedFont& font);
  Kind KindOf(const RealizedFont& font, Face& face, char32_t c);
  Kind Learn(const RealizedFont& font, Face& face, char32_t c);
  // m_Widths for m_Codes: only plain neutral characters (false when two neighbours kern), or shaped in
  // the Latin or the neutral script.
  bool MeasurePlain(const Face& face);
  void ShapeCodes(const Face& face, bool latin);

  std::unordered_map<const RealizedFont*, Face> m_Faces;
  const RealizedFont* m_LastFont = nullptr;
  Face* m_LastFace = nullptr;
  hb_buffer_t* m_Buffer;
  std::vector<uint32_t> m_Codes;  // the text being shaped, as HarfBuzz takes it
  std::vector<int> m_Widths;      // its advances in pango units
};

}  // namespace gdi
