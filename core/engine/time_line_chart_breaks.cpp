// The time-line chart's axis changes: breaks and expansion as undoable steps that keep every object at
// its dates.
#include "core/engine/object_time_span.h"
#include "core/engine/time_line_chart.h"

// Runs an axis change through the engine's journaled step, handing it a callback that puts objects
// back from their date spans once the axis has changed. The chart rectangle is updated before the
// objects move and again after, because the move can change how far they reach.
bool CGVuvaZova::JournaledAxisChange(const std::function<bool()>& change) {
  return CReportEngine::JournaledAxisChange(change, [this](const ARRAY<ObjectTimeSpan>& spans, ARRAY<CChartObject*>& objects) {
    ApplyOptions();
    UpdateChartRect();
    RedistributeChartObjects(spans, objects);
    UpdateChartRect();
  });
}

bool CGVuvaZova::InsertBreak(const tagBIGDATETIME& at, bool testOnly) {
  // A test goes straight to the engine, so it neither journals a step nor moves objects.
  if (testOnly) return CReportEngine::InsertBreak(at, true);
  return JournaledAxisChange([&] { return CReportEngine::InsertBreak(at, false); });
}

bool CGVuvaZova::DeleteBreak(double tic, bool testOnly) {
  if (testOnly) return CReportEngine::DeleteBreak(tic, true);
  return JournaledAxisChange([&] { return CReportEngine::DeleteBreak(tic, false); });
}

void CGVuvaZova::Expand(double inches) {
  JournaledAxisChange([&] {
    // Both right edges move by the same amount so that the axes stay aligned.
    m_Axis.right += inches;
    m_SecondAxis.right += inches;
    const tagBIGDATETIME start = GetMinDataDate().Expand().GetEarliest(), end = GetMaxDataDate().Expand().GetLatest();
    m_Axis.ApproximateDateScale(&start, &end, GetMaxPrecision(), GetMinPrecision());
    return true;
  });
}
