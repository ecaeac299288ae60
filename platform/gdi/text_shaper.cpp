// Shaping through pango layouts and drawing glyph runs at explicit character positions.
#include "platform/gdi/text_shaper.h"

#include <cmath>
#include <string>
#include <vector>
#include <utility>

#include "platform/gdi/latin_shaper.h"
#include "platform/text/encoding.h"
#include "platform/text/kept_texts.h"

namespace gdi {

namespace {

// Character index of every byte of the UTF-8 text (and one past its end).
std::vector<int> CharOfByte(const std::string& utf8) {
  std::vector<int> map(utf8.size() + 1);
  int chars = -1;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++chars;
    map[i] = chars;
  }
  map[utf8.size()] = chars + 1;
  return map;
}

thread_local std::string g_utf8;

// The layout's advances of the text's characters, from the layout's own runs or from items shaped
// alone; at is the character index of each byte of the UTF-8 text.
void AddRunWidths(const RealizedFont& font, PangoGlyphItem* run, const std::string& utf8, const std::vector<int>& at,
                  ShapedText& shaped) {
  const int first = at[static_cast<size_t>(run->item->offset)];
  std::vector<int> widths(static_cast<size_t>(run->item->num_chars), 0);
  pango_glyph_item_get_logical_widths(run, utf8.data(), widths.data());
  for (int i = 0; i < run->item->num_chars; ++i) {
    const size_t c = static_cast<size_t>(first + i);
    if (c < shaped.advances.size()) shaped.advances[c] = widths[static_cast<size_t>(i)] / double(PANGO_SCALE) * font.xScale;
  }
}

// Measuring needs no lines, so the text is itemized and each item shaped as the layout would, without
// the layout's line breaking: the same advances at about half the cost. A tab (which the layout widens
// to the next tab stop) or text that pango would first have to repair goes through the layout instead.
// Plain Latin text, most captions, skips even the itemizing.
class ItemShaper {
 public:
  // Fills shaped, whose room is used again.
  void Measure(const RealizedFont& font, std::wstring_view text, ShapedText& shaped) {
    if (text.empty() || text.find(L'\t') != std::wstring_view::npos) {
      shaped = Shape(font, text);
      return;
    }
    shaped.width = 0;
    if (m_Latin.Measure(font, text, shaped.advances)) {
      for (double a : shaped.advances) shaped.width += a;
      return;
    }
    const std::string utf8 = text::ToUtf8(text);
    if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) {
      shaped = Shape(font, text);
      return;
    }
    shaped.advances.assign(text.size(), 0.0);
    const std::vector<int> charOf = CharOfByte(utf8);
    GList* items = pango_itemize(TextContext(), utf8.data(), 0, static_cast<int>(utf8.size()), font.attributes, nullptr);
    PangoGlyphString* glyphs = pango_glyph_string_new();
    for (GList* l = items; l; l = l->next) {
      PangoItem* item = static_cast<PangoItem*>(l->data);
      pango_shape_item(item, utf8.data(), static_cast<int>(utf8.size()), nullptr, glyphs, PANGO_SHAPE_NONE);
      PangoGlyphItem run{item, glyphs, 0, 0, 0};
      AddRunWidths(font, &run, utf8, charOf, shaped);
      pango_item_free(item);
    }
    pango_glyph_string_free(glyphs);
    g_list_free(items);
    for (double a : shaped.advances) shaped.width += a;
  }

 private:
  LatinShaper m_Latin;
};

// Fonts live for the process, so a font's address names it. Emptied whole when full: a layout measures
// each text many times in a row, so a recent window serves it. The advances are kept in one store, as
// the texts are, so that measuring a new text allocates no more than its entry in the map.
class ShapedTexts {
 public:
  const ShapedText& Find(const RealizedFont& font, std::wstring_view text) {
    const size_t hash = Texts::Hash(text);
    if (const Texts::Entry* found = m_Texts.Find(&font, text, hash)) {
      const Measured& measured = found->second;
      const auto first = m_Advances.begin() + static_cast<std::ptrdiff_t>(measured.start);
      m_Answer.advances.assign(first, first + static_cast<std::ptrdiff_t>(measured.count));
      m_Answer.width = measured.width;
      return m_Answer;
    }
    if (m_Texts.Size() >= kLimit) {
      m_Texts.Clear();
      m_Advances.clear();
    }
    m_Shaper.Measure(font, text, m_Answer);
    m_Texts.Add(&font, text, hash, Measured{m_Advances.size(), m_Answer.advances.size(), m_Answer.width});
    m_Advances.insert(m_Advances.end(), m_Answer.advances.begin(), m_Answer.advances.end());
    return m_Answer;
  }

