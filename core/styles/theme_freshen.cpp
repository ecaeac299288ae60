// Keeping a theme current from a chart's objects, and deriving the event styles of the other chart kind.
#include <vector>

#include "core/devices/chart_object.h"
#include "core/styles/object_styles.h"
#include "core/styles/theme.h"

namespace {

// The converted style takes the source's place in its new pool: same flags, appended.
void AddConverted(CGBaseObjectStyle& converted, const CGBaseObjectStyle& source, CStylePool& pool) {
  converted.SetDefault(source.IsDefault());
  converted.SetLock(source.IsLocked());
  pool.Add(converted);
}

}  // namespace

void CTheme::FreshenFromChartObjects(const ARRAY<CChartObject*>& objects) {
  ARRAY<CGBaseObjectStyle*> styles;
  for (int32_t k = 0; k < objects.Length(); ++k) {
    styles.Insert(objects[k] != nullptr ? objects[k]->GetStyle() : nullptr);
  }
  FreshenFromChartStyles(styles);
  for (int32_t k = 0; k < styles.Length(); ++k) delete styles[k];
}

void CTheme::FreshenFromChartStyles(const ARRAY<CGBaseObjectStyle*>& styles) {
  // Each identifier held here counts as a use of its style until the end of the scan below.
  std::vector<CStylePool::ID> used;
  for (int32_t k = 0; k < styles.Length(); ++k) {
    const CGBaseObjectStyle* style = styles[k];
    if (style == nullptr || !style->IsComplete() || style->Type() >= static_cast<uint32_t>(kPoolCount)) continue;
    used.push_back(m_Pools[style->Type()].Add(*style));
  }
  for (CStylePool& pool : m_Pools) {
    if (pool.Length() <= 1) continue;
    for (int32_t i = pool.Length() - 1; i >= 0; --i) {
      CStylePool::ID id = pool[i];
      // Only this scan's own identifier names it: no object uses it. Remove keeps locked and default ones.
      if (pool.GetReferenceCount(id) <= 1) pool.Remove(id);
    }
  }
}

// The graphic events hold no look of their own yet, so the temporary event of the conversion is stood in
// for by its property set: the set assignments are exactly what the events' SetStyle does with a style of
// the other kind, and a fresh event's look is a fresh set.
void CTheme::BuildBarStylesFromFlagStyles() {
  CStylePool& flags = m_Pools[0];
  CStylePool& bars = m_Pools[1];
  bars.Clear();
  for (int32_t i = 0; i < flags.Length(); ++i) {
    const CGBaseObjectStyle* source = flags.StyleAt(i);
    if (source == nullptr) continue;
    CBarEventPropertySet bar;
    if (const CGFlagEventStyle* flag = CGFlagEventStyle::FromStyle(source)) bar = flag->Get();
    CGEventStyle converted(bar);
    AddConverted(converted, *source, bars);
  }
}

void CTheme::BuildFlagStylesFromBarStyles() {
  CStylePool& bars = m_Pools[1];
  CStylePool& flags = m_Pools[0];
  flags.Clear();
  for (int32_t i = 0; i < bars.Length(); ++i) {
    const CGBaseObjectStyle* source = bars.StyleAt(i);
    if (source == nullptr) continue;
    CFlagEventPropertySet flag;
    if (const CGEventStyle* bar = CGEventStyle::FromStyle(source)) flag = bar->Get();
    // A bar has no body: the flag's body is white, with black text in the head's font, outlined as the head.
    CFillStyle white;
    white.m_nKind = CFillStyle::FILL_SOLID;
    white.m_Color1 = 0x00FFFFFF;
    flag.m_BodyNode.SetFill(&white);
    const COLORREF black = 0;
    flag.m_BodyText.SetFont(flag.m_HeadText.GetFont());
    flag.m_BodyText.SetColor(&black);
    flag.m_BodyNode.SetFgColor(flag.m_HeadNode.GetFgColor());
    flag.m_BodyNode.SetFgStyle(flag.m_HeadNode.GetFgStyle());
    CGFlagEventStyle converted(flag);
    AddConverted(converted, *source, flags);
  }
}
