// The replay's generic targets: the record goes to the live object that owns its state, whose own jread
// applies it (on undo with the inverse operation).
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/journal_replay_handlers.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chronology.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"

namespace journal_replay {
namespace {

// The record goes to the target, which reads it; a missing target leaves the record unread.
bool ReadInto(JournalReplay& replay, cKCXobject* target, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  if (!target) return false;
  target->transfer(reader);
  JOURNAL_OPERATIONS applied = replay.Generic(op);
  target->jread(applied);
  return true;
}

using PartRead = bool (CReportEngine::*)(JOURNAL_OPERATIONS& op, bool copy);

// A part of the active tab's chart: the chart takes the record over and hands it to the part.
bool ReadChartPart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op, PartRead read) {
  CReportEngine* chart = replay.doc.GetActiveTabChart();
  if (!chart) return false;
  chart->transfer(reader);
  JOURNAL_OPERATIONS applied = replay.Generic(op);
  (chart->*read)(applied, false);
  return true;
}

}  // namespace

// A record of one event says which event of the list it restores; one whose position lies outside the
// list belongs to another state of the document and changes nothing.
bool ReplayEvent(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  cEVENT scratch;
  scratch.transfer(reader);
  JOURNAL_OPERATIONS applied = replay.Generic(op);
  if (!scratch.jread(applied)) return false;
  EVENT_ARRAY& events = replay.doc.m_events;
  const int32_t index = scratch.GetStoredIndex();
  if (index < 0 || index >= events.Length()) return false;
  events[index] = scratch;
  return true;
}

bool ReplayEventList(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, &replay.doc.m_events, reader, op);
}

bool ReplayActiveChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, replay.doc.GetActiveChart(), reader, op);
}

bool ReplayChronology(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, replay.doc.GetChronology(), reader, op);
}

bool ReplayTabChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, replay.doc.GetActiveTabChart(), reader, op);
}

bool ReplayBarChartView(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, replay.frame.GetVuvaZovaView(), reader, op);
}

bool ReplayFlagChartView(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadInto(replay, replay.frame.GetFlagChartView(), reader, op);
}

bool ReplayLegend(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::legend_jread);
}

bool ReplayBackground(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::background_jread);
}

bool ReplayPictures(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::image_jread);
}

bool ReplayAnnotations(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::annotation_jread);
}

bool ReplayTitle(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::title_jread);
}

bool ReplayFooter(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadChartPart(replay, reader, op, &CReportEngine::footer_jread);
}

}  // namespace journal_replay
