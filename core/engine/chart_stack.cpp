// The chart stack's views: adding and removing them with their events' graphic sets, finding them,
// copying a whole stack, and what reaches every view at once.
#include "core/engine/chart_stack.h"

#include <limits>

#include "core/engine/chronology.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event_array.h"
#include "platform/text/case_fold.h"

namespace {

// Keeps the list of views in step with the events' graphic sets, which are held by view index, and
// with the ids in use. Add builds a view, links it, gives the events a set at its position and
// renumbers the views behind it; Remove takes the same things away again, the slides first. copy
// rebuilds the stack through Add, so each new view has its own id and sets before content is
// assigned to it. A null name matches no view.
bool SameName(const CChartView& view, const wchar_t* name) {
  return name && text::EqualsNoCase(view.GetName(), name);
}

}  // namespace

CChartStack::CChartStack(EVENT_ARRAY* events) : cKCXobject(KcxTypes::KCX_CChartStack, true), m_pEventArray(events) {
  m_UsedIds.Insert(-1);
  Clear();
}

CChartStack::~CChartStack() { Clear(); }

CChartView* CChartStack::Add(KcxTypes::KCX_REPORT_TYPES type, long index) {
  if (!m_pEventArray) return nullptr;
  const long id = MakeUniqueId();
  // The id is already reserved here, so the failing paths below have to give it back.
  if (id == -1) return nullptr;
  // A long can be wider than the list's int32_t index, so the range is checked before the cast.
  const bool inRange = index >= 0 && index <= std::numeric_limits<int32_t>::max();
  const int32_t position = m_Views.InsertNULL(inRange ? static_cast<int32_t>(index) : -1);
  if (position < 0) {
    ForgetId(id);
    return nullptr;
  }
  CChartView& view = m_Views[position];
  // Must come before SetUniqueId, since it puts the id back to -1.
  view.ResetToDefaults();
  view.SetUniqueId(id);
  if (!view.AllocCharts(type)) {
    m_Views.Remove(position);
    ForgetId(id);
    return nullptr;
  }
  view.m_nIndex = position;
  view.m_pEventArray = m_pEventArray;
  view.ResetChartViewPtrs();
  for (int32_t i = 0; i < m_pEventArray->Length(); ++i) {
    cEVENT& event = (*m_pEventArray)[i];
    event.SetUseable(event.AddGraphicEventSet(type, position), 1);
  }
  // The rebuild waits until the events have their sets for this position.
  view.ResetEventArrayPtrs(true);
  // Inserting at 1 among three views moves the old 1 and 2 to 2 and 3, and their stored indexes
  // must follow.
  for (int32_t i = position + 1; i < m_Views.Length(); ++i) m_Views[i].m_nIndex = i;
  return &view;
}

void CChartStack::Remove(int index) {
  if (index < 0 || index >= m_Views.Length()) return;
  CChartView& view = m_Views[index];
  // Slides hold a bare pointer to the view, so they go while it still points at this view.
  RemoveSlide(&view);
  view.UnallocCharts();
  ForgetId(view.GetUniqueId());
  m_Views.Remove(index);
  for (int32_t i = index; i < m_Views.Length(); ++i) m_Views[i].m_nIndex = i;
  if (!m_pEventArray) return;
  for (int32_t i = 0; i < m_pEventArray->Length(); ++i) (*m_pEventArray)[i].RemoveGraphicEventSet(index);
}

void CChartStack::Remove(const wchar_t* name) {
  for (int32_t i = 1; i < m_Views.Length(); ++i) {
    if (!SameName(m_Views[i], name)) continue;
    Remove(i);
    return;
  }
}

void CChartStack::Clear() {
  m_nCurrentSlide = 0;
  // From the end, so that no remaining view has to be renumbered.
  for (int32_t i = m_Views.Length() - 1; i >= 0; --i) Remove(i);
  m_Slides.Clear();
  m_UsedIds.Clear();
  m_UsedIds.Insert(-1);
}

CChartView* CChartStack::Find(long id) {
  for (int32_t i = 0; i < m_Views.Length(); ++i) {
    if (m_Views[i].GetUniqueId() == id) return &m_Views[i];
  }
  return nullptr;
}

CChartView* CChartStack::Find(const wchar_t* name) {
  for (int32_t i = 0; i < m_Views.Length(); ++i) {
    if (SameName(m_Views[i], name)) return &m_Views[i];
  }
  return nullptr;
}

long CChartStack::IndexOf(const CChartView* view) const { return view ? m_Views.Offset(view) : -1; }

long CChartStack::IndexOf(const wchar_t* name) { return IndexOf(Find(name)); }

void CChartStack::ColumnAdded(KcxTypes::EVENT_PROPERTY property) {
  for (int32_t i = 0; i < m_Slides.Length(); ++i) m_Slides[i].m_InfoPopupColumns.AddColumn(property, false);
  for (int32_t i = 0; i < m_Views.Length(); ++i) {
    if (CChronology* chronology = m_Views[i].GetChron()) chronology->AddColumn(property);
  }
}

void CChartStack::ColumnRemoved(KcxTypes::EVENT_PROPERTY property) {
  for (int32_t i = 0; i < m_Slides.Length(); ++i) m_Slides[i].m_InfoPopupColumns.RemoveColumn(property);
  for (int32_t i = 0; i < m_Views.Length(); ++i) {
    if (CChronology* chronology = m_Views[i].GetChron()) chronology->RemoveColumn(property);
  }
}

void CChartStack::copy(const CChartStack& other) {
  if (this == &other) return;
  Clear();
  cKCXobject::operator=(other);
  for (int32_t i = 0; i < other.Length(); ++i) {
    // A source view without charts has nothing to copy, and so no slide either.
    CChartView* view = Add(other[i].GetChartType(), -1);
    if (!view) continue;
    *view = other[i];
    if (i == 0) continue;
    CChartSlide* slide = InsertSlide(view, -1);
    // View 0 has no slide, hence the offset: view 3 takes its settings from slide 2. Where the
    // source has no such slide, the new one keeps its defaults.
    const CChartSlide* source = i - 1 < other.m_Slides.Length() ? &other.m_Slides[i - 1] : nullptr;
    // Not an assignment, which would point the slide at the other stack's view.
    if (slide && source) slide->copy(*source);
  }
}

void CChartStack::setAllChartsDirty(bool dirty) {
  for (int32_t i = 0; i < m_Views.Length(); ++i) {
    CChartView& view = m_Views[i];
    if (dirty) {
      view.setAllDirty();
    } else {
      view.clearAllDirty();
    }
    // The calls above reach only the charts; the view's own flag is set separately.
    view.SetDirty(dirty);
  }
}
