// The glyphs a shaping plan's lookups may touch, and the legacy kerning table's pairs.
#include "platform/gdi/latin_shaper_glyphs.h"

#include <algorithm>
#include <string_view>

#include <hb-aat.h>
#include <hb-ot.h>

namespace gdi {

namespace {

// Adds every pair of the face's legacy kerning table (none without one); false for a table that is not
// made of pair subtables.
bool AddKerningPairs(hb_face_t* face, std::vector<uint32_t>& pairs) {
  hb_blob_t* blob = hb_face_reference_table(face, HB_TAG('k', 'e', 'r', 'n'));
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  const auto u16 = [&](unsigned at) {
    return at + 2 <= length ? static_cast<unsigned>(static_cast<uint8_t>(data[at]) << 8 | static_cast<uint8_t>(data[at + 1]))
                            : 0u;
  };
  bool read = length == 0 || (length >= 4 && u16(0) == 0);
  const unsigned tables = length >= 4 ? u16(2) : 0;
  unsigned at = 4;
  for (unsigned table = 0; read && table < tables; ++table) {
    // A subtable: version, length, coverage (format in the high byte), then for format 0 the pair
    // count, three search fields and the pairs (left, right, value). The last subtable's length may
    // have overflowed its 16 bits.
    const unsigned count = u16(at + 6), size = 14 + 6 * count;
    read = (u16(at + 4) >> 8) == 0 && at + size <= length && (table + 1 == tables || u16(at + 2) == (size & 0xFFFF));
    for (unsigned p = 0; read && p < count; ++p) pairs.push_back(u16(at + 14 + 6 * p) << 16 | u16(at + 16 + 6 * p));
    at += size;
  }
  hb_blob_destroy(blob);
  std::sort(pairs.begin(), pairs.end());
  return read;
}

}  // namespace

bool ReachOfShaping(hb_font_t* font, const std::vector<hb_feature_t>& features, hb_script_t script,
                    hb_language_t language, ShapingReach& reach) {
  hb_face_t* face = hb_font_get_face(font);
  if (!hb_ot_layout_has_positioning(face) || hb_aat_layout_has_substitution(face) ||
      hb_aat_layout_has_positioning(face) || hb_aat_layout_has_tracking(face))
    return false;
  // The plan HarfBuzz makes for such a buffer, as it shapes one.
  hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
  props.direction = HB_DIRECTION_LTR;
  props.script = script;
  props.language = language;
  unsigned coordCount = 0;
  const int* coords = hb_font_get_var_coords_normalized(font, &coordCount);
  hb_shape_plan_t* plan = hb_shape_plan_create_cached2(face, &props, features.data(), static_cast<unsigned>(features.size()),
                                                       coords, coordCount, nullptr);
  hb_set_t* glyphs = hb_set_create();
  const char* shaper = hb_shape_plan_get_shaper(plan);
  const bool known = shaper && std::string_view(shaper) == "ot" && AddKerningPairs(face, reach.kerningPairs);
  for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
    if (!known) break;
    hb_set_t* lookups = hb_set_create();
    hb_ot_shape_plan_collect_lookups(plan, table, lookups);
    for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups, &lookup);)
      hb_ot_layout_lookup_collect_glyphs(face, table, lookup, glyphs, glyphs, glyphs, glyphs);
    hb_set_destroy(lookups);
  }
  hb_shape_plan_destroy(plan);
  if (known) {
    reach.glyphs = glyphs;
  } else {
    hb_set_destroy(glyphs);
  }
  return known;
}

}  // namespace gdi
