// CReportEngine: a chart, as far as its objects are reached through it.
#pragma once

#include "core/foundations/array.h"

class CChartObject;

class CReportEngine {
 public:
  CReportEngine() = default;
  CReportEngine(const CReportEngine&) = default;
  CReportEngine& operator=(const CReportEngine&) = default;
  virtual ~CReportEngine() = default;

  // Fills the list with the chart's objects; the chart keeps owning them.
  virtual void GetChartObjects(ARRAY<CChartObject*>& objects) = 0;
};
