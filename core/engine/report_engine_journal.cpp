// The chart's undo record, its sub-objects' records and its dirty state.
#include "core/engine/report_engine.h"

// ---- to be built ----

bool CReportEngine::jwrite(JOURNAL_OPERATIONS) { return false; }
bool CReportEngine::jread(JOURNAL_OPERATIONS&) { return false; }
void CReportEngine::SetAllDirty() {}
void CReportEngine::deleteImages(bool&, ARRAY<CGImage*>&) {}
void CReportEngine::deleteAnnotations(bool, ARRAY<CGAnnotation*>&) {}
