// The chart views' unique ids: made from the local time, never given twice while in use.
#include <string>

#include "core/engine/chart_stack.h"
#include "core/foundations/big_date.h"
#include "core/foundations/local_clock.h"
#include "core/foundations/path_helpers.h"

namespace {

// Year, month, day of week, day, hour, minute, second and millisecond, each in decimal, run together.
std::wstring MomentText(const LocalDateTime& now) {
  std::wstring text;
  for (int64_t part : {now.year, static_cast<int64_t>(now.month),
                       static_cast<int64_t>(DayOfWeek(now.day, now.month, now.year)), static_cast<int64_t>(now.day),
                       static_cast<int64_t>(now.hour), static_cast<int64_t>(now.minute),
                       static_cast<int64_t>(now.second), static_cast<int64_t>(now.millisecond)})
    text += std::to_wstring(part);
  return text;
}

}  // namespace

bool CChartStack::IsUsedId(long id) const {
  for (int32_t i = 0; i < m_UsedIds.Length(); ++i) {
    if (m_UsedIds[i] == id) return true;
  }
  return false;
}

void CChartStack::ForgetId(long id) {
  if (id == -1) return;  // the guard entry stays
  for (int32_t i = 0; i < m_UsedIds.Length(); ++i) {
    if (m_UsedIds[i] != id) continue;
    m_UsedIds.Remove(i);
    return;
  }
}

long CChartStack::MakeUniqueId() {
  const std::wstring text = MomentText(LocalNow());
  const uint32_t start = TextCrc32(text.c_str(), text.size());
  // Views made within one millisecond share the moment: the next free value after it is theirs.
  uint32_t value = start;
  while (IsUsedId(static_cast<int32_t>(value))) {
    ++value;
    if (value == start) return -1;
  }
  const long id = static_cast<int32_t>(value);
  if (m_UsedIds.Insert(id) < 0) return -1;
  return id;
}

void CChartStack::SetChartIds() {
  m_UsedIds.Clear();
  m_UsedIds.Insert(-1);
  for (int32_t i = 1; i < m_Views.Length(); ++i) {
    const long id = m_Views[i].GetUniqueId();
    if (id != -1 && !IsUsedId(id)) m_UsedIds.Insert(id);
  }
  for (int32_t i = 1; i < m_Views.Length(); ++i) {
    if (m_Views[i].GetUniqueId() == -1) m_Views[i].SetUniqueId(MakeUniqueId());
  }
}
