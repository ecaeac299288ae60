// CDeviceAxis: construction, clearing and copying, geometry, orientation, zones and colours.
#include "core/axis/device_axis.h"

#include <algorithm>

#include "core/styles/pools.h"

namespace {

// The five single zones, 1 to 16; the unions 3 and 24 lie within them.
constexpr uint32_t kZoneBits = 0x1F;

}  // namespace

CDeviceAxis::CDeviceAxis() : CChartObject(CO_AXIS), cKCXobject(KcxTypes::KCX_CDeviceAxis, true) { Clear(); }

// The default constructor runs first, so the assignment finds a complete axis to clear.
CDeviceAxis::CDeviceAxis(const CDeviceAxis& other) : CDeviceAxis() { *this = other; }

CDeviceAxis::~CDeviceAxis() { Clear(); }

void CDeviceAxis::Clear() {
  m_nMinorTicCount = 0;
  m_MinorTic.Clear();
  m_MajorTic.Clear();
  // The breaks point at the unit, so they go before it is released below. The comparison is set
  // again here because later insertions rely on it for their sorted place.
  m_Breaks.destroy();
  m_Breaks.SetCompareFunction(&CBreak::CompareRange);
  m_LeftCap = tagCAP{CAP_TYPE{0}, CAP_STYLE{0}};
  m_RightCap = tagCAP{CAP_TYPE{0}, CAP_STYLE{1}};
  m_LabelNode.Clear();
  m_dNumTics = 0;
  SetBorderVisibility(0);
  m_nVisibleZones = 0;
  m_pUnit.reset();
  m_TicTypes.clear();
  m_MajorLabels.clear();
  m_SecondaryLabels.clear();
  m_MajorTexts.clear();
  m_SecondaryTexts.clear();
  m_TicOutput.Clear();
  m_LabelHeights.fill(0);
  // SetUnits takes its unit from the registry, so the types are registered as soon as an axis
  // exists; repeated calls add nothing.
  RegisterAxisTicTypes();
  SetRebuildFlags();
  // Before the library has started there are no pools, and so no shadow to release.
  if (GetPools() != nullptr) SetShadow(nullptr);
  // Clear keeps the orientation, so the lock is derived from it by the same rule as in
  // SetOrientation.
  EnableLock(IsVertical() ? kLockVerticalMoves : kLockHorizontalMoves);
  EnableSizing(0);
  m_bCacheOn = true;
  m_nMaxUnitResolution = DTU_SECOND;
  m_nFinestLevel = DTU_SECOND;
  m_nCoarsestLevel = DTU_YEAR;
}

CDeviceAxis& CDeviceAxis::operator=(const CDeviceAxis& other) {
  // Without this test, Clear would wipe the source itself.
  if (this == &other) return *this;
  Clear();
  BINDING_OBJ::operator=(other);
  CDeviceAxisProperties::operator=(other);
  cKCXobject::operator=(other);
  m_LabelNode = other.m_LabelNode;
  m_nVisibleZones = other.m_nVisibleZones;
  m_MajorTic = other.m_MajorTic;
  m_MinorTic = other.m_MinorTic;
  // Inserted directly, not through AddBreak, which would shorten the axis again: the copied
  // rectangle already leaves room for the gaps.
  for (int32_t i = 0; i < other.m_Breaks.Length(); ++i) m_Breaks.Insert(other.m_Breaks[i]);
  m_LeftCap = other.m_LeftCap;
  m_RightCap = other.m_RightCap;
  // A unit cannot be copied, so SetUnits builds a new one from the source's values. It comes after
  // the breaks because they must be pointed at this axis's unit, not the source's.
  if (other.m_pUnit) {
    SetUnits(static_cast<DATETIME_UNIT_TYPES>(other.GetUnitType()), other.m_nSecondaryUnit,
             static_cast<const tagBIGDATETIME*>(other.GetTrueStartUnit()), other.m_pTrueEnd.get(),
             other.m_pUnit->GetUnitsPerTicSpan(), other.m_nMinorTicCount);
  }
  // The visible tics are counted less the breaks, so unit and breaks must be in place: 10 tics
  // with a valid break hiding 3 leave 7. This also resets the tic types to hidden, so the source's
  // are copied afterwards.
  SetNumTics(other.m_dNumTics);
  // Clear set these flags; taking the source's values spares a rebuild of lists that are current.
  // The tic output is not copied, as Clear emptied it and marked it stale.
  m_bTicTypesDirty = other.m_bTicTypesDirty;
  m_bLabelsDirty = other.m_bLabelsDirty;
  m_bBreakCacheDirty = other.m_bBreakCacheDirty;
  if (!other.m_bTicTypesDirty) m_TicTypes = other.m_TicTypes;
  if (!other.m_bLabelsDirty) {
    m_SecondaryLabels = other.m_SecondaryLabels;
    m_MajorLabels = other.m_MajorLabels;
    m_MajorTexts = other.m_MajorTexts;
    m_SecondaryTexts = other.m_SecondaryTexts;
  }
  m_LabelHeights = other.m_LabelHeights;
  // The recorded fonts belong to the copied labels; without them a later font check would compare
  // against the wrong ones.
  m_CachedGreaterFont = other.m_CachedGreaterFont;
  m_CachedLesserFont = other.m_CachedLesserFont;
  m_bFontsRecorded = other.m_bFontsRecorded;
  m_nMaxUnitResolution = other.m_nMaxUnitResolution;
  m_nFinestLevel = other.m_nFinestLevel;
  m_nCoarsestLevel = other.m_nCoarsestLevel;
  m_nOrientation = other.m_nOrientation;
  return *this;
}

