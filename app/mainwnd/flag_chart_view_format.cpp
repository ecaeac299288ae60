// CFlagChartView's format commands of its own: the selected flag events and the flags' connectors.
#include "app/mainwnd/flag_chart_view.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "platform/mfc/cmd_ui.h"

void CFlagChartView::OnFormatFlagEvents() {
  if (FormatFlagEvents(m_Selection.m_FlagEvents, true)) OnChartChanged();
}

void CFlagChartView::OnUpdateFormatFlagEvents(CCmdUI* cmdUI) { cmdUI->Enable(m_Selection.m_FlagEvents.Length() > 0); }

void CFlagChartView::OnFormatConnectors() {
  CGFlagChart* chart = GetFlagChart();
  if (!chart || chart->BrosLength() == 0) return;
  if (FormatConnectors(chart->Bros(0).GetConnector(), true)) OnChartChanged();
}
