// Applying a theme to chart objects, and moving the fills that follow the theme colours to another theme.
#include <algorithm>
#include <memory>

#include "core/devices/chart_object.h"
#include "core/engine/report_types.h"
#include "core/styles/theme.h"

namespace {

// A style of the old theme and the style of the new theme that takes its place (null: none).
struct StylePair {
  const CGBaseObjectStyle* m_Old = nullptr;
  const CGBaseObjectStyle* m_New = nullptr;
};

int CompareOldStyles(const StylePair* const* a, const StylePair* const* b) {
  return (*a)->m_Old->Compare(*(*b)->m_Old);
}

// The event styles of the chart kind that is not shown stay off the objects.
bool IsSkippedPool(KcxTypes::KCX_REPORT_TYPES reportType, int type) {
  return (type == 0 && reportType == KcxTypes::KCX_TIMELINE) || (type == 1 && reportType == KcxTypes::KCX_FLAGCHART);
}

// Pairs by position; an old style past the end of the new pool falls back to the new pool's default.
void PairStyles(const CStylePool& oldPool, const CStylePool& newPool, ARRAY<StylePair>& pairs) {
  const CGBaseObjectStyle* fallback = newPool.GetDefaultStyle();
  for (int32_t j = 0; j < oldPool.Length(); ++j) {
    StylePair pair;
    pair.m_Old = oldPool.StyleAt(j);
    if (pair.m_Old == nullptr) continue;
    pair.m_New = j < newPool.Length() ? newPool.StyleAt(j) : fallback;
    pairs.Insert(pair);
  }
  pairs.SetCompareFunction(&CompareOldStyles);
  pairs.Sort();
}

// The first pair whose old style equals the style. A linear scan: pools are short, and it finds the
// match even among styles whose order is not a strict one, where a binary search could miss it.
const StylePair* FindPair(const ARRAY<StylePair>& pairs, const CGBaseObjectStyle& style) {
  for (int32_t k = 0; k < pairs.Length(); ++k) {
    if (pairs[k].m_Old->Compare(style) == 0) return &pairs[k];
  }
  return nullptr;
}

std::unique_ptr<CGBaseObjectStyle> CurrentStyle(const CChartObject* object) {
  return std::unique_ptr<CGBaseObjectStyle>(object != nullptr ? object->GetStyle() : nullptr);
}

// The colour of a theme-coloured gradient that follows the theme: the first one found among the theme
// colours (the first colour tested first at each place), else the second.
COLORREF* ThemedGradientColor(CFillStyle& fill, const COLORREF* colors) {
  for (int k = 0; k < CTheme::kColorCount; ++k) {
    if (colors[k] == fill.m_Color1) return &fill.m_Color1;
    if (colors[k] == fill.m_Color2) return &fill.m_Color2;
  }
  return &fill.m_Color2;
}

// A fill without a kind turns white; one that shows theme colour k of the old set becomes fill k of the
// new set; any other keeps its look, normalised.
void RemapFill(CFillStyle& fill, const ARRAY<CFillStyle>& oldFills, const ARRAY<CFillStyle>& newFills,
               const COLORREF* oldColors) {
  if (fill.m_nKind == CFillStyle::FILL_NONE) {
    fill.m_nKind = CFillStyle::FILL_SOLID;
    fill.m_Color1 = 0x00FFFFFF;
    return;
  }
  fill = CFillStyle::NormalizeGradient(fill);
  const int32_t count = std::min<int32_t>(oldFills.Length(), CTheme::kColorCount);
  for (int32_t k = 0; k < count; ++k) {
    const bool sameKind = oldFills[k].m_nKind == fill.m_nKind;
    const bool showsColor = oldColors[k] == fill.m_Color1 ||
                            (fill.m_nKind == CFillStyle::FILL_GRADIENT && oldColors[k] == fill.m_Color2);
    if (sameKind && showsColor) {
      fill = newFills[k];
      return;
    }
  }
}

}  // namespace

void CTheme::ApplyStyleSet(KcxTypes::KCX_REPORT_TYPES reportType, ARRAY<CChartObject*>& objects, CTheme& oldTheme,
                           CTheme& newTheme) {
  ARRAY<StylePair> pairs[kPoolCount];
  for (int type = 0; type < kPoolCount; ++type) {
    if (IsSkippedPool(reportType, type)) continue;
    PairStyles(oldTheme.m_Pools[type], newTheme.m_Pools[type], pairs[type]);
  }
  // A style matches only pairs of its own type, so one look at each object serves every pool.
  for (int32_t k = 0; k < objects.Length(); ++k) {
    const std::unique_ptr<CGBaseObjectStyle> current = CurrentStyle(objects[k]);
    if (!current || current->Type() >= static_cast<uint32_t>(kPoolCount)) continue;
    if (const StylePair* pair = FindPair(pairs[current->Type()], *current)) objects[k]->SetStyle(pair->m_New);
  }
}

void CTheme::GetMapFills(const ARRAY<CChartObject*>& objects, ARRAY<ARRAY<CFillStyle>>& lists) {
  for (int32_t k = 0; k < objects.Length(); ++k) {
    ARRAY<CFillStyle> fills;
    if (const std::unique_ptr<CGBaseObjectStyle> style = CurrentStyle(objects[k])) style->GetMapFills(fills);
    lists.Insert(fills);
  }
}

void CTheme::SetMapFills(const ARRAY<CChartObject*>& objects, ARRAY<ARRAY<CFillStyle>>& lists) {
  const int32_t count = std::min(objects.Length(), lists.Length());
  for (int32_t k = 0; k < count; ++k) {
    const std::unique_ptr<CGBaseObjectStyle> style = CurrentStyle(objects[k]);
    if (!style) continue;
    style->SetMapFills(lists[k], 0);
    objects[k]->SetStyle(style.get());
  }
}

void CTheme::BuildThemeFills(CStylePool& pool, ARRAY<CFillStyle>& out, COLORREF colors[kColorCount]) {
  out.Clear();
  const CGBaseObjectStyle* style = pool.GetDefaultStyle();
  if (style == nullptr) return;
  ARRAY<CFillStyle> mapFills;
  style->GetMapFills(mapFills);
  if (mapFills.Length() != 1) return;
  CFillStyle fill = CFillStyle::NormalizeGradient(mapFills[0]);
  COLORREF* varied = nullptr;
  switch (fill.m_nKind) {
    case CFillStyle::FILL_SOLID: varied = &fill.m_Color1; break;
    case CFillStyle::FILL_GRADIENT: varied = ThemedGradientColor(fill, colors); break;
    default: return;  // only one- and two-colour fills follow the theme
  }
  for (int k = 0; k < kColorCount; ++k) {
    *varied = colors[k];
    out.Insert(fill);
  }
}

void CTheme::MapThemeFills(ARRAY<ARRAY<CFillStyle>>& lists, CTheme* newTheme) {
  if (newTheme == nullptr) return;
  ARRAY<CFillStyle> newFills;
  ARRAY<CFillStyle> oldFills;
  BuildThemeFills(newTheme->m_Pools[0], newFills, newTheme->m_ThemeColors);
  BuildThemeFills(m_Pools[0], oldFills, m_ThemeColors);
  if (newFills.Length() < kColorCount || oldFills.Length() != newFills.Length()) return;
  for (int32_t i = 0; i < lists.Length(); ++i) {
    ARRAY<CFillStyle>& list = lists[i];
    for (int32_t j = 0; j < list.Length(); ++j) RemapFill(list[j], oldFills, newFills, m_ThemeColors);
  }
}
