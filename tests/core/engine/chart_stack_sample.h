// An event list whose chart stack has a working chart and saved charts, each saved chart with its slide.
#pragma once

#include <string>

#include "core/engine/chart_stack.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

namespace testing_support {

// View 0 "Working", a time line; views 1.. named "A", "B", ..., time line and flag chart in turn, slide i
// showing view i + 1. Layout: one character a slide, '+' in the presentation and '-' out of it.
struct StackWithSlides {
  explicit StackWithSlides(const std::string& layout = "", int eventCount = 2) {
    for (int i = 0; i < eventCount; ++i) {
      cEVENT event;
      event.Set(KcxTypes::EP_NAME, (L"Event " + std::to_wstring(i + 1)).c_str());
      event.Set(KcxTypes::EP_START_DATE, (std::to_wstring(i % 12 + 1) + L"/1/2020").c_str());
      events.Insert(event);
    }
    stack.Add(KcxTypes::KCX_TIMELINE, -1)->SetName(L"Working");
    for (size_t i = 0; i < layout.size(); ++i) {
      CChartView* view = stack.Add(i % 2 ? KcxTypes::KCX_FLAGCHART : KcxTypes::KCX_TIMELINE, -1);
      view->SetName(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
      stack.InsertSlide(view, -1)->m_bInPresentation = layout[i] == '+';
    }
  }
  // The names of the slides' views, in slide order.
  std::wstring SlideViews() {
    std::wstring names;
    for (int i = 0; i < stack.GetSlideCount(false); ++i) names += stack.GetSlide(i)->GetChartView()->GetName();
    return names;
  }

  EVENT_ARRAY events;
  CChartStack& stack = *events.m_ChartStack;
};

}  // namespace testing_support
