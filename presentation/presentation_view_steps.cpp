// The slide view's steps: revealing the next or previous event, paging the whole chart, and handing
// over to the host window past either end.
#include <wx/event.h>
#include <wx/window.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "core/engine/report_engine.h"
#include "presentation/presentation_view.h"

namespace showdeck {

void CPresentationView::HandOver(bool forward) {
  ReleaseCapture();
  if (!m_hHostWindow) return;
  wxWindow* host = WxWindowOf(m_hHostWindow);
  // As the keyboard would give it: a key-down of the arrow, no release, to the window with the focus.
  auto* key = new wxKeyEvent(wxEVT_KEY_DOWN);
  key->m_keyCode = forward ? WXK_RIGHT : WXK_LEFT;
  key->SetEventObject(host);
  key->SetId(host->GetId());
  host->GetEventHandler()->QueueEvent(key);
  host->SetFocus();
}

void CPresentationView::StepForward() {
  if (!m_pChart) return;
  m_bKeyboardStepping = true;
  if (m_bAtEnd) {
    HandOver(true);
  } else if (m_nStepMode == CChartSlide::kNoJustify) {
    if (!::CPresentationView::HorizontalBarShown(*this)) {
      m_bAtEnd = true;
      HandOver(true);
    } else {
      OnScroll(0xFF00u | SB_PAGEDOWN, 0);
      EnableStepButtons();
      if (m_ptScroll.x >= GetScrollLimits().cx) m_bAtEnd = true;
    }
  } else {
    const int last = static_cast<int>(m_pChart->BrosLength()) - 1;
    if (m_nCurrentEvent >= last) {
      m_bAtEnd = true;
    } else {
      ++m_nCurrentEvent;
      FocusCurrentEvent();
      if (m_nCurrentEvent == last) m_bAtEnd = true;
    }
  }
  m_bAtStart = false;
}

void CPresentationView::StepBack() {
  if (!m_pChart) return;
  m_bKeyboardStepping = true;
  if (m_bAtStart) {
    HandOver(false);
  } else if (m_nStepMode == CChartSlide::kNoJustify) {
    if (!::CPresentationView::HorizontalBarShown(*this)) {
      m_bAtStart = true;
      HandOver(false);
    } else {
      OnScroll(0xFF00u | SB_PAGEUP, 0);
      EnableStepButtons();
      if (m_ptScroll.x == 0) m_bAtStart = true;
    }
  } else if (m_nCurrentEvent < 0) {
    m_bAtStart = true;
  } else {
    --m_nCurrentEvent;
    FocusCurrentEvent();
    if (m_nCurrentEvent < 0) m_bAtStart = true;
  }
  m_bAtEnd = false;
}

}  // namespace showdeck
