// Test helpers: styles told apart by the fill of their first fill slot.
#pragma once

#include <vector>

#include "core/foundations/array.h"
#include "core/styles/object_styles.h"
#include "core/styles/style_pool.h"
#include "tests/support/started_library.h"

namespace testing_support {

// A style of class Style whose first fill is fill; the other slots stay empty.
template <class Style>
Style StyleWithFill(const CFillStyle& fill, bool locked = false, bool isDefault = false) {
  Style style;
  ARRAY<CFillStyle> fills;
  style.GetFills(fills);
  fills[0] = fill;
  style.SetFills(fills);
  style.SetLock(locked);
  style.SetDefault(isDefault);
  return style;
}

template <class Style>
Style SolidStyle(COLORREF color, bool locked = false, bool isDefault = false) {
  return StyleWithFill<Style>(Fill(CFillStyle::FILL_SOLID, color), locked, isDefault);
}

inline CGBackgroundStyle Background(COLORREF color, bool locked = false, bool isDefault = false) {
  return SolidStyle<CGBackgroundStyle>(color, locked, isDefault);
}

// The first fill of a style.
inline CFillStyle FirstFill(const CGBaseObjectStyle* style) {
  ARRAY<CFillStyle> fills;
  style->GetFills(fills);
  return fills.Length() > 0 ? fills[0] : CFillStyle();
}

// The first fill colour of each style of the pool, in pool order.
inline std::vector<COLORREF> FirstColors(const CStylePool& pool) {
  std::vector<COLORREF> colors;
  for (int32_t i = 0; i < pool.Length(); ++i) colors.push_back(FirstFill(pool.StyleAt(i)).m_Color1);
  return colors;
}

}  // namespace testing_support
