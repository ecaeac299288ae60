// Face mapping, font realisation and GDI text metrics from the fonts' own tables.
#include "platform/gdi/font_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/font_description.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace gdi {

namespace {

constexpr double kDefaultEm = 16;  // lfHeight 0: 12 points at 96 dpi

struct KeyHash {
  size_t operator()(const std::string& s) const { return std::hash<std::string>()(s); }
};

// Units after the face name's terminator are left over from earlier names and do not count.
std::string KeyOf(LOGFONTW f) {
  char16_t* end = std::find(f.lfFaceName, f.lfFaceName + LF_FACESIZE, u'\0');
  std::fill(end, f.lfFaceName + LF_FACESIZE, u'\0');
  return std::string(reinterpret_cast<const char*>(&f), sizeof f);
}

// Big-endian fields of the fonts' OS/2 and hhea tables.
struct FaceTables {
  double upem = 2048;
  bool hasWin = false;
  double winAscent = 0, winDescent = 0, avgWidth = 0;
  double hheaAscent = 0, hheaDescent = 0, lineGap = 0, maxAdvance = 0;
};

int ReadS16(const char* data, unsigned length, unsigned offset) {
  if (offset + 2 > length) return 0;
  return static_cast<int16_t>((static_cast<uint8_t>(data[offset]) << 8) | static_cast<uint8_t>(data[offset + 1]));
}
unsigned ReadU16(const char* data, unsigned length, unsigned offset) {
  return static_cast<uint16_t>(ReadS16(data, length, offset));
}

FaceTables ReadTables(PangoFont* font) {
  FaceTables t;
  hb_font_t* hb = pango_font_get_hb_font(font);
  if (!hb) return t;
  hb_face_t* face = hb_font_get_face(hb);
  t.upem = std::max(1u, hb_face_get_upem(face));
  unsigned length = 0;
  hb_blob_t* os2 = hb_face_reference_table(face, HB_TAG('O', 'S', '/', '2'));
  const char* d = hb_blob_get_data(os2, &length);
  if (d && length >= 78) {
    t.hasWin = true;
    t.avgWidth = ReadS16(d, length, 2);
    t.winAscent = ReadU16(d, length, 74);
    t.winDescent = ReadU16(d, length, 76);
  }
  hb_blob_destroy(os2);
  hb_blob_t* hhea = hb_face_reference_table(face, HB_TAG('h', 'h', 'e', 'a'));
  d = hb_blob_get_data(hhea, &length);
  if (d && length >= 12) {
    t.hheaAscent = ReadS16(d, length, 4);
    t.hheaDescent = ReadS16(d, length, 6);
    t.lineGap = ReadS16(d, length, 8);
    t.maxAdvance = ReadU16(d, length, 10);
  }
  hb_blob_destroy(hhea);
  if (!t.hasWin) {  // fall back on the horizontal header
    t.winAscent = t.hheaAscent;
    t.winDescent = -t.hheaDescent;
  }
  return t;
}

PangoFontDescription* Describe(const LOGFONTW& f, double em) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, FontFamilyFor(f).c_str());
  const LONG weight = f.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(f.lfWeight, 1000);
  pango_font_description_set_weight(d, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(d, f.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
  return d;
}

LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

std::unique_ptr<RealizedFont> Realize(const LOGFONTW& f) {
  auto r = std::make_unique<RealizedFont>();
  r->font = f;
  // Load at the font's own em units first: the tables give the em for a cell height.
  PangoFontDescription* probe = Describe(f, 1024);
  PangoFont* probeFont = pango_context_load_font(TextContext(), probe);
  FaceTables t = probeFont ? ReadTables(probeFont) : FaceTables{};
  if (probeFont) g_object_unref(probeFont);
  pango_font_description_free(probe);

  const double cellUnits = std::max(1.0, t.winAscent + t.winDescent);
  const double limit = 1 << 16;  // keeps absurd stored heights from asking fontconfig for giant fonts
  double em = f.lfHeight < 0 ? -double(f.lfHeight) : f.lfHeight > 0 ? f.lfHeight * t.upem / cellUnits : kDefaultEm;
  em = std::clamp(em, 1.0 / 64, limit);
  r->em = em;
  r->description = Describe(f, em);
  r->layout = pango_layout_new(TextContext());
  pango_layout_set_font_description(r->layout, r->description);
  pango_layout_set_single_paragraph_mode(r->layout, TRUE);
  r->attributes = pango_attr_list_new();
  pango_attr_list_insert(r->attributes, pango_attr_font_desc_new(r->description));

  const double scale = em / t.upem;
  TEXTMETRICW& m = r->metrics;
  m = TEXTMETRICW{};
  m.tmHeight = Round(cellUnits * scale);
  m.tmDescent = Round(t.winDescent * scale);
  m.tmAscent = m.tmHeight - m.tmDescent;
  m.tmInternalLeading = m.tmHeight - Round(em);
  const double hheaHeight = t.hheaAscent - t.hheaDescent + t.lineGap;
  m.tmExternalLeading = std::max<LONG>(0, Round((hheaHeight - cellUnits) * scale));
  const double natural = t.avgWidth * scale;
  r->xScale = f.lfWidth > 0 && natural > 0 ? f.lfWidth / natural : 1.0;
  m.tmAveCharWidth = Round(natural * r->xScale);
  m.tmMaxCharWidth = Round(t.maxAdvance * scale * r->xScale);
  m.tmWeight = f.lfWeight <= 0 ? FW_NORMAL : f.lfWeight;
  m.tmDigitizedAspectX = m.tmDigitizedAspectY = 96;
  m.tmFirstChar = 0x20;
  m.tmLastChar = 0xFFFC;
  m.tmDefaultChar = 0x1F;
  m.tmBreakChar = 0x20;
  m.tmItalic = f.lfItalic ? 1 : 0;
  m.tmUnderlined = f.lfUnderline ? 1 : 0;
  m.tmStruckOut = f.lfStrikeOut ? 1 : 0;
  const bool mono = FontFamilyFor(f) == "Liberation Mono";
  // Outline and TrueType bits; the low bit set means variable pitch.
  m.tmPitchAndFamily = static_cast<BYTE>((f.lfPitchAndFamily & 0xF0) | 0x06 | (mono ? 0 : 1));
  m.tmCharSet = f.lfCharSet;
  r->ascent = t.winAscent * scale;

  PangoFontMetrics* pm = pango_context_get_metrics(TextContext(), r->description, nullptr);
  r->underlineOffset = -pango_font_metrics_get_underline_position(pm) / double(PANGO_SCALE);
  r->underlineThickness = std::max(1.0, pango_font_metrics_get_underline_thickness(pm) / double(PANGO_SCALE));
  r->strikeOffset = pango_font_metrics_get_strikethrough_position(pm) / double(PANGO_SCALE);
  pango_font_metrics_unref(pm);
  return r;
}

using FontMap = std::unordered_map<std::string, std::unique_ptr<RealizedFont>, KeyHash>;

// The cache and the pango context live until the process ends; at exit they are released. Fontconfig's
// own caches stay (it cannot be shut down while cairo may still hold its fonts).
struct TextState {
  FontMap fonts;
  PangoContext* context = nullptr;
  ~TextState() {
    for (auto& [key, font] : fonts) {
      g_object_unref(font->layout);
      pango_attr_list_unref(font->attributes);
      pango_font_description_free(font->description);
    }
    fonts.clear();
    if (!context) return;
    g_object_unref(context);
  }
};

TextState& State() {
  static TextState state;
  return state;
}

FontMap& Cache() { return State().fonts; }

}  // namespace

