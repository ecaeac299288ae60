// CGLegend: building one entry per category in use, with the head fills of its events as swatches.
#include <set>

#include "core/engine/graphic_event.h"
#include "core/engine/legend.h"
#include "core/styles/category.h"
#include "core/styles/category_list.h"
#include "platform/text/case_fold.h"

namespace {

// Categories in use are told apart by their own order, which minds case.
struct ByCategory {
  bool operator()(const CCategory* a, const CCategory* b) const { return *a < *b; }
};

}  // namespace

void CGLegend::BuildItems(const CCategoryList& categories, const ARRAY<CGBaseEvent*>& events) {
  m_Items.destroy();
  std::set<const CCategory*, ByCategory> used;
  for (int32_t i = 0; i < events.Length(); ++i)
    if (events[i])
      if (const CCategory* category = events[i]->GetCategory()) used.insert(category);
  for (int32_t i = 0; i < categories.Length(); ++i) {
    const CCategory& category = categories[i];
    if (!used.contains(&category)) continue;
    CGLegendItem item;
    item.SetText(category.m_szDescription.c_str());
    m_Items.Insert(item);
  }
  for (int32_t i = 0; i < events.Length(); ++i) {
    if (!events[i]) continue;
    const CCategory* category = events[i]->GetCategory();
    const CFillStyle* fill = events[i]->GetHeadFill();
    if (!category || !fill) continue;
    // Names that differ only in case share the first entry of that name.
    for (int32_t j = 0; j < m_Items.Length(); ++j) {
      if (!text::EqualsNoCase(m_Items[j].GetText().str(), category->m_szDescription)) continue;
      m_Items[j].AddSwatch(fill);
      break;
    }
  }
  for (int32_t i = 0; i < m_Items.Length(); ++i) {
    if (m_Items[i].GetText().IsEmpty()) m_Items[i].SetText(L"Unassigned");
    m_Items[i].SetFont(GetFont());
    m_Items[i].SetFontColor(GetFontColor());
  }
}
