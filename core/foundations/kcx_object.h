// cKCXobject: the journaled object base, its identity and record operations, and the process-wide undo
// journal (file, transactions, undo depth and navigation) as its static state.
#pragma once

#include <cstdint>

#include "core/foundations/journal_archive.h"
#include "core/foundations/journal_types.h"
#include "platform/win/cstring.h"

// Journal file record (little-endian):
//   offset 0   u32  L, bytes from offset 4 to the end of the body (14 + body size)
//   offset 4   u32  journal (transaction) number
//   offset 8   u32  operation (JOURNAL_OPERATIONS)
//   offset 12  u16  type code (KcxTypes::KCX_CLASS_TYPES)
//   offset 14  u32  object id
//   offset 18  body: archive chunks and nested records (see Journaling::Journal)
//   offset 4+L u32  L again, so that a record can be stepped over in either direction
// File positions are 64-bit in memory; none is stored.
inline constexpr uint32_t kJournalHeadBytes = 18;

// A journaled class overrides jwrite and jread:
//   jwrite(op): if (!startWrite(op, 0xFFFF)) return false; write the body through the journal stream
//     (journal()), journal strings with writeString, contained objects by their own jwrite; return
//     endWrite(). Catch the framework's exceptions (CReadWriteException*, std::exception) and answer
//     false; after startWrite, call abortRecord() in the handler so that the journal stays usable.
//   jread(op): the caller has called startRead (or transfer-ed a started read into this object); read
//     the body in jwrite's order, then return endRead(), catching as jwrite does.
class cKCXobject {
 public:
  cKCXobject() = default;
  cKCXobject(uint16_t type, bool newId);
  cKCXobject(const cKCXobject&) = default;
  virtual ~cKCXobject() = default;

  virtual bool jwrite(JOURNAL_OPERATIONS op);
  virtual bool jread(JOURNAL_OPERATIONS& op);
  virtual CString whoAmI() const { return L"Abstract ZRW object"; }

  // Copies id, journal number, dirty flag and record start; mode 0 also the in-write and in-read state.
  // The type and the record length stay.
  void copy(const cKCXobject& other, START_READ_WRITE mode);
  cKCXobject& operator=(const cKCXobject& other);
  // Takes over the record other has open, its length included (the walker's reader hands a record to its
  // live object).
  void transfer(cKCXobject& other);

  uint16_t getType() const { return type_; }
  uint32_t getId() const { return id_; }
  uint32_t getJournal() const { return journal_; }
  uint32_t setJournal(uint32_t number);  // the previous number
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty) { dirty_ = dirty; }
  // While set, an object's undoable setters change it without opening a transaction or writing records
  // (a reader filling a new object). Not part of the journal state that copy and transfer carry.
  bool IsJournalingSuppressed() const { return journalingSuppressed_; }
  void SuppressJournaling(bool suppressed) { journalingSuppressed_ = suppressed; }
  bool isInWrite() const { return inWrite_; }
  bool isInRead() const { return inRead_; }
  int64_t getRecordStart() const { return recordStart_; }

  uint32_t jstartTransaction();  // a new transaction, which becomes this object's journal number
  // Writes the text to standard error, as UTF-8, when the VZ_DEBUG environment variable is set.
  static void slowOutputDebug(const wchar_t* text);

  // Record envelope. type 0xFFFF means the object's own. startWrite answers false without a journal and
  // when the head could not be written; then nothing of the record is left in the journal.
  bool startWrite(JOURNAL_OPERATIONS op, uint16_t type);
  // False when the record could not be completed (a failing write): it has then been abandoned. True
  // also when this object had no record open.
  bool endWrite();
  // False at the redo end and when the head cannot be read.
  bool startRead(JOURNAL_OPERATIONS& op, uint16_t& type);
  // False when the trailer does not match the head ("Error advancing over record" is shown) or cannot
  // be read; the read is then abandoned and the walk should stop.
  bool endRead();
  // Abandons the record this object has open: a write is cut off (the journal truncated to the start
  // of the outermost record open), a read dropped and the position returned to the outermost record.
  void abortRecord();

  // Journal strings: u32 n (bytes including a terminating zero), the text as UTF-8, a zero. The journal
  // is private to the running program, so nothing is lost to a code page on undo.
  bool writeString(const wchar_t* text);
  bool readCString(CString& text);
  // Reads the whole string; the buffer gets at most size - 1 characters and a terminating zero.
  bool readString(wchar_t* buffer, uint32_t size);

  // Navigation; each answers false without a journal and throws the journal's state-check exception
  // while a record is open.
  bool advance(uint32_t* journalNumber, uint16_t* type);
  bool rewind(uint32_t* journalNumber, uint16_t* type);
  bool advanceHead();
  bool backupOverHeader();
  int64_t setCursor();  // the previous cursor

  // Throws CReadWriteException* (the caller deletes it) when the file cannot be opened, a symbolic link
  // among the reasons; false when the stream's buffer cannot be had. No journal is open after either.
  static bool jopen(const wchar_t* path);
  static void jclose();
  static bool isOpen() { return m_Journal != nullptr; }
  static Journaling::Journal* journal() { return m_Journal; }
  static void ResetStack();
  static void SetMaxUndoDepth(uint32_t depth) { m_maxUndoDepth = depth; }
  static uint32_t jstartTransactionStatic();
  static bool canUndo();
  static bool canRedo();
  static uint32_t getUndoDepth() { return m_undoDepth; }
  static uint32_t incrementUndoDepth() { return ++m_undoDepth; }
  static uint32_t decrementUndoDepth() { return m_undoDepth > 0 ? --m_undoDepth : 0; }
  static uint32_t incrementUndoDepth(uint16_t type);
  static bool isSignificantTransaction(uint16_t type) { return type != KcxTypes::KCX_cKCXtoggleView; }

  static int64_t undoHead() { return m_undoHead; }
  static int64_t cursor() { return m_cursor; }
  static int64_t penetrationPoint() { return m_penetrationPoint; }

 protected:
  uint32_t id_ = 0xFFFFFFFF;
  uint32_t journal_ = 0;
  bool dirty_ = false;
  int64_t recordStart_ = 0;
  int32_t recordLength_ = 0;
  bool inWrite_ = false;
  bool inRead_ = false;
  uint16_t type_ = 0;
  bool journalingSuppressed_ = false;

 private:
  friend class JournalProbe;  // tests start the journal far into its file, past 32-bit positions
  static bool ReportDamagedRecord();
  void abortWrite();
  void abortRead();

  // The abandonment count when this object's record began: a record whose outermost record has been
  // abandoned since has nothing left to end.
  uint64_t recordEpoch_ = 0;

  static Journaling::Journal* m_Journal;
  static uint32_t m_gID;
  static uint32_t m_gJournalNo;
  static int64_t m_undoHead;
  static int64_t m_cursor;
  static int64_t m_penetrationPoint;
  static uint32_t m_undoDepth;
  static bool m_bCheckedUndoDepth;
  static uint32_t m_maxUndoDepth;
  // Where the outermost record open for writing or reading starts, and whether that record counted
  // its transaction, so an abandoned record can be undone completely.
  static int64_t m_outerWriteStart;
  static int64_t m_outerReadStart;
  static bool m_outerWriteCounted;
  static uint64_t m_recordEpoch;
};