namespace {

// A face nobody here has is drawn as "Arial" is.
constexpr const char* kMissingFaceFamily = "Liberation Sans";

// Whether fontconfig lists a family of that name (compared its own way, without regard to case). Asked
// once per name.
bool IsInstalledFamily(const std::string& family) {
  static std::unordered_map<std::string, bool> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool installed = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  known.emplace(family, installed);
  return installed;
}

}  // namespace

std::string FontFamilyFor(const LOGFONTW& font) {
  const std::wstring face = GetFaceName(font);
  for (const auto& m : kFaceMap)
    if (text::EqualsNoCase(face, m.face)) return m.family;
  if (!face.empty()) {
    // Unknown to fontconfig, a face would come out in fontconfig's default; it is drawn as "Arial".
    const std::string family = text::ToUtf8(face);
    return IsInstalledFamily(family) ? family : kMissingFaceFamily;
  }
  const BYTE family = font.lfPitchAndFamily & 0xF0;
  if (family == FF_ROMAN) return "Liberation Serif";
  if (family == FF_MODERN || (font.lfPitchAndFamily & 0x03) == FIXED_PITCH) return "Liberation Mono";
  return "Liberation Sans";
}

std::vector<std::wstring> InstalledFaceNames() {
  std::vector<std::wstring> names;
  for (const auto& m : kFaceMap) names.emplace_back(m.face);
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < fonts->nfont; ++i) {
      // A font may carry its family under several names (one per language): each counts.
      FcChar8* family = nullptr;
      for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        names.push_back(text::FromUtf8(reinterpret_cast<const char*>(family)));
      }
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

PangoContext* TextContext() {
  PangoContext*& context = State().context;
  if (!context) context = [] {
    PangoFontMap* map = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 96);
    PangoContext* c = pango_font_map_create_context(map);
    g_object_unref(map);  // the context keeps it
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

const RealizedFont& RealizeFont(const LOGFONTW& font) {
  // Texts come in runs of one font: the last one found is tried before a key is built.
  static const RealizedFont* last = nullptr;
  if (last && SameFontDescription(last->font, font)) return *last;
  auto& cache = Cache();
  std::string key = KeyOf(font);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(std::move(key), Realize(font)).first;
  last = it->second.get();
  return *last;
}

std::size_t RealizedFontCount() { return Cache().size(); }

}  // namespace gdi
