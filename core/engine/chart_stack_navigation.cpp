// Stepping through the presentation's slides from the current one.
#include <algorithm>

#include "core/engine/chart_stack.h"

// Moves the current index along the slides, passing over those that SlideSkipped rejects. First
// and last put the index just outside the list and take one ordinary step; next and previous clamp
// it before they step. AtFirstSlide and AtLastSlide make such a move, compare where it ended and
// put the index back.
bool CChartStack::SlideSkipped(int index, bool visibleOnly) {
  const CChartSlide& slide = m_Slides[index];
  if (visibleOnly && !slide.m_bInPresentation) return true;
  return slide.GetChartView() && slide.GetChartView()->GetActive() == KcxTypes::KCX_CHRONOLOGY;
}

void CChartStack::SetCurrentSlide(int index) {
  if (index >= -1 && index <= m_Slides.Length()) m_nCurrentSlide = index;
}

CChartSlide* CChartStack::GetNextSlide(bool visibleOnly) {
  const int32_t count = m_Slides.Length();
  // With 3 slides, an index of 7 becomes 2 and the step ends at 3 with null; -1 steps to 0.
  m_nCurrentSlide = std::max(-1, std::min(m_nCurrentSlide, count - 1));
  while (++m_nCurrentSlide < count) {
    if (!SlideSkipped(m_nCurrentSlide, visibleOnly)) return &m_Slides[m_nCurrentSlide];
  }
  return nullptr;
}

CChartSlide* CChartStack::GetPrevSlide(bool visibleOnly) {
  // At least 1, so the decrement stops at 0; an empty list ends there too, with null.
  m_nCurrentSlide = std::max(1, std::min(m_nCurrentSlide, m_Slides.Length()));
  // Slide 0 is where stepping back ends, whether it would be skipped or not.
  while (--m_nCurrentSlide >= 1) {
    if (!SlideSkipped(m_nCurrentSlide, visibleOnly)) break;
  }
  return GetCurrSlide();
}

CChartSlide* CChartStack::GetFirstSlide(bool visibleOnly) {
  m_nCurrentSlide = -1;
  return GetNextSlide(visibleOnly);
}

CChartSlide* CChartStack::GetLastSlide(bool visibleOnly) {
  m_nCurrentSlide = m_Slides.Length();
  return GetPrevSlide(visibleOnly);
}

bool CChartStack::AtFirstSlide() {
  const int32_t remembered = m_nCurrentSlide;
  GetFirstSlide(true);
  // If the first visible slide is 2, then 0, 1 and 2 all answer true.
  const bool atFirst = m_nCurrentSlide >= remembered;
  m_nCurrentSlide = remembered;
  return atFirst;
}

bool CChartStack::AtLastSlide() {
  const int32_t remembered = m_nCurrentSlide;
  GetLastSlide(true);
  const bool atLast = remembered >= m_nCurrentSlide;
  m_nCurrentSlide = remembered;
  return atLast;
}