 private:
  // A text's advances, by their place in m_Advances, and its width.
  struct Measured {
    size_t start, count;
    double width;
  };
  using Texts = text::KeptTexts<const RealizedFont*, Measured>;
  static constexpr size_t kLimit = 1 << 16;
  ItemShaper m_Shaper;
  Texts m_Texts;
  std::vector<double> m_Advances;
  ShapedText m_Answer;  // the last answer, its room used again
};

}  // namespace

const ShapedText& MeasureShaped(const RealizedFont& font, std::wstring_view text) {
  thread_local ShapedTexts texts;
  return texts.Find(font, text);
}

ShapedText Shape(const RealizedFont& font, std::wstring_view text) {
  ShapedText shaped;
  shaped.advances.assign(text.size(), 0.0);
  g_utf8 = text::ToUtf8(text);
  pango_layout_set_text(font.layout, g_utf8.data(), static_cast<int>(g_utf8.size()));
  if (text.empty()) return shaped;
  const std::vector<int> charOf = CharOfByte(g_utf8);
  PangoLayoutLine* line = pango_layout_get_line_readonly(font.layout, 0);
  for (GSList* l = line ? line->runs : nullptr; l; l = l->next)
    AddRunWidths(font, static_cast<PangoGlyphItem*>(l->data), g_utf8, charOf, shaped);
  for (double a : shaped.advances) shaped.width += a;
  return shaped;
}

std::vector<double> NaturalPositions(const ShapedText& shaped) {
  std::vector<double> positions(shaped.advances.size());
  double x = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    positions[i] = x;
    x += shaped.advances[i];
  }
  return positions;
}

void DrawShaped(cairo_t* cr, const RealizedFont& font, const std::vector<double>& positions) {
  if (positions.empty()) return;
  const std::vector<int> charOf = CharOfByte(g_utf8);
  PangoLayoutLine* line = pango_layout_get_line_readonly(font.layout, 0);
  cairo_save(cr);
  cairo_scale(cr, font.xScale, 1.0);
  const double toFont = 1.0 / font.xScale;
  double visualX = 0;  // where a run of right-to-left text starts, in font units
  for (GSList* l = line ? line->runs : nullptr; l; l = l->next) {
    PangoGlyphItem* run = static_cast<PangoGlyphItem*>(l->data);
    PangoGlyphString* glyphs = pango_glyph_string_copy(run->glyphs);
    const int n = glyphs->num_glyphs;
    const bool rightToLeft = run->item->analysis.level % 2 != 0;
    double startX = visualX;
    if (!rightToLeft && n > 0) {
      // Each glyph goes where its character was placed, keeping its offset within its cluster.
      std::vector<double> target(static_cast<size_t>(n));
      double natural = 0, clusterNatural = 0;
      int clusterByte = -1;
      for (int g = 0; g < n; ++g) {
        const int byte = run->item->offset + glyphs->log_clusters[g];
        if (byte != clusterByte) {
          clusterByte = byte;
          clusterNatural = natural;
        }
        const size_t c = static_cast<size_t>(charOf[static_cast<size_t>(byte)]);
        const double base = c < positions.size() ? positions[c] * toFont : natural / PANGO_SCALE;
        target[static_cast<size_t>(g)] = base + (natural - clusterNatural) / PANGO_SCALE;
        natural += glyphs->glyphs[g].geometry.width;
      }
      auto units = [](double v) { return static_cast<int>(std::lround(v * PANGO_SCALE)); };
      for (int g = 0; g + 1 < n; ++g)
        glyphs->glyphs[g].geometry.width = units(target[g + 1]) - units(target[g]);
      startX = target[0];
    }
    cairo_move_to(cr, startX, 0);
    pango_cairo_show_glyph_string(cr, run->item->analysis.font, glyphs);
    int total = 0;
    for (int g = 0; g < n; ++g) total += glyphs->glyphs[g].geometry.width;
    visualX = startX + total / double(PANGO_SCALE);
    pango_glyph_string_free(glyphs);
  }
  cairo_restore(cr);
}

}  // namespace gdi
