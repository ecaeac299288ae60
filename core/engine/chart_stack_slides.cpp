// The chart stack's slides: inserting, removing and moving them, and repairing slides that lack a view
// of their own.
#include <algorithm>
#include <vector>

#include "core/engine/chart_stack.h"

CChartSlide* CChartStack::InsertSlide(const CChartView* view, int index) {
  if (!view) return nullptr;
  // A fresh slide: the list would otherwise hand back a removed slide's object with its settings.
  const int32_t position = m_Slides.Insert(CChartSlide(), index);
  if (position < 0) return nullptr;
  CChartSlide& slide = m_Slides[position];
  slide.SetChartView(const_cast<CChartView*>(view));
  slide.m_bInPresentation = true;
  return &slide;
}

CChartSlide* CChartStack::InsertSlide(const wchar_t* name, int index) { return InsertSlide(Find(name), index); }

bool CChartStack::RemoveSlide(int index) { return m_Slides.Remove(index) >= 0; }

int CChartStack::RemoveSlide(const CChartView* view) {
  int removed = 0;
  for (int32_t i = m_Slides.Length() - 1; i >= 0; --i) {
    if (m_Slides[i].GetChartView() != view) continue;
    m_Slides.Remove(i);
    ++removed;
  }
  return removed;
}

bool CChartStack::MoveSlide(int from, int to) {
  if (from < 0 || from >= m_Slides.Length()) return false;
  const CChartSlide moved = m_Slides[from];
  m_Slides.Remove(from);
  return m_Slides.Insert(moved, to < 0 || to > m_Slides.Length() ? -1 : to) >= 0;
}

CChartSlide* CChartStack::GetSlide(int index) {
  if (index < 0 || index >= m_Slides.Length()) return nullptr;
  return &m_Slides[index];
}

int CChartStack::GetSlideCount(bool inPresentationOnly) const {
  if (!inPresentationOnly) return m_Slides.Length();
  int count = 0;
  for (int32_t i = 0; i < m_Slides.Length(); ++i) count += m_Slides[i].m_bInPresentation ? 1 : 0;
  return count;
}

int CChartStack::GetSlideIndex(const CChartSlide* slide) const { return slide ? m_Slides.Offset(slide) : -1; }

int CChartStack::GetSlideIndex(const CChartView* view) const {
  for (int32_t i = 0; i < m_Slides.Length(); ++i) {
    if (m_Slides[i].GetChartView() == view) return i;
  }
  return -1;
}

void CChartStack::FixSlides() {
  for (int32_t i = 1; i < m_Views.Length(); ++i) {
    CChartView& view = m_Views[i];
    if (view.GetActive() != KcxTypes::KCX_CHRONOLOGY && GetSlideIndex(&view) == -1) InsertSlide(&view, -1);
  }
  struct Shown {
    long view;
    int32_t slide;
  };
  std::vector<Shown> shown;
  for (int32_t i = 0; i < m_Slides.Length(); ++i) shown.push_back({IndexOf(m_Slides[i].GetChartView()), i});
  std::sort(shown.begin(), shown.end(),
            [](const Shown& a, const Shown& b) { return a.view != b.view ? a.view < b.view : a.slide < b.slide; });
  // Among the slides of one view the first keeps it; each later one, from the last, gets its own copy.
  for (size_t k = shown.size(); k-- > 1;) {
    if (shown[k].view < 0 || shown[k].view != shown[k - 1].view) continue;
    CChartView& shared = m_Views[static_cast<int32_t>(shown[k].view)];
    CChartView* own = Add(shared.GetActive(), -1);
    if (!own) continue;
    *own = shared;
    m_Slides[shown[k].slide].SetChartView(own);
  }
}
