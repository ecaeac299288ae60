// The legend, gridlines, border, slide settings and chronology columns of a new chart.
#include "app/shell/new_chart_looks.h"

#include <cstdint>

#include "app/grid/columns_collection.h"
#include "app/shell/app_options.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/report_engine.h"

namespace {

// Copies the program's options into a newly made chart: one function sets the engine's legend,
// gridlines and border, the other fills the slide and adds the visible columns to the view's
// chronology.
constexpr uint32_t kNoJustifyStep = 3;

}  // namespace

void ApplyNewChartLooks(CReportEngine& chart, const CAppOptions& options) {
  chart.GetLegend().Show(options.m_bShowLegend);
  chart.ShowGridlines(&options.m_bShowGridLines);
  chart.ShowBorder(&options.m_bShowBorders);
}

void ApplyNewSlideSettings(CChartSlide& slide, CChartView& view, const CAppOptions& options, const ColumnsCollection& columns) {
  slide.m_bInPresentation = options.m_bChartPresent;
  slide.m_nHighlight = static_cast<uint32_t>(options.m_nChartHighlight);
  // With m_bChartStep off, 3 is stored whatever m_nChartJustify holds.
  slide.m_nJustify = options.m_bChartStep ? static_cast<uint32_t>(options.m_nChartJustify) : kNoJustifyStep;
  slide.m_bFitHeight = options.m_bChartToHeight;
  slide.m_bInfoPopups = options.m_bShowExtraEventInfo;
  // This precedes the loop, which adds custom columns to the same member; assigning afterwards
  // would replace them.
  slide.m_InfoPopupColumns = options.m_InfoPopupColumns;
  slide.m_nStepOrder = options.m_nEventStepOrder;
  for (const auto& column : columns.VisibleColumns()) {
    // Without a chronology this step is skipped, yet custom columns still join the popup columns.
    if (CChronology* chron = view.GetChron()) chron->AddColumn(column->GetColumnID());
    if (column->IsCustomColumn()) slide.m_InfoPopupColumns.AddColumn(column->GetColumnID(), false);
  }
}
