// The text appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/text_properties.h"

#include "core/styles/color_entry.h"
#include "core/styles/font_record.h"
#include "core/styles/member_kinds.h"

namespace {

// The alignment behind a presence byte, present when it is not 0; one above 63 reads as 0.
struct Alignment {
  static std::partial_ordering Order(DIRECTION a, DIRECTION b) {
    return CDeviceTextProperties::CompareAlignment(a, b) <=> 0;
  }
  static uint64_t Read(DIRECTION& alignment, Stream* stream) {
    uint32_t stored = 0;
    const uint64_t bytes = StreamReadOptional(&stored, 4, 1, stream);
    alignment = stored > CDeviceTextProperties::kMaxAlignment ? DIR_NONE : static_cast<DIRECTION>(stored);
    return bytes;
  }
  static uint64_t Write(DIRECTION alignment, Stream* stream) {
    const uint32_t stored = static_cast<uint32_t>(alignment);
    return StreamWriteOptional(alignment ? &stored : nullptr, 4, 1, stream);
  }
};

}  // namespace

template <>
struct members::Table<CDeviceTextProperties> {
  using V = CDeviceTextProperties;
  static constexpr auto kList = List(Stored<PresentFont>(&V::m_Font), Stored<PresentDword<&CPools::m_Colors>>(&V::m_Color),
                                     Stored<Alignment>(&V::m_Alignment));
};

template class CStoredMembers<CDeviceTextProperties>;

void CDeviceTextProperties::SetFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_Font, font); }
const LOGFONTW* CDeviceTextProperties::GetFont() const { return GetPools()->m_Fonts.Get(m_Font); }
void CDeviceTextProperties::SetColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_Color, color); }
const COLORREF* CDeviceTextProperties::GetColor() const { return GetPools()->m_Colors.Get(m_Color); }
void CDeviceTextProperties::SetAlignment(const DIRECTION* alignment) { m_Alignment = alignment ? *alignment : DIR_NONE; }
const DIRECTION* CDeviceTextProperties::GetAlignment() const { return m_Alignment ? &m_Alignment : nullptr; }

void CDeviceTextProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetColor())); }

int32_t CDeviceTextProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetColor(ClrToPtr(colors[index]));
  return index + 1;
}

int32_t CDeviceTextProperties::CompareAlignment(DIRECTION a, DIRECTION b) {
  const int64_t left = a == DIR_NONE ? DIR_CENTRE : a;
  const int64_t right = b == DIR_NONE ? DIR_CENTRE : b;
  return left < right ? -1 : (left > right ? 1 : 0);
}
