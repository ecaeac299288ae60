// The handlers of the replay table, one per journal type the main window replays (see journal_replay.h
// for what a handler promises).
#pragma once

#include "app/mainwnd/journal_replay.h"

namespace journal_replay {

// Records that the objects' own jread apply, with the inverse operation on undo.
bool ReplayEvent(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayEventList(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayBarChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayChronology(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayFlagChart(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayBarChartView(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayFlagChartView(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayLegend(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayBackground(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayPictures(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayAnnotations(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayTitle(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayFooter(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayChartList(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayGrid(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);

// Records that the main window applies itself, testing the operation as stored.
bool ReplayChartDefaults(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayPage(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayToolbars(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayPrinter(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayChartOptions(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayTheme(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
bool ReplayChartStack(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);
// A format bundle's chart-level values, written back by the bundle's mode.
bool ReplayFormatBundle(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);

}  // namespace journal_replay
