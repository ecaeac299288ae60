// Shaping plain left-to-right Latin text with one HarfBuzz call, as pango shapes its single item; text
// that no lookup of the face can touch takes its glyphs' own advances.
#include "platform/gdi/latin_shaper.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <hb-ot.h>

#include "platform/text/encoding.h"

namespace gdi {

namespace {

// Characters worth asking pango about: printable Latin with its accents and combining marks, general
// punctuation and currency signs. Controls, format characters, the combining grapheme joiner, line and
// paragraph separators and everything that can start or join an emoji stay with pango.
bool MayBePlain(char32_t c) {
  return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x250 && c != 0xAD) || (c >= 0x300 && c < 0x370 && c != 0x34F) ||
         (c >= 0x2010 && c < 0x2028) || (c >= 0x2030 && c < 0x205F) || (c >= 0x20A0 && c <= 0x20C0);
}

// pango's items for a text in the given attributes; the caller frees them.
struct Items {
  Items(std::wstring_view text, PangoAttrList* attributes) : utf8(text::ToUtf8(text)) {
    list = pango_itemize(TextContext(), utf8.data(), 0, static_cast<int>(utf8.size()), attributes, nullptr);
  }
  ~Items() {
    for (GList* l = list; l; l = l->next) pango_item_free(static_cast<PangoItem*>(l->data));
    g_list_free(list);
  }
  Items(const Items&) = delete;
  Items& operator=(const Items&) = delete;

  // The one left-to-right item of the whole text, or null.
  const PangoAnalysis* Single() const {
    if (!list || list->next) return nullptr;
    const PangoItem* item = static_cast<const PangoItem*>(list->data);
    if (item->length != static_cast<int>(utf8.size()) || item->analysis.level % 2 != 0) return nullptr;
    if (item->analysis.extra_attrs || item->analysis.gravity != PANGO_GRAVITY_SOUTH) return nullptr;
    return &item->analysis;
  }

  std::string utf8;
  GList* list = nullptr;
};

// The script and language as pango hands them to HarfBuzz.
hb_script_t ScriptOf(const PangoAnalysis& a) {
  return static_cast<hb_script_t>(g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(a.script)));
}
hb_language_t LanguageOf(const PangoAnalysis& a) {
  return hb_language_from_string(pango_language_to_string(a.language), -1);
}

}  // namespace

LatinShaper::LatinShaper() : m_Buffer(hb_buffer_create()) {}

LatinShaper::~LatinShaper() {
  for (auto& [font, face] : m_Faces) {
    if (face.font) g_object_unref(face.font);
    hb_set_destroy(face.neutralReach.glyphs);
  }
  hb_buffer_destroy(m_Buffer);
}

LatinShaper::Face& LatinShaper::FaceOf(const RealizedFont& font) {
  if (m_LastFont == &font) return *m_LastFace;
  auto [it, added] = m_Faces.try_emplace(&font);
  Face& face = it->second;
  m_LastFont = &font;
  m_LastFace = &face;
  if (!added) return face;
  // A capital A tells which face pango gives the font's Latin text, in which language.
  const Items probe(L"A", font.attributes);
  const PangoAnalysis* a = probe.Single();
  if (!a || !a->font || a->script != PANGO_SCRIPT_LATIN) return face;
  face.font = PANGO_FONT(g_object_ref(a->font));
  face.hb = pango_font_get_hb_font(face.font);
  face.latinScript = ScriptOf(*a);
  face.latinLanguage = LanguageOf(*a);
  hb_feature_t features[32];
  unsigned count = 0;
  pango_font_get_features(face.font, features, G_N_ELEMENTS(features), &count);
  face.features.assign(features, features + count);
  return face;
}

