// The process-wide pools, their compare functions, the identifier comparisons and the picture search.
#include "core/styles/pools.h"

#include <memory>

#include "platform/text/case_fold.h"
#include "core/foundations/three_way.h"

namespace {

// Owns the one set of shared appearance pools and supplies the orderings by which they find equal
// values. CreateGlobalPools fills this pointer, GetPools lends it out without ownership, and
// DeleteGlobalPools destroys the set, after which GetPools returns null. The compare functions
// decide which values count as the same pooled item, so a change to one changes what gets shared.
// CompareFillIDs and CompareShadowIDs work on identifiers instead and look at a value only when
// exactly one of the two is valid.
std::unique_ptr<CPools> g_pools;

template <typename T>
int ByOrder(const T& item, const T& value) {
  if (item > value) return 1;
  if (item < value) return -1;
  return 0;
}

// An identifier reaches its value through its own pool data, so any handle of the type serves.
template <typename T>
int32_t CompareIDs(const typename CAttributePool<T>::CAttributeID& a,
                   const typename CAttributePool<T>::CAttributeID& b, bool (*visible)(const T&)) {
  static const CAttributePool<T> pool;
  const bool aValid = a.IsValid(), bValid = b.IsValid();
  if (aValid && bValid) return a > b ? 1 : (a < b ? -1 : 0);
  // With the other side unset, only a value that shows makes a difference: a FILL_SOLID fill
  // against an invalid identifier gives 1, a FILL_NONE fill gives 0.
  if (aValid) return visible(*pool.Get(a)) ? 1 : 0;
  if (bValid) return visible(*pool.Get(b)) ? -1 : 0;
  return 0;
}

bool FillShows(const CFillStyle& fill) { return fill.m_nKind != CFillStyle::FILL_NONE; }
bool ShadowShows(const CShadow& shadow) { return shadow.GetDirection() != DIR_NONE; }

}  // namespace

// A null compare function means bytewise comparison, which suits plain values. Fonts need their
// own function: bytes after the face name's terminator could otherwise make equal fonts differ.
CPools::CPools()
    : m_Colors(true, nullptr),
      m_Pens(true, CmpPenStyle),
      m_NodeTypes(true, nullptr),
      m_Longs(true, nullptr),
      m_Fonts(true, CmpLogFont),
      m_Fills(true, CmpFillStyle),
      m_Shadows(true, CmpShadow),
      m_FlagShapes(true, CmpFlagEventShape),
      m_ConnectorShapes(true, CmpConnectorShape) {}

CPools* GetPools() { return g_pools.get(); }

void CreateGlobalPools() {
  if (!g_pools) g_pools = std::make_unique<CPools>();
}

void DeleteGlobalPools() { g_pools.reset(); }

int CmpPenStyle(const CPenStyle* const* item, const CPenStyle* const* value) {
  const CPenStyle& a = **item;
  const CPenStyle& b = **value;
  if (int c = ThreeWay(a.m_nStyle, b.m_nStyle)) return c;
  // This must come before the width test: two kNoPen pens of 1/72 and 2/72 inch give 0 here and
  // count as one pooled value, although CPenStyle's own operator== tells them apart.
  if (a.m_nStyle == CPenStyle::kNoPen) return 0;
  if (a.m_dWidth == b.m_dWidth) return 0;
  return a.m_dWidth > b.m_dWidth ? 1 : -1;
}

int CmpLogFont(const LOGFONTW* const* item, const LOGFONTW* const* value) {
  const LOGFONTW& a = **item;
  const LOGFONTW& b = **value;
  const LONG longs[5][2] = {{a.lfHeight, b.lfHeight},
                            {a.lfWidth, b.lfWidth},
                            {a.lfEscapement, b.lfEscapement},
                            {a.lfOrientation, b.lfOrientation},
                            {a.lfWeight, b.lfWeight}};
  for (const auto& pair : longs) {
    if (int c = ThreeWay(pair[0], pair[1])) return c;
  }
  const BYTE bytes[8][2] = {{a.lfItalic, b.lfItalic},
                            {a.lfUnderline, b.lfUnderline},
                            {a.lfStrikeOut, b.lfStrikeOut},
                            {a.lfCharSet, b.lfCharSet},
                            {a.lfOutPrecision, b.lfOutPrecision},
                            {a.lfClipPrecision, b.lfClipPrecision},
                            {a.lfQuality, b.lfQuality},
                            {a.lfPitchAndFamily, b.lfPitchAndFamily}};
  for (const auto& pair : bytes) {
    if (int c = ThreeWay(pair[0], pair[1])) return c;
  }
  // Only the sign of the text comparison counts. Two fonts that differ just in "Arial" and "ARIAL"
  // give 0 and so count as the same pooled font.
  return ThreeWay(text::CompareNoCase(GetFaceName(a), GetFaceName(b)), 0);
}

int CmpFillStyle(const CFillStyle* const* item, const CFillStyle* const* value) { return ByOrder(**item, **value); }

int CmpShadow(const CShadow* const* item, const CShadow* const* value) { return ByOrder(**item, **value); }

int CmpFlagEventShape(const CFlagEventShape* const* item, const CFlagEventShape* const* value) {
  return ByOrder(**item, **value);
}

int CmpConnectorShape(const CConnectorShape* const* item, const CConnectorShape* const* value) {
  if (int c = ByOrder(**item, **value)) return c;
  // ByOrder gives 0 whenever neither > nor < holds, which a NaN also causes; the extra == test
  // turns that case into 1, so it is not taken for a match.
  return **item == **value ? 0 : 1;
}

int32_t CompareFillIDs(const CFillStyleID& a, const CFillStyleID& b) {
  return CompareIDs<CFillStyle>(a, b, FillShows);
}

int32_t CompareShadowIDs(const CShadowID& a, const CShadowID& b) {
  return CompareIDs<CShadow>(a, b, ShadowShows);
}

bool IsImageInUse(const wchar_t* path) {
  if (!path || !*path) return false;
  const CAttributePool<CFillStyle>& fills = GetPools()->m_Fills;
  for (int32_t i = 0; i < fills.Length(); ++i) {
    // A pooled fill lives only while an identifier holds it, so a hit means the picture is still
    // referred to.
    if (fills[i].m_Picture.m_Path == path) return true;
  }
  return false;
}
