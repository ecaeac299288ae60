// Breaks cut out of the chart's time axis.
#include "core/engine/report_engine.h"

// ---- to be built ----

bool CReportEngine::FindBreakSpan(const tagBIGDATETIME&, tagBIGDATETIME&, tagBIGDATETIME&) const { return false; }
bool CReportEngine::FindExistingBreakSpan(double, double&, double&) const { return false; }
bool CReportEngine::InsertBreak(const tagBIGDATETIME&, bool) { return false; }
bool CReportEngine::DeleteBreak(double, bool) { return false; }
