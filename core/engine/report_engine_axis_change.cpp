// The undoable frame every chart puts around a change of its axis: the objects' time spans recorded,
// the chart's state journaled before and after, and the chart's own relayout once the change is made.
#include "core/engine/object_time_span.h"
#include "core/engine/report_engine.h"

bool CReportEngine::JournaledAxisChange(const std::function<bool()>& change, const AxisRelayout& relayout) {
  ARRAY<CChartObject*> objects;
  ARRAY<ObjectTimeSpan> spans;
  GetChartObjects(objects);
  CalcObjectTimeSpans(objects, spans);
  jstartTransaction();
  DirtyAllChartObjects(true);
  jwrite(JOURNAL_BEFORE);
  const bool changed = change();
  if (changed) relayout(spans, objects);
  jwrite(JOURNAL_AFTER);
  DirtyAllChartObjects(false);
  return changed;
}
