// showdeck::CPresentationView: the view in the control's frame, showing the document's current chart.
#pragma once

#include "app/mainwnd/base_chart_view.h"

namespace showdeck {

class CPresentationView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CPresentationView)

 public:
  CReportEngine* GetChart() override;
};

}  // namespace showdeck
