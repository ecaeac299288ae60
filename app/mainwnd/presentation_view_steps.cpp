// CPresentationView's stepping through a slide's events and through the slides, and the toolbar's step
// buttons.
#include <wx/window.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/report_engine.h"

// Walks through a slide and on to its neighbours. A step scrolls by a page on a slide without a
// step mode; otherwise it changes m_nCurrentStep and lets ScrollToStep bring the event into view.
// Reaching either end only sets m_bAtEnd or m_bAtStart, and the next step in that direction
// changes the slide. Slide changes go through EnterSlide, with the toolbar's chart number kept in
// step with the stack.
bool CPresentationView::HorizontalBarShown(const CWnd& view) {
  const wxWindow* window = view.GetWx();
  return window && window->GetScrollRange(wxHORIZONTAL) > window->GetScrollThumb(wxHORIZONTAL);
}

bool CPresentationView::HasHorizontalScrollBar() const { return HorizontalBarShown(*this); }

void CPresentationView::OnStepForward() {
  if (!m_pChart) return;
  // Makes the current event take the highlight over whatever the pointer rests on, until the mouse
  // moves again.
  m_bKeyboardStep = true;
  if (m_bAtEnd) {
    OnNextSlide();
    return;
  }
  if (m_WorkingSlide.m_nJustify == CChartSlide::kNoJustify) {
    if (!HasHorizontalScrollBar()) {
      m_bAtEnd = true;
      OnNextSlide();
      m_bAtStart = false;
      return;
    }
    // The low byte scrolls horizontally; 0xFF in the high byte leaves the vertical position alone.
    OnScroll(0xFF00u | SB_PAGEDOWN, 0);
    UpdateToolbarButtons();
    if (m_ptScroll.x < GetScrollLimits().cx) {
      m_bAtStart = false;
      return;
    }
  } else {
    // With three events the steps go from -1 to 0, 1 and 2. Reaching 2 sets m_bAtEnd, and the
    // fourth step forward leaves the slide.
    const long last = m_pChart->BrosLength() - 1;
    if (m_nCurrentStep < last) {
      ++m_nCurrentStep;
      ScrollToStep();
      if (m_nCurrentStep < last) {
        m_bAtStart = false;
        return;
      }
    }
  }
  m_bAtEnd = true;
  m_bAtStart = false;
}

void CPresentationView::OnStepBack() {
  if (!m_pChart) return;
  m_bKeyboardStep = true;
  if (m_bAtStart) {
    OnPrevSlide();
    return;
  }
  if (m_WorkingSlide.m_nJustify == CChartSlide::kNoJustify) {
    if (!HasHorizontalScrollBar()) {
      m_bAtEnd = true;
      OnPrevSlide();
      return;
    }
    OnScroll(0xFF00u | SB_PAGEUP, 0);
    UpdateToolbarButtons();
    if (m_ptScroll.x == 0) m_bAtStart = true;
  } else {
    if (m_nCurrentStep >= 0) {
      --m_nCurrentStep;
      ScrollToStep();
    }
    // Hiding the first event gives -1; only the following step back goes to the previous slide.
    if (m_nCurrentStep < 0) m_bAtStart = true;
  }
  m_bAtEnd = false;
}

void CPresentationView::EnterSlide(CChartSlide& slide) {
  ShowSlide(slide);
  ResetSlideState();
  m_bAtStart = true;
  PrepareChart();
}

void CPresentationView::OnNextSlide() {
  // Ends a running pan first, or its timer would go on scrolling the new slide along the old path.
  StopAnimation();
  CChartStack* stack = GetStack();
  if (!m_pChart || !m_bAllSlides || !stack) return;
  if (stack->AtLastSlide()) {
    UpdateToolbarButtons();
    return;
  }
  CChartSlide* slide = stack->GetNextSlide(true);
  if (!slide) return;
  m_pToolbar->SetCurrentChart(m_pToolbar->GetCurrentChart() + 1);
  EnterSlide(*slide);
  UpdateToolbarButtons();
  Invalidate(TRUE);
}

void CPresentationView::OnPrevSlide() {
  StopAnimation();
  CChartStack* stack = GetStack();
  if (!m_pChart || !m_bAllSlides || !stack) return;
  if (stack->AtFirstSlide()) {
    UpdateToolbarButtons();
    return;
  }
  CChartSlide* slide = stack->GetPrevSlide(true);
  if (!slide) return;
  m_pToolbar->SetCurrentChart(m_pToolbar->GetCurrentChart() - 1);
  EnterSlide(*slide);
  // Coming back, the slide is shown as it was left: complete, and a step back hides its last event.
  m_bAtEnd = true;
  m_nCurrentStep = static_cast<int>(m_pChart->BrosLength()) - 1;
  // Has to follow EnterSlide, which sets it to true.
  m_bAtStart = false;
  UpdateToolbarButtons();
  Invalidate(TRUE);
}

void CPresentationView::OnRestart() {
  if (!m_pChart) return;
  if (m_bAllSlides) {
    CChartSlide* slide = GetStack()->GetFirstSlide(true);
    if (!slide) return;
    ShowSlide(*slide);
    m_pToolbar->SetCurrentChart(0);
    PrepareChart();
    UpdateToolbarButtons();
  }
  ResetSlideState();
  Invalidate(TRUE);
}

// Turns a zero-based number among the slides included in the presentation into an index in the
// whole stack. If only slides 0 and 2 are included, 1 gives 2; a number beyond them gives 0.
int CPresentationView::SlideIndexFromMenuNumber(int n) {
  CChartStack* stack = GetStack();
  int included = 0;
  const int count = stack->GetSlideCount(false);
  for (int i = 0; i < count; ++i) {
    if (!stack->GetSlide(i)->m_bInPresentation) continue;
    if (included++ == n) return i;
  }
  return 0;
}

void CPresentationView::OnGoToChart() {
  CChartStack* stack = GetStack();
  if (!m_pChart || !m_bAllSlides || !stack) return;
  // Placed one before the wanted slide, because GetNextSlide moves forward before it answers.
  stack->SetCurrentSlide(SlideIndexFromMenuNumber(m_pToolbar->GetCurrentChart()) - 1);
  CChartSlide* slide = stack->GetNextSlide(true);
  if (!slide) return;
  EnterSlide(*slide);
  UpdateToolbarButtons();
  Invalidate(TRUE);
}

void CPresentationView::UpdateToolbarButtons() {
  if (!m_pChart) return;
  // A chart without events is complete at step -1, since -1 + 1 equals its length of 0.
  const bool complete = m_nCurrentStep + 1 == static_cast<int>(m_pChart->BrosLength());
  CChartStack* stack = GetStack();
  if (m_bAllSlides && stack) {
    m_pToolbar->EnableStepBack(!(stack->AtFirstSlide() && m_nCurrentStep < 0));
    m_pToolbar->EnableStepForward(!stack->AtLastSlide() || !complete);
  } else {
    m_pToolbar->EnableStepBack(m_nCurrentStep >= 0);
    m_pToolbar->EnableStepForward(!complete);
  }
}
