// The legend cap bag: its pooled swatches, colour list, comparisons and stored record.
#include "core/styles/legend_item_properties.h"

#include <vector>

#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/member_kinds.h"

namespace {

// Keeps a legend cap's fills as identifiers into the shared fill pool, so the list operations move
// identifiers while the pool holds the values. Adding, reading and recolouring put swatches in
// through one search for an equal fill, which merges repeats. Recolouring builds a second list
// that way and then takes it over, as assignment does with another object's list. The member list
// at the top drives comparison and the stored record, visibility before swatches.
const CFillStyle* SwatchAt(const ARRAY<CFillStyleID>& swatches, int32_t index) {
  if (index < 0 || index >= swatches.Length()) return nullptr;
  return GetPools()->m_Fills.Get(swatches[index]);
}

// Searches by value, so the index returned may be that of an older swatch: adding a fill equal to
// swatch 1 of 3 returns 1 and the list stays at 3.
int32_t AddTo(ARRAY<CFillStyleID>& swatches, const CFillStyle& fill) {
  for (int32_t i = 0; i < swatches.Length(); ++i) {
    const CFillStyle* swatch = SwatchAt(swatches, i);
    if (swatch && *swatch == fill) return i;
  }
  CFillStyleID id = GetPools()->m_Fills.Add(fill);
  if (!id.IsValid()) return -1;
  return swatches.Insert(id);
}

// The swatch list: a count, then each swatch behind a presence byte.
struct Swatches {
  static std::partial_ordering Order(const ARRAY<CFillStyleID>& a, const ARRAY<CFillStyleID>& b) {
    if (a.Length() != b.Length()) return a.Length() <=> b.Length();
    // Both lists have the same length from here on, so an index bounded by a also holds for b.
    for (int32_t i = 0; i < a.Length(); ++i) {
      if (a[i] != b[i]) return a[i] < b[i] ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    return std::partial_ordering::equivalent;
  }
  // Appends without emptying the list first, so the caller passes an empty one. Entries A, absent,
  // A, B give the list A, B, while the byte count covers all four.
  static uint64_t Read(ARRAY<CFillStyleID>& swatches, SeekableStream* stream) {
    uint32_t count = 0;
    uint64_t bytes = ReadStream(&count, 1, stream);
    for (uint32_t i = 0; i < count; ++i) {
      uint8_t present = 0;
      bytes += StreamReadBytes(&present, 1, stream);
      if (!present) continue;
      CFillStyle fill;
      bytes += fill.Read(stream);
      AddTo(swatches, fill);
    }
    return bytes;
  }
  static uint64_t Write(const ARRAY<CFillStyleID>& swatches, Stream* stream) {
    const uint32_t count = static_cast<uint32_t>(swatches.Length());
    uint64_t bytes = WriteStream(&count, 1, stream);
    // A swatch without a fill is passed as null and still writes its presence byte, which keeps
    // the entries in step with the count.
    for (int32_t i = 0; i < swatches.Length(); ++i) bytes += WritePresentRecord(SwatchAt(swatches, i), stream);
    return bytes;
  }
};

}  // namespace

template <>
struct members::Table<CGLegendItemProperties> {
  using V = CGLegendItemProperties;
  // This order is both the comparison order and the record layout, so rearranging it changes how
  // stored records are read.
  static constexpr auto kList = List(Stored<Flag>(&V::m_Visible), Stored<Swatches>(&V::m_Swatches));
};

template class CStoredMembers<CGLegendItemProperties, SeekableStream>;

CGLegendItemProperties& CGLegendItemProperties::operator=(const CGLegendItemProperties& other) {
  // ReplaceSwatches empties this list before copying, so self-assignment would lose every swatch.
  if (this == &other) return *this;
  ReplaceSwatches(other);
  m_Visible = other.m_Visible;
  return *this;
}

// Every old identifier lets go of its pool reference before the list takes the new ones, so no spare
// slot of the list keeps a value alive.
void CGLegendItemProperties::ReplaceSwatches(const CGLegendItemProperties& source) {
  for (int32_t i = 0; i < m_Swatches.Length(); ++i) m_Swatches[i].Release();
  m_Swatches.Clear();
  for (int32_t i = 0; i < source.m_Swatches.Length(); ++i) m_Swatches.Insert(source.m_Swatches[i]);
}

int32_t CGLegendItemProperties::AddSwatch(const CFillStyle* fill) { return AddTo(m_Swatches, *fill); }

const CFillStyle* CGLegendItemProperties::GetSwatch(int32_t index) const { return SwatchAt(m_Swatches, index); }

int32_t CGLegendItemProperties::RemoveSwatch(int32_t index) {
  if (index < 0 || index >= m_Swatches.Length()) return -1;
  // Released before removal, because a spare slot of the list could go on holding the pool
  // reference.
  m_Swatches[index].Release();
  m_Swatches.Remove(index);
  return index;
}

void CGLegendItemProperties::GetColors(ARRAY<COLORREF>& colors) const {
  for (int32_t i = m_Swatches.Length() - 1; i >= 0; --i) {
    AppendFillColors(GetSwatch(i), colors);
  }
}

int32_t CGLegendItemProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // Colours come last swatch first, as GetColors gives them; the rebuilt list keeps the swatches' order.
  std::vector<CFillStyle> recoloured;
  // With three swatches, five colours and index 0, swatch 2 takes entries 0 and 1, swatch 1 takes
  // 2 and 3, and swatch 0 is dropped because 5 < 5 fails; 4 is returned.
  for (int32_t i = m_Swatches.Length() - 1; i >= 0 && index >= 0 && index + 1 < colors.Length(); --i) {
    recoloured.push_back(RecolouredFill(GetSwatch(i), colors[index], colors[index + 1]));
    index += 2;
  }
  // The fresh list holds its own references before the old ones are released, so a fill found in
  // both stays referenced throughout.
  CGLegendItemProperties fresh;
  for (auto fill = recoloured.rbegin(); fill != recoloured.rend(); ++fill) fresh.AddSwatch(&*fill);
  ReplaceSwatches(fresh);
  return index;
}
