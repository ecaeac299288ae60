// CVuvaZovaView's layouts: arranging the events (staircase or compact, together or by category, the
// stored auto-arrange choice), re-arranging, the relayout after every change and the arrangement at the
// first paint of an imported chart.
#include <variant>

#include "app/dialogs/auto_arrange_bar_chart_dlg.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cursor.h"

namespace {

// Where the legend goes below the second axis after an import's first arrangement.
constexpr double kLegendGapBelowAxis = 0.1;

// The auto-arrange choices as the INI file and the dialog number them.
struct Arrangement {
  bool staircase;
  bool allEvents;
};
Arrangement ArrangementOf(int choice) {
  switch (choice) {
    case 2: return {true, false};
    case 3: return {false, true};
    case 4: return {false, false};
    default: return {true, true};  // 1, and any choice the file should not hold
  }
}

int ReadAppInt(app_options::OptionId id) {
  return std::get<int>(app_options::ReadOption(app_options::Key(id), GetAppIniFilePath()));
}

void WriteAppInt(app_options::OptionId id, int value) {
  app_options::WriteOption(app_options::Key(id), GetAppIniFilePath(), value);
}

// Some event of the chart holds a place the user gave it.
bool AnyHandPlacedEvent(CGVuvaZova& chart) {
  for (long i = 0; i < chart.BrosLength(); ++i) {
    const CGBaseEvent* event = chart.GetBros(i);
    if (event && !event->CanAutoArrange()) return true;
  }
  return false;
}

}  // namespace

void CVuvaZovaView::OnChartChanged() {
  CWaitCursor wait;
  RebuildChart();
  RecalcScrollSizes();
  Invalidate(TRUE);
}

void CVuvaZovaView::ArrangeEvents(bool positioning, bool interspersed) {
  CYarnlogDoc* doc = GetDocument();
  CGVuvaZova* chart = GetBarChart();
  if (!doc || !chart) return;
  chart->SetDirty();
  BeginChartChange();
  CGVuvaZovaOptions options(chart->GetOptions());
  options.ClearFlags();
  options.SetInterspersed(interspersed, false);
  options.SetPositioning(positioning ? POSITION_STAIRCASE : POSITION_COMPACT, false);
  chart->QueueOptions(options);
  chart->ApplyOptions();
  doc->SetModifiedFlag();
  // The re-arrangement runs inside this change instead of opening its own.
  chart->SetChangeOpen(true);
  OnReArrange();
  chart->SetChangeOpen(false);
  EndChartChange();
}

void CVuvaZovaView::OnArrange(UINT id) {
  switch (id) {
    case 13006: ArrangeEvents(true, true); break;
    case 13007: ArrangeEvents(true, false); break;
    case 13004: ArrangeEvents(false, true); break;
    case 13005: ArrangeEvents(false, false); break;
    default: break;
  }
}

void CVuvaZovaView::OnReArrange() {
  CYarnlogDoc* doc = GetDocument();
  CGVuvaZova* chart = GetBarChart();
  if (!doc || !chart) return;
  // Throwing the hand placement away is an undoable change like any other: it must not be lost
  // unasked when the document closes.
  const bool placedByHand = chart->IsCustomLayout() || AnyHandPlacedEvent(*chart);
  chart->SetCustomLayout(false);
  const bool ownChange = !chart->IsChangeOpen();
  if (ownChange) {
    chart->SetDirty();
    BeginChartChange();
  }
  chart->ResetEventsAutoArrange();
  if (ownChange) EndChartChange();
  if (placedByHand) doc->SetModifiedFlag();
  OnChartChanged();
}

void CVuvaZovaView::OnAutoArrange() {
  using app_options::OptionId;
  int choice = ReadAppInt(OptionId::BarChartAutoArrange);
  if (ReadAppInt(OptionId::BarChartAutoArrangeDlg) != 0) {
    CAutoArrangeBarChartDlg dialog;
    dialog.m_nArrangeMode = choice;
    // However the dialog ends, its choice is the one arranged with.
    dialog.DoModal();
    choice = dialog.m_nArrangeMode;
    if (!dialog.m_bShowEveryTime) {
      WriteAppInt(OptionId::BarChartAutoArrange, choice);
      WriteAppInt(OptionId::BarChartAutoArrangeDlg, 0);
    }
  }
  const Arrangement arrangement = ArrangementOf(choice);
  ArrangeEvents(arrangement.staircase, arrangement.allEvents);
}

void CVuvaZovaView::OnDraw(CDC* dc) {
  CBaseChartView::OnDraw(dc);
  CGVuvaZova* chart = GetBarChart();
  if (!chart || !chart->IsArrangeOnFirstPaint()) return;
  // Cleared first: the arrangement repaints, and that paint must not arrange again.
  chart->SetArrangeOnFirstPaint(false);
  ArrangeEvents(true, true);
  CGLegend& legend = chart->GetLegend();
  const double axisBottom = chart->GetSecondAxis().bottom;
  if (legend.top < axisBottom) legend.Offset(0, axisBottom - legend.top + kLegendGapBelowAxis);
}