CDeviceAxis& CDeviceAxis::operator=(const CTRect<double>& rect) {
  BINDING_OBJ::operator=(rect);
  return *this;
}

CDeviceAxis& CDeviceAxis::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

CDeviceAxis& CDeviceAxis::operator=(const CDeviceAxisProperties& properties) {
  CDeviceAxisProperties::operator=(properties);
  return *this;
}

// No rebuild flag is needed for the tic marks, because their key includes the axis's place and a
// move makes it differ.
void CDeviceAxis::Offset(const double& dx, const double& dy) {
  left += dx, right += dx;
  top += dy, bottom += dy;
}

void CDeviceAxis::SetTopLeft(const CTPoint<double>& point) {
  // Both sizes are read before the edges change. For a vertical axis with top 1 and bottom 5,
  // moving to y 3 gives top 3 and bottom 4, the old height.
  const double width = right - left, height = bottom - top;
  left = point.x, right = point.x + width;
  top = point.y;
  // A vertical axis takes its old height as its bottom: the flag chart's vertical layout sets the height
  // to the bottom it wants and then places the top through here.
  bottom = IsVertical() ? height : point.y + height;
}

// The left edge stays; a width of -2 puts the right edge on it.
void CDeviceAxis::SetWidth(double width) { right = left + std::max(width, 0.0); }
void CDeviceAxis::SetHeight(double height) { bottom = top + std::max(height, 0.0); }

void CDeviceAxis::SetOrientation(int orientation) {
  m_nOrientation = orientation;
  // IsVertical reads the orientation just stored, so the lock must follow that assignment. The
  // rectangle is not turned.
  EnableLock(IsVertical() ? kLockVerticalMoves : kLockHorizontalMoves);
}

void CDeviceAxis::SetVisibleZones(uint32_t zones) { m_nVisibleZones = zones & kZoneBits; }
// One shared bit is enough: ZONE_RIGHT (24) counts as visible when only zone 8 is.
bool CDeviceAxis::IsZoneVisible(ZONE_TYPE zone) const { return (zone & m_nVisibleZones & kZoneBits) != 0; }

bool CDeviceAxis::IsBorderVisible(DIRECTION side) const {
  return (static_cast<uint32_t>(side) & GetBorderVisibility() & kBorderSides) != 0;
}

void CDeviceAxis::GetColors(ARRAY<COLORREF>& colors) const {
  CDeviceAxisProperties::GetColors(colors);
  m_MinorTic.GetColors(colors);
  m_MajorTic.GetColors(colors);
  m_LabelNode.GetColors(colors);
}

// The order must match GetColors, since each call returns where the next begins: if the axis
// properties take 3 colours from index 0, the minor tic marks start at 3.
int32_t CDeviceAxis::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  index = CDeviceAxisProperties::SetColors(colors, index);
  index = m_MinorTic.SetColors(colors, index);
  index = m_MajorTic.SetColors(colors, index);
  return m_LabelNode.SetColors(colors, index);
}
