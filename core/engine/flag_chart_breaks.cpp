// The flag chart's axis changes: breaks and lengthening as undoable steps that keep every object at
// its dates.
#include <cmath>

#include "core/engine/flag_chart.h"
#include "core/engine/object_time_span.h"

// The flags are placed afresh around the changed axis, then return to their dates.
void CGFlagChart::RelayoutAfterBreak(const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects) {
  ShuffleAxis();
  ApplyOptions();
  UpdateChartRect();
  ResetEventsAutoArrange();
  RedistributeChartObjects(spans, objects);
  UpdateChartRect();
}

bool CGFlagChart::InsertBreak(const tagBIGDATETIME& at, bool testOnly) {
  if (testOnly) return CReportEngine::InsertBreak(at, true);
  return JournaledAxisChange([&] { return CReportEngine::InsertBreak(at, false); }, [this](const auto& spans, auto& objects) { RelayoutAfterBreak(spans, objects); });
}

bool CGFlagChart::DeleteBreak(double tic, bool testOnly) {
  if (testOnly) return CReportEngine::DeleteBreak(tic, true);
  return JournaledAxisChange([&] { return CReportEngine::DeleteBreak(tic, false); }, [this](const auto& spans, auto& objects) { RelayoutAfterBreak(spans, objects); });
}

void CGFlagChart::Expand(double inches) {
  const bool vertical = GetAxisOrientation() == 1;
  double& farEnd = vertical ? m_Axis.bottom : m_Axis.right;
  const double newEnd = farEnd + inches;
  if (std::fabs(2 * inches) > newEnd || newEnd > kLongestAxis) return;
  JournaledAxisChange(
      [&] {
        farEnd = newEnd;
        RescaleAxis();
        return true;
      },
      [this](const auto& spans, auto& objects) {
        ShuffleAxis();
        ApplyOptions();
        UpdateChartRect();
        RedistributeChartObjects(spans, objects);
      });
}
