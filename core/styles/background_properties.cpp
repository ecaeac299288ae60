// The background bag: its pooled fill, colour list and stored record.
#include "core/styles/background_properties.h"

#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/member_kinds.h"

// Holds a single pooled fill and leaves its storage to the CStoredMembers base, which works from
// the member list given here. A further stored member would need its entry in this list.
template <>
struct members::Table<CGBackgroundProperties> {
  static constexpr auto kList = List(Stored<PresentRecord<&CPools::m_Fills>>(&CGBackgroundProperties::m_Fill));
};

// Must come after the list's specialization, which has to be declared before anything instantiates
// it.
template class CStoredMembers<CGBackgroundProperties, SeekableStream>;

void CGBackgroundProperties::SetFill(const CFillStyle* fill) { GetPools()->m_Fills.Set(m_Fill, fill); }
const CFillStyle* CGBackgroundProperties::GetFill() const { return GetPools()->m_Fills.Get(m_Fill); }

void CGBackgroundProperties::GetFillColors(ARRAY<COLORREF>& colors) const {
  AppendFillColors(GetFill(), colors);
}

int32_t CGBackgroundProperties::SetFillColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // Works on a copy, since the pooled fill may be shared with other owners; SetFill then pools the
  // result.
  const CFillStyle fill = RecolouredFill(GetFill(), colors[index], colors[index + 1]);  // out of range gives 0
  SetFill(&fill);
  return index + 2;
}
