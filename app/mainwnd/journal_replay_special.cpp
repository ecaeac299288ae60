// The replay's own handlers: records the main window applies itself, by the operation as stored (redo
// applies the after record of a pair, undo the before record), and the theme and chart stack records
// with their extra state.
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/journal_replay_handlers.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/toggle_view.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/data_files.h"
#include "app/shell/printer_device.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/timeline_options.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/theme.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/win/page_setup.h"

namespace journal_replay {

bool ReplayChartDefaults(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  if (!replay.IsApplying(op)) return false;
  CKcxOptions& defaults = replay.doc.m_chartOptions;
  defaults.transfer(reader);
  defaults.jread(op);
  return true;
}

// A page switch brings back the page of the change it belongs to; it is no change itself.
bool ReplayPage(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  cKCXtoggleView record;
  record.transfer(reader);
  replay.frame.ApplyPageRecord(record, op, replay.undo);
  return false;
}

bool ReplayToolbars(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  if (!replay.IsApplying(op)) return false;
  replay.frame.transfer(reader);
  replay.frame.jread(op);
  replay.frame.RecalcLayout(TRUE);
  return true;
}

// The restored printer becomes the application's and is written to its INI file; the document's printer
// DC, made for the old one, goes. The other record of the pair only gives its handles back.
bool ReplayPrinter(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  CPrinterDevice scratch;
  scratch.transfer(reader);
  if (!scratch.ReadFromJournal(op)) return false;
  PAGESETUPDLG setup{};
  scratch.DetachHandles(&setup.hDevMode, &setup.hDevNames);
  if (!replay.IsApplying(op)) {
    GlobalFree(setup.hDevMode);
    GlobalFree(setup.hDevNames);
    return false;
  }
  CTilePrintPreview::SetApplicationPrinterDevice(GetAppIniFilePath(), setup);
  replay.doc.m_printerDC.DeleteDC();
  return true;
}

// Options reach only a bar chart; without one the record is read and dropped.
bool ReplayChartOptions(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  CGVuvaZovaOptions scratch;
  scratch.transfer(reader);
  JOURNAL_OPERATIONS stored = op;
  if (!scratch.jread(stored)) return false;
  CGVuvaZova* chart = replay.doc.GetBarChart();
  if (!chart || !replay.IsApplying(op)) return false;
  scratch.SetFlags();
  chart->QueueOptions(scratch);
  chart->ApplyOptions();
  return true;
}

namespace {

// The style indexes of a pool change, which the chart page's view selects again. False when the record
// does not hold as many as it counts.
bool ReadStyleIndexes(ARRAY<int32_t>& indexes) {
  Journaling::Journal* journal = cKCXobject::journal();
  uint32_t count = 0;
  if (StreamReadDwords(&count, 1, journal) != 1) return false;
  const int64_t room = cKCXobject::penetrationPoint() - journal->rawTell();
  if (int64_t{count} * 4 > room) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t index = 0;
    if (StreamReadDwords(&index, 1, journal) != 1) return false;
    indexes.Insert(static_cast<int32_t>(index));
  }
  return true;
}

void ReselectOnChartPage(CMainFrame& frame, const ARRAY<int32_t>& indexes) {
  CBaseChartView* view = nullptr;
  if (frame.GetCurrentPage() == static_cast<int>(FramePage::BarChart)) view = frame.GetVuvaZovaView();
  if (frame.GetCurrentPage() == static_cast<int>(FramePage::FlagChart)) view = frame.GetFlagChartView();
  if (!view) return;
  ARRAY<int32_t> copy(indexes);
  view->ReselectByIndex(copy);
}

}  // namespace

bool ReplayTheme(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  CTheme* theme = replay.doc.GetCurrentTheme();
  if (!theme) return false;
  theme->transfer(reader);
  uint8_t wholeTheme = 0;
  ARRAY<int32_t> indexes;
  const bool head = journal_guard::Caught([&] {
    if (StreamReadBytes(&wholeTheme, 1, cKCXobject::journal()) != 1) return false;
    return wholeTheme != 0 || ReadStyleIndexes(indexes);
  });
  if (!head) return false;
  JOURNAL_OPERATIONS applied = replay.Generic(op);
  if (wholeTheme != 0) {
    theme->apply_jread(applied);
  } else {
    ReselectOnChartPage(replay.frame, indexes);
    theme->jread(applied, replay.oldStyles, replay.newStyles);
  }
  replay.themeChanged = true;
  return true;
}

// The document forgets its current chart while the stack reads; a chart made again is laid out anew.
bool ReplayChartStack(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  CYarnlogDoc& doc = replay.doc;
  doc.SetCurrentChartIndex(-1);
  CChartStack& stack = *doc.m_events.m_ChartStack;
  stack.transfer(reader);
  JOURNAL_OPERATIONS applied = replay.Generic(op);
  long made = -1;
  stack.jread(applied, made);
  replay.chartIndex = static_cast<int32_t>(made);
  if (applied == JOURNAL_INSERT) doc.RelayoutChart(replay.undo ? replay.chartIndex - 1 : replay.chartIndex);
  if (applied == JOURNAL_INSERT || applied == JOURNAL_DELETE) replay.slideChanged = true;
  replay.listChanged = true;
  return true;
}

}  // namespace journal_replay
