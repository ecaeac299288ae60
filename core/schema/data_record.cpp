// Finding and adding field slots, and resetting a record's values.
#include "core/schema/data_record.h"

#include <algorithm>

int __CDataRecord::FindField(uint32_t id) const {
  // Ids are mostly numbered from 1 without gaps, so the slot with id n is the n-th: when it is there
  // and the one before it has another id, no search is needed.
  const size_t guess = static_cast<size_t>(id) - 1;
  if (guess < m_Fields.size() && m_Fields[guess].GetId() == id && (guess == 0 || m_Fields[guess - 1].GetId() != id)) {
    return static_cast<int>(guess);
  }
  auto found = std::lower_bound(m_Fields.begin(), m_Fields.end(), id,
                                [](const __CField& slot, uint32_t key) { return slot.GetId() < key; });
  if (found == m_Fields.end() || found->GetId() != id) return -1;
  return static_cast<int>(found - m_Fields.begin());
}

__CField* __CDataRecord::GetField(uint32_t id) {
  const int at = FindField(id);
  if (at >= 0) return &m_Fields[static_cast<size_t>(at)];
  m_Absent = __CField(0, 0, 0);
  return &m_Absent;
}

void CDataRecordTemplate::AddField(const __CField& slot) {
  // After every slot of the same or a lower id: the list stays sorted, equal ids in the order added,
  // without sorting the whole list again for each of the schema's slots.
  std::vector<__CField>& fields = m_Record.m_Fields;
  const auto after = std::upper_bound(fields.begin(), fields.end(), slot.GetId(),
                                      [](uint32_t id, const __CField& field) { return id < field.GetId(); });
  fields.insert(after, slot);
}

void CDataRecord::ResetValues() {
  for (size_t i = 0; i < m_WorkingSet.m_Fields.size(); ++i) m_WorkingSet.m_Fields[i].ResetValue(m_Template.m_Fields[i]);
}
