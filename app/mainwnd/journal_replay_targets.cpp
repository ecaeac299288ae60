// The replay's generic targets: the record goes to the live object that owns its state, whose own jread
// applies it (on undo with the inverse operation).
#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/journal_replay_handlers.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/journal_archive.h"
#include "platform/win/read_write_exception.h"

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

// The view a chart's record was written for, which the record names first: the working copy while it
// stands for that chart (or for a record that names none), else the saved chart of that id; null once
// no chart has it. The reader is left at the record's start again, its head read.
CChartView* RecordOwner(JournalReplay& replay, cKCXobject& reader) {
  Journaling::Journal* journal = cKCXobject::journal();
  const int64_t start = reader.getRecordStart();
  int32_t owner = -1;
  bool named = false;
  try {
    named = journal->Read(&owner, sizeof owner, 1) == 1;
  } catch (CReadWriteException* e) {
    e->Delete();
  } catch (const cereal::Exception&) {
  }
  journal->abandonRead(start);
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  if (!named || !reader.startRead(op, type)) return nullptr;
  CChartView* working = replay.doc.GetCurrentChartView();
  if (owner == -1 || (working && working->GetUniqueId() == owner)) return working;
  CChartStack& stack = *replay.doc.m_events.m_ChartStack;
  for (int i = 1; i < stack.Length(); ++i) {
    if (stack[i].GetUniqueId() != owner) continue;
    // A chart changed away from the working copy shows in its tile.
    replay.listChanged = true;
    return &stack[i];
  }
  return nullptr;
}

using ChartOfView = CReportEngine* (*)(const CChartView& view);

bool ReadIntoOwnersChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op, ChartOfView chart) {
  const CChartView* owner = RecordOwner(replay, reader);
  return owner && ReadInto(replay, chart(*owner), reader, op);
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

bool ReplayBarChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadIntoOwnersChart(replay, reader, op, [](const CChartView& view) -> CReportEngine* { return view.GetBarChart(); });
}

bool ReplayChronology(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadIntoOwnersChart(replay, reader, op, [](const CChartView& view) -> CReportEngine* { return view.GetChron(); });
}

bool ReplayFlagChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  return ReadIntoOwnersChart(replay, reader, op,
                             [](const CChartView& view) -> CReportEngine* { return view.GetFlagChart(); });
}

// The grid's record goes to the entry page's grid, which on an undone insert deletes the rows of its
// events and on an undone removal appends them.
bool ReplayGrid(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  const CYarnlogView* entry = replay.frame.GetEntryView();
  return ReadInto(replay, entry ? entry->GetGrid() : nullptr, reader, op);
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

// A slide move: the chart list moves the slide in the stack; its tiles are refilled when the walk ends.
bool ReplayChartList(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op) {
  replay.listChanged = true;
  return ReadInto(replay, &replay.frame.GetChartListWnd().GetList(), reader, op);
}

}  // namespace journal_replay
