// The progress bar's range arithmetic and its gauge.
#include "platform/mfc/progress_ctrl.h"

#include <algorithm>

#include <wx/gauge.h>

#include "platform/mfc/control_factory.h"
#include "platform/mfc/dialog_template.h"

// Keeps a progress bar's range, position and step in its own members and copies them to a wxGauge.
// The setters that move the bar hold the position within the range and then call UpdateGauge,
// which works only once the control exists.
VZ_IMPLEMENT_DYNAMIC(CProgressCtrl, CCommonControl)

namespace {
constexpr DWORD PBS_VERTICAL = 0x4;
}  // namespace

wxWindow* CProgressCtrl::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  const long orientation = style & PBS_VERTICAL ? wxGA_VERTICAL : wxGA_HORIZONTAL;
  // A gauge counts from 0, so it is given the length of the range.
  return new wxGauge(parent, wxId, m_nUpper - m_nLower, wxPoint(rect.left, rect.top),
                     wxSize(rect.Width(), rect.Height()), orientation | wxGA_SMOOTH);
}

void CProgressCtrl::SetRange32(int lower, int upper) {
  m_nLower = lower;
  // An upper bound below the lower one is raised to it, because std::clamp needs its bounds in
  // order.
  m_nUpper = std::max(upper, lower);
  m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
  UpdateGauge();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = m_nLower;
  upper = m_nUpper;
}

int CProgressCtrl::SetPos(int position) {
  const int previous = m_nPos;
  m_nPos = std::clamp(position, m_nLower, m_nUpper);
  UpdateGauge();
  return previous;
}

int CProgressCtrl::SetStep(int step) {
  const int previous = m_nStep;
  m_nStep = step;
  return previous;
}

int CProgressCtrl::StepIt() {
  const int previous = m_nPos;
  int next = m_nPos + m_nStep;
  // Steps past the end wrap round: in 0 to 100, 95 plus 10 gives 5. The clamp below catches
  // negative steps and overlong ones.
  if (next > m_nUpper) next = m_nLower + (next - m_nUpper);
  m_nPos = std::clamp(next, m_nLower, m_nUpper);
  UpdateGauge();
  return previous;
}

void CProgressCtrl::UpdateGauge() {
  auto* gauge = dynamic_cast<wxGauge*>(GetWx());
  if (!gauge) return;
  // At least 1, so an empty range still gives the gauge a length. For 50 to 150, position 75 shows
  // as 25 of 100.
  gauge->SetRange(std::max(m_nUpper - m_nLower, 1));
  gauge->SetValue(m_nPos - m_nLower);
}

void RegisterProgressBarClass() {
  RegisterControlClass(CProgressCtrl::kClassName, [](wxWindow* parent, const DialogItemTemplate&, const CRect& place) -> wxWindow* {
    return new wxGauge(parent, wxID_ANY, 100, wxPoint(place.left, place.top), wxSize(place.Width(), place.Height()),
                       wxGA_HORIZONTAL | wxGA_SMOOTH);
  });
}
