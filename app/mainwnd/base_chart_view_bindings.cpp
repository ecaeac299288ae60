// What every chart view binds and records alike: the commands of its message map that the base handles
// and its own undo record around the base's.
#include "app/mainwnd/base_chart_view.h"
#include "platform/mfc/message_map.h"

// Gathers the message map entries the base handles: ChartCommandEntries starts from the zoom
// entries and appends the print, format, export, view and picture lists. Every zoom id range
// stands twice, once for its command and once for its update handler, so a changed range must be
// changed in both. The two record methods stop at the first step that fails.
std::vector<MessageMapEntry> CBaseChartView::ZoomCommandEntries() {
  return {
      msgmap::CommandRange(12935, 12941, &CBaseChartView::OnZoomCommand),
      msgmap::CommandRange(13183, 13183, &CBaseChartView::OnZoomCommand),
      msgmap::CommandRange(13285, 13288, &CBaseChartView::OnZoomCommand),
      msgmap::CommandRange(12870, 12871, &CBaseChartView::OnZoomInOut),
      msgmap::UpdateRange(12935, 12941, &CBaseChartView::OnUpdateZoomCommand),
      msgmap::UpdateRange(13183, 13183, &CBaseChartView::OnUpdateZoomCommand),
      msgmap::UpdateRange(13285, 13288, &CBaseChartView::OnUpdateZoomCommand),
      msgmap::UpdateRange(12870, 12871, &CBaseChartView::OnUpdateZoomInOut),
  };
}

std::vector<MessageMapEntry> CBaseChartView::ChartCommandEntries() {
  std::vector<MessageMapEntry> entries = ZoomCommandEntries();
  for (const std::vector<MessageMapEntry>& more : {PrintCommandEntries(), FormatCommandEntries(), ExportCommandEntries(),
                                                   ViewCommandEntries(), PictureCommandEntries()}) {
    entries.insert(entries.end(), more.begin(), more.end());
  }
  return entries;
}

bool CBaseChartView::WriteViewRecord(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  // The qualified name bypasses virtual dispatch, so this writes the base's part even when a
  // derived view has its own jwrite.
  if (!CBaseChartView::jwrite(op)) return false;
  return endWrite();
}

bool CBaseChartView::ReadViewRecord(JOURNAL_OPERATIONS& op) {
  if (!CBaseChartView::jread(op)) return false;
  return endRead();
}
