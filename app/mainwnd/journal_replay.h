// The main window's undo and redo replay: the state one command keeps while it walks the journal, and
// the one table from a record's journal type to the handler that applies the record to its live object.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/kcx_object.h"

class CGBaseObjectStyle;
class CMainFrame;
class CYarnlogDoc;

// What one Undo or Redo command has applied so far.
struct JournalReplay {
  JournalReplay(CMainFrame& frame, CYarnlogDoc& doc, bool undo) : frame(frame), doc(doc), undo(undo) {}
  ~JournalReplay();  // the styles a theme record handed over are deleted
  JournalReplay(const JournalReplay&) = delete;
  JournalReplay& operator=(const JournalReplay&) = delete;

  // The operation the objects' own jread get: undo hands them the inverse, so that they treat undo as
  // redo.
  JOURNAL_OPERATIONS Generic(JOURNAL_OPERATIONS op) const { return undo ? InverseOperation(op) : op; }
  // Whether a record of a before and after pair is the one that restores: redo the after state, undo
  // the before state.
  bool IsApplying(JOURNAL_OPERATIONS op) const { return op == (undo ? JOURNAL_BEFORE : JOURNAL_AFTER); }

  CMainFrame& frame;
  CYarnlogDoc& doc;
  const bool undo;
  uint32_t transaction = 0;
  bool changed = false;       // a record that counts as a change was applied
  bool listChanged = false;   // the chart list pane is refilled at the end
  bool slideChanged = false;  // a chart was made or removed
  bool themeChanged = false;
  int32_t chartIndex = -1;  // the chart the stack record reported
  JOURNAL_OPERATIONS lastOp = JOURNAL_INSERT;
  // The styles a theme record changed, before and after; owned.
  ARRAY<CGBaseObjectStyle*> oldStyles, newStyles;
};

// A record's handler. The reader has the record open (its head read); op is the operation as stored.
// The handler hands the record to its target and reads it, or leaves it unread; either way the walk
// puts the journal position back where it belongs. Answers whether the record counts as a change.
using ReplayHandler = bool (*)(JournalReplay& replay, cKCXobject& reader, JOURNAL_OPERATIONS op);

// The handler of a journal type; null for the types the replay passes over.
ReplayHandler FindReplayHandler(uint16_t type);

// Opens the record at the journal position and applies it by the table. False when no record could be
// opened there.
bool ReplayRecord(JournalReplay& replay, cKCXobject& reader);
