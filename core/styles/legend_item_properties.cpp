// The legend cap bag: its pooled swatches, colour list, comparisons and stored record.
#include "core/styles/legend_item_properties.h"

#include <vector>

#include "core/foundations/journal_guard.h"
#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/presence_record.h"

CGLegendItemProperties& CGLegendItemProperties::operator=(const CGLegendItemProperties& other) {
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

int32_t CGLegendItemProperties::AddSwatch(const CFillStyle* fill) {
  for (int32_t i = 0; i < m_Swatches.Length(); ++i) {
    const CFillStyle* swatch = GetSwatch(i);
    if (swatch && *swatch == *fill) return i;
  }
  CFillStyleID id = GetPools()->m_Fills.Add(*fill);
  if (!id.IsValid()) return -1;
  return m_Swatches.Insert(id);
}

const CFillStyle* CGLegendItemProperties::GetSwatch(int32_t index) const {
  if (index < 0 || index >= m_Swatches.Length()) return nullptr;
  return GetPools()->m_Fills.Get(m_Swatches[index]);
}

int32_t CGLegendItemProperties::RemoveSwatch(int32_t index) {
  if (index < 0 || index >= m_Swatches.Length()) return -1;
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
  for (int32_t i = m_Swatches.Length() - 1; i >= 0 && index >= 0 && index + 1 < colors.Length(); --i) {
    recoloured.push_back(RecolouredFill(GetSwatch(i), colors[index], colors[index + 1]));
    index += 2;
  }
  CGLegendItemProperties fresh;
  for (auto fill = recoloured.rbegin(); fill != recoloured.rend(); ++fill) fresh.AddSwatch(&*fill);
  ReplaceSwatches(fresh);
  return index;
}

int32_t CGLegendItemProperties::Compare(const CGLegendItemProperties& a, const CGLegendItemProperties& b) {
  if (a.GetVisibility() != b.GetVisibility()) return a.GetVisibility() ? 1 : -1;
  if (a.m_Swatches.Length() != b.m_Swatches.Length()) return a.m_Swatches.Length() < b.m_Swatches.Length() ? -1 : 1;
  for (int32_t i = 0; i < a.m_Swatches.Length(); ++i) {
    if (a.m_Swatches[i] != b.m_Swatches[i]) return a.m_Swatches[i] < b.m_Swatches[i] ? -1 : 1;
  }
  return 0;
}

uint64_t CGLegendItemProperties::Read(SeekableStream* stream) {
  CGLegendItemProperties fresh;
  uint8_t visible = 0;
  uint32_t count = 0;
  uint64_t bytes = StreamReadBytes(&visible, 1, stream);
  fresh.m_Visible = visible ? 1 : 0;
  bytes += ReadStream(&count, 1, stream);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t present = 0;
    bytes += StreamReadBytes(&present, 1, stream);
    if (!present) continue;
    CFillStyle fill;
    bytes += fill.Read(stream);
    fresh.AddSwatch(&fill);
  }
  *this = fresh;
  return bytes;
}

uint64_t CGLegendItemProperties::Write(Stream* stream) const {
  const uint32_t count = static_cast<uint32_t>(m_Swatches.Length());
  uint64_t bytes = StreamWriteBytes(&m_Visible, 1, stream);
  bytes += WriteStream(&count, 1, stream);
  for (int32_t i = 0; i < m_Swatches.Length(); ++i) bytes += WritePresentRecord(GetSwatch(i), stream);
  return bytes;
}

bool CGLegendItemProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGLegendItemProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
