// The replay of a format bundle's record: a fresh bundle reads it and writes its chart-level values to
// the bar chart, the chart style defaults or the chronology, as its mode says.
#include "app/mainwnd/journal_replay_handlers.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chronology.h"
#include "core/engine/time_line_chart.h"
#include "core/foundations/journal_guard.h"

namespace journal_replay {

bool ReplayFormatBundle(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  CPreferencesBundle bundle;
  bundle.transfer(reader);
  JOURNAL_OPERATIONS stored = op;
  // Of a before and after pair only the state that restores is written back.
  if (!bundle.jread(stored) || !replay.IsApplying(op)) return false;
  switch (bundle.m_nMode) {
    case BUNDLE_MODE_CHART:
      if (CGVuvaZova* chart = replay.doc.GetBarChart()) {
        // The border's own undo step would cut the journal at the replayed record, and redo with it.
        const SuppressedJournaling quiet(*chart, true);
        bundle.ApplyToChart(*chart);
        return true;
      }
      return false;
    case BUNDLE_MODE_CHART_OPTIONS:
      bundle.ApplyToChartOptions(replay.doc.m_chartOptions);
      return true;
    case BUNDLE_MODE_CHRONOLOGY:
      if (CReportEngine* chronology = replay.doc.GetChronology()) {
        bundle.ApplyToChronology(*chronology);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace journal_replay
