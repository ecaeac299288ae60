// The theme's life cycle, its pool maintenance and the style classes by type code.
#include "core/styles/theme.h"

#include "core/styles/axis_style.h"
#include "core/styles/connector_style.h"
#include "core/styles/object_styles.h"
#include "platform/text/case_fold.h"

// Manages a theme as one unit, so that its style pools, colours and picture list are copied,
// emptied and thinned out together. The constructor relies on Clear to give the colour arrays
// their first values, and a copy is built by default construction followed by assignment. The
// maintenance methods work pool by pool and lean on each pool's own choice of default, which is
// the last style when none is flagged, so the order of styles matters to them.
int CTheme::CmpImagePaths(const ImageMap* const* a, const ImageMap* const* b) {
  return text::CompareNoCase((*a)->m_StoredPath.GetString(), (*b)->m_StoredPath.GetString());
}

CTheme::CTheme() : cKCXobject(KcxTypes::KCX_CTheme, true), m_Name(L">> working theme ") {
  m_Images.SetCompareFunction(&CmpImagePaths);
  Clear();
}

CTheme::CTheme(const CTheme& other) : CTheme() { *this = other; }

CTheme& CTheme::operator=(const CTheme& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  AssignContent(other);
  return *this;
}

void CTheme::AssignContent(const CTheme& other) {
  m_Images = other.m_Images;
  m_Name = other.m_Name;
  for (int i = 0; i < kPoolCount; ++i) m_Pools[i] = other.m_Pools[i];
  for (int i = 0; i < kColorCount; ++i) {
    m_ThemeColors[i] = other.m_ThemeColors[i];
    m_SavedColors[i] = other.m_SavedColors[i];
  }
}

CTheme::~CTheme() { Clear(); }

// Locked and default styles go as well, and the name stays as it is.
void CTheme::Clear() {
  for (CStylePool& pool : m_Pools) pool.Clear();
  for (int i = 0; i < kColorCount; ++i) m_ThemeColors[i] = m_SavedColors[i] = kNoColor;
  m_Images.Clear();
}

void CTheme::LockAllStyles(bool lock) {
  for (CStylePool& pool : m_Pools) {
    for (int32_t i = 0; i < pool.Length(); ++i) {
      if (CGBaseObjectStyle* style = pool.StyleAt(i)) style->SetLock(lock);
    }
  }
}

void CTheme::MoveDefaultsToLastSlot() {
  for (CStylePool& pool : m_Pools) {
    if (pool.Length() == 0) continue;
    // In the last slot the style stays the pool's choice even after its flag is cleared, as long
    // as no other style is flagged.
    pool.Move(pool.GetIndexFromID(pool.GetDefaultStyleID()), pool.Length());
  }
}

void CTheme::TurnOffNonApplicableDefaults() {
  for (int type = 0; type < kPoolCount; ++type) {
    if (type == 2 || type == 3) continue;  // annotations and pictures are placed with their default style
    // When no style is flagged this is the last one, and clearing its flag changes nothing.
    if (CGBaseObjectStyle* style = m_Pools[type].GetDefaultStyle()) style->SetDefault(false);
  }
}

void CTheme::Simplify() {
  for (CStylePool& pool : m_Pools) {
    const CGBaseObjectStyle* keep = pool.GetDefaultStyle();
    // Walking down keeps the positions still to be visited valid. With four styles and the default
    // at 1, those at 3 and 2 go, 1 is skipped and 0 goes, which leaves the default at 0.
    for (int32_t i = pool.Length() - 1; i >= 0; --i) {
      CStylePool::ID id = pool[i];
      CGBaseObjectStyle* style = pool[id];
      if (style == nullptr || style == keep) continue;
      // Remove would refuse a locked or default style, so both flags have to be off before the
      // call.
      style->SetLock(false);
      style->SetDefault(false);
      pool.Remove(id);
    }
  }
}

// The codes match the pool indexes and the type codes in theme files, so renumbering them would
// give stored styles the wrong class.
CGBaseObjectStyle* CTheme::TypeToStyle(unsigned type) {
  switch (type) {
    case 0: return new CGFlagEventStyle();
    case 1: return new CGEventStyle();
    case 2: return new CGAnnotationStyle();
    case 3: return new CGImageStyle();
    case 4: return new CDeviceAxisStyle();
    case 5: return new CGLegendStyle();
    case 6: return new CGTitleStyle();
    case 7: return new CGFooterStyle();
    case 8: return new CGBackgroundStyle();
    case 9: return new CConnectorStyle();
    default: return nullptr;
  }
}
