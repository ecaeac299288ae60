// Reducing a copy of the document's events and views to what a reduced document holds.
#include "core/engine/chart_converter.h"
#include "core/engine/chart_stack.h"
#include "core/engine/flag_chart.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"

namespace {

// A reduced document keeps no times, places or attachments.
constexpr KcxTypes::EVENT_PROPERTY kDropped[] = {KcxTypes::EP_START_TIME, KcxTypes::EP_END_TIME, KcxTypes::EP_PLACE,
                                                 KcxTypes::EP_ATTACHMENT};

// View 0 and a new time-line view made from view 0's chart.
void RebuildStack(CChartStack& stack) {
  for (int i = stack.Length() - 1; i >= 1; --i) stack.Remove(i);
  CChartView* added = stack.Add(KcxTypes::KCX_TIMELINE, -1);
  if (!added) return;
  stack.InsertSlide(added, -1);
  const CChartView& first = stack[0];
  if (first.GetFlagChart() && added->GetBarChart()) {
    ChartConverter::ConvertToVuvaZova(*first.GetFlagChart(), *added->GetBarChart());
  } else if (first.GetBarChart()) {
    *added = first;
  }
}

}  // namespace

void EVENT_ARRAY::ReduceToBFile() {
  CChartStack& stack = *m_ChartStack;
  if (stack.Length() > 2 || !stack[0].GetBarChart()) RebuildStack(stack);
  if (stack.Length() > 1) {
    if (CGVuvaZova* chart = stack[1].GetBarChart()) {
      chart->GetLegend().Show(false);
      chart->RemoveGraphicFills();
    }
  }
  for (long i = Length() - 1; i >= 0; --i) {
    for (KcxTypes::EVENT_PROPERTY property : kDropped) (*this)[i].Set(property, std::wstring());
  }
}
