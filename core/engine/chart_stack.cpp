// The chart views of a document and the graphic sets they give the events.
#include "core/engine/chart_stack.h"

#include "core/events/event_array.h"

CChartStack& CChartStack::operator=(const CChartStack& other) {
  if (this != &other) m_views = other.m_views;
  return *this;
}

const CChartView& CChartStack::operator[](int index) const {
  static const CChartView kNone;
  if (index < 0 || index >= GetCount()) return kNone;
  return m_views[static_cast<size_t>(index)];
}

CChartView* CChartStack::GetView(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return &m_views[static_cast<size_t>(index)];
}

int CChartStack::AddView(KcxTypes::KCX_REPORT_TYPES type, int index) {
  if (index < 0 || index > GetCount()) index = GetCount();
  m_views.insert(m_views.begin() + index, CChartView(type));
  Renumber();
  if (m_pOwner) {
    for (int32_t i = 0; i < m_pOwner->Length(); ++i) (*m_pOwner)[i].AddGraphicEventSet(type, index);
  }
  return index;
}

int CChartStack::RemoveView(int index) {
  if (index < 0 || index >= GetCount()) return -1;
  m_views.erase(m_views.begin() + index);
  Renumber();
  if (m_pOwner) {
    for (int32_t i = 0; i < m_pOwner->Length(); ++i) (*m_pOwner)[i].RemoveGraphicEventSet(index);
  }
  return index;
}

void CChartStack::Renumber() {
  for (size_t i = 0; i < m_views.size(); ++i) m_views[i].m_nIndex = static_cast<int>(i);
}
