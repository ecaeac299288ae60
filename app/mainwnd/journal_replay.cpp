// The replay table from journal type to handler, and the opening of one record for it.
#include "app/mainwnd/journal_replay.h"

#include <iterator>

#include "app/mainwnd/journal_replay_handlers.h"
#include "core/styles/object_style.h"

namespace {

struct ReplayEntry {
  uint16_t type;
  ReplayHandler handler;
};

// One line per replayed type. A type that joins the replay adds its line here with its handler; every
// type without a line is passed over.
constexpr ReplayEntry kReplayTable[] = {
    {KcxTypes::KCX_cEVENT, journal_replay::ReplayEvent},
    {KcxTypes::KCX_EVENT_ARRAY, journal_replay::ReplayEventList},
    {KcxTypes::KCX_CGVuvaZova, journal_replay::ReplayBarChart},
    {KcxTypes::KCX_CKcxOptions, journal_replay::ReplayChartDefaults},
    {KcxTypes::KCX_cKCXtoggleView, journal_replay::ReplayPage},
    {KcxTypes::KCX_CChronology, journal_replay::ReplayChronology},
    {KcxTypes::KCX_CMainFrame, journal_replay::ReplayToolbars},
    {KcxTypes::KCX_CVuvaZovaView, journal_replay::ReplayBarChartView},
    {KcxTypes::KCX_CPrinterDevice, journal_replay::ReplayPrinter},
    {KcxTypes::KCX_CGVuvaZovaOptions, journal_replay::ReplayChartOptions},
    {KcxTypes::KCX_CFlagChartView, journal_replay::ReplayFlagChartView},
    {KcxTypes::KCX_CGFlagChart, journal_replay::ReplayFlagChart},
    {KcxTypes::KCX_CGLegend, journal_replay::ReplayLegend},
    {KcxTypes::KCX_CTheme, journal_replay::ReplayTheme},
    {KcxTypes::KCX_CGBackground, journal_replay::ReplayBackground},
    {KcxTypes::KCX_CChartStack, journal_replay::ReplayChartStack},
    {KcxTypes::KCX_ImageList, journal_replay::ReplayPictures},
    {KcxTypes::KCX_AnnotationList, journal_replay::ReplayAnnotations},
    {KcxTypes::KCX_CGTitle, journal_replay::ReplayTitle},
    {KcxTypes::KCX_CGFooter, journal_replay::ReplayFooter},
    {KcxTypes::KCX_CChartList, journal_replay::ReplayChartList},
    {KcxTypes::KCX_CPreferencesBundle, journal_replay::ReplayFormatBundle},
    {KcxTypes::KCX_MyCug, journal_replay::ReplayGrid},
};

void DeleteStyles(ARRAY<CGBaseObjectStyle*>& styles) {
  for (int32_t i = 0; i < styles.Length(); ++i) delete styles[i];
  styles.Clear();
}

}  // namespace

JournalReplay::~JournalReplay() {
  DeleteStyles(oldStyles);
  DeleteStyles(newStyles);
}

ReplayHandler FindReplayHandler(uint16_t type) {
  for (const ReplayEntry& entry : kReplayTable) {
    if (entry.type == type) return entry.handler;
  }
  return nullptr;
}

bool ReplayRecord(JournalReplay& replay, cKCXobject& reader) {
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  if (!reader.startRead(op, type)) return false;
  replay.lastOp = op;
  const ReplayHandler handler = FindReplayHandler(type);
  const int64_t start = reader.getRecordStart();
  if (handler && handler(replay, reader, op)) replay.changed = true;
  // A record left unread, or abandoned half way by its target, is closed here: the walk goes on from
  // the record's bounds, not from how far a target read.
  Journaling::Journal* journal = cKCXobject::journal();
  if (journal && journal->readNesting() != 0) journal->abandonRead(start);
  return true;
}
