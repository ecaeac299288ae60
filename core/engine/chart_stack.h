// CChartStack: the document's chart views, in order, each with its chart type; the event list owns it
// and every event holds one graphic set per view.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/report_types.h"

class EVENT_ARRAY;

class CChartView {
 public:
  explicit CChartView(KcxTypes::KCX_REPORT_TYPES type = KcxTypes::KCX_NO_REPORT) : m_type(type) {}
  KcxTypes::KCX_REPORT_TYPES GetChartType() const { return m_type; }
  // The view's position in its stack; -1 before it is placed.
  int GetIndex() const { return m_nIndex; }

 private:
  friend class CChartStack;
  KcxTypes::KCX_REPORT_TYPES m_type;
  int m_nIndex = -1;
};

class CChartStack {
 public:
  explicit CChartStack(EVENT_ARRAY* owner) : m_pOwner(owner) {}
  // A copy or assignment takes the views; the owning list stays this stack's own (null for a copy).
  CChartStack(const CChartStack& other) : m_views(other.m_views) {}
  CChartStack& operator=(const CChartStack& other);

  void Clear() { m_views.clear(); }
  CChartStack& copy(const CChartStack& other) { return *this = other; }

  int GetCount() const { return static_cast<int>(m_views.size()); }
  // Out of range: a view without a chart.
  const CChartView& operator[](int index) const;
  // Null out of range; valid until the next view is added or removed.
  CChartView* GetView(int index);

  // Inserts a view before index (negative or past the end: appended) and gives every event of the
  // owning list a graphic set for it there. Returns the view's index.
  int AddView(KcxTypes::KCX_REPORT_TYPES type, int index = -1);
  // Removes the view and every event's set for it; -1 when out of range.
  int RemoveView(int index);

 private:
  void Renumber();

  EVENT_ARRAY* m_pOwner = nullptr;  // not owned
  std::vector<CChartView> m_views;
};