// A character is plain when the face has a glyph for it (pango draws a box of its own for a missing
// one) and pango keeps it in one item of the face both amid Latin letters and alone; alone it shows
// whether it makes its text Latin or leaves the script open. Whatever sends pango to another face,
// another direction or another script (a split item) refuses the character.
LatinShaper::Kind LatinShaper::Learn(const RealizedFont& font, Face& face, char32_t c) {
  hb_codepoint_t glyph = 0;
  if (!MayBePlain(c) || !hb_font_get_nominal_glyph(face.hb, c, &glyph)) return Kind::kRefused;
  const wchar_t w = static_cast<wchar_t>(c);
  const Items amid(std::wstring{L'A', w, L'A'}, font.attributes);
  const PangoAnalysis* a = amid.Single();
  if (!a || a->font != face.font || ScriptOf(*a) != face.latinScript || LanguageOf(*a) != face.latinLanguage)
    return Kind::kRefused;
  const Items alone(std::wstring_view(&w, 1), font.attributes);
  a = alone.Single();
  if (!a || a->font != face.font) return Kind::kRefused;
  const hb_script_t script = ScriptOf(*a);
  const hb_language_t language = LanguageOf(*a);
  if (script == face.latinScript) return language == face.latinLanguage ? Kind::kLatin : Kind::kRefused;
  if (script != HB_SCRIPT_COMMON) return Kind::kRefused;
  if (!face.neutralLanguage) {
    face.neutralScript = script;
    face.neutralLanguage = language;
    ReachOfShaping(face.hb, face.features, script, language, face.neutralReach);
  }
  if (language != face.neutralLanguage) return Kind::kRefused;
  const bool mark = c >= 0x300 && c < 0x370;  // the combining diacritics, whatever the face's classes say
  const hb_set_t* reached = face.neutralReach.glyphs;
  const bool plain = reached && !hb_set_has(reached, glyph) && !mark &&
                     hb_ot_layout_get_glyph_class(hb_font_get_face(face.hb), glyph) != HB_OT_LAYOUT_GLYPH_CLASS_MARK;
  return plain ? Kind::kNeutralPlain : Kind::kNeutral;
}

LatinShaper::Kind LatinShaper::KindOf(const RealizedFont& font, Face& face, char32_t c) {
  if (c >= kTableEnd) return Kind::kRefused;
  Kind& kind = face.kinds[c];
  if (kind == Kind::kUnknown) kind = Learn(font, face, c);
  return kind;
}

bool LatinShaper::Measure(const RealizedFont& font, std::wstring_view text, std::vector<double>& advances) {
  if (text.empty()) return false;
  Face& face = FaceOf(font);
  if (!face.font) return false;
  bool latin = false, plain = true;
  m_Codes.clear();
  for (const wchar_t w : text) {
    const char32_t c = static_cast<char32_t>(w);
    const Kind kind = KindOf(font, face, c);
    if (kind == Kind::kRefused) return false;
    latin = latin || kind == Kind::kLatin;
    plain = plain && kind == Kind::kNeutralPlain;
    m_Codes.push_back(c);
  }
  if (!plain || !MeasurePlain(face)) ShapeCodes(face, latin);
  advances.resize(m_Widths.size());
  for (size_t c = 0; c < m_Widths.size(); ++c) advances[c] = m_Widths[c] / double(PANGO_SCALE) * font.xScale;
  return true;
}

bool LatinShaper::MeasurePlain(const Face& face) {
  // No lookup can match among such characters: unless two neighbours kern, HarfBuzz would give each its
  // glyph's own advance.
  const std::vector<uint32_t>& kerning = face.neutralReach.kerningPairs;
  m_Widths.resize(m_Codes.size());
  hb_codepoint_t previous = 0;
  for (size_t c = 0; c < m_Codes.size(); ++c) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(face.hb, m_Codes[c], &glyph);
    if (c > 0 && std::binary_search(kerning.begin(), kerning.end(), previous << 16 | glyph)) return false;
    m_Widths[c] = std::abs(hb_font_get_glyph_h_advance(face.hb, glyph));
    previous = glyph;
  }
  return true;
}

void LatinShaper::ShapeCodes(const Face& face, bool latin) {
  // The buffer as pango sets it up for an item that is the whole paragraph.
  hb_buffer_clear_contents(m_Buffer);
  hb_buffer_set_direction(m_Buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(m_Buffer, latin ? face.latinScript : face.neutralScript);
  hb_buffer_set_language(m_Buffer, latin ? face.latinLanguage : face.neutralLanguage);
  hb_buffer_set_cluster_level(m_Buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_set_flags(m_Buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
  hb_buffer_set_invisible_glyph(m_Buffer, PANGO_GLYPH_EMPTY);
  const int length = static_cast<int>(m_Codes.size());
  hb_buffer_add_utf32(m_Buffer, m_Codes.data(), length, 0, length);
  hb_shape(face.hb, m_Buffer, face.features.data(), static_cast<unsigned>(face.features.size()));

  // A cluster's width is shared evenly among its characters, the remainder going to the first, in
  // pango units, as pango's logical widths share it.
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(m_Buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_Buffer, nullptr);
  m_Widths.assign(m_Codes.size(), 0);
  for (unsigned g = 0; g < count;) {
    const unsigned first = glyphs[g].cluster;
    int width = 0;
    for (; g < count && glyphs[g].cluster == first; ++g) width += std::abs(positions[g].x_advance);
    const unsigned end = g < count ? glyphs[g].cluster : m_Codes.size();
    if (end <= first) continue;
    const int chars = static_cast<int>(end - first);
    const int each = width / chars;
    for (unsigned c = first; c < end; ++c) m_Widths[c] = each;
    m_Widths[first] += width - each * chars;
  }
}

}  // namespace gdi
