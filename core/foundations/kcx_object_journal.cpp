// The process-wide undo journal of cKCXobject: opening, the record envelope, transactions, undo depth
// and navigation.
#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/foundations/kcx_object.h"
#include "platform/io/wide_file.h"
#include "platform/ui/message_box.h"
#include "platform/win/read_write_exception.h"

// Keeps the undo history as length-framed records in one file and moves a position through them.
// Records between m_undoHead and the position can be undone, those from there to
// m_penetrationPoint redone. A write runs startWrite, body, endWrite; a read runs startRead, body,
// endRead. Records may nest: a failure in an inner one abandons the outermost and raises
// m_recordEpoch, by which the enclosing objects learn that their own record is gone. Navigation
// steps over whole records and is for use between them, not while one is open.
Journaling::Journal* cKCXobject::m_Journal = nullptr;
uint32_t cKCXobject::m_gID = 0;
uint32_t cKCXobject::m_gJournalNo = 0;
int64_t cKCXobject::m_undoHead = 0;
int64_t cKCXobject::m_cursor = 0;
int64_t cKCXobject::m_penetrationPoint = 0;
uint32_t cKCXobject::m_undoDepth = 0;
// False from the start of a transaction until its first record is written, so that a transaction
// raises the undo depth once however many records it has.
bool cKCXobject::m_bCheckedUndoDepth = false;
uint32_t cKCXobject::m_maxUndoDepth = 20;
int64_t cKCXobject::m_outerWriteStart = 0;
int64_t cKCXobject::m_outerReadStart = 0;
bool cKCXobject::m_outerWriteCounted = false;
uint64_t cKCXobject::m_recordEpoch = 0;

namespace {

constexpr uint16_t kOwnType = 0xFFFF;
// 4 + 4 + 2 + 4 bytes, which is also the smallest length a record can state; with an empty body it
// takes 22 bytes in the file.
constexpr uint32_t kHeadAfterLength = 14;  // journal number, operation, type and id

// Values go out one at a time with their in-memory size, so the head has no padding: 4 + 4 + 4 + 2
// + 4 = 18 bytes. Changing the type of a variable passed here changes the record layout.
template <typename T>
bool RawWrite(Journaling::Journal& journal, const T& value) {
  return journal.rawWrite(&value, sizeof value, 1) == 1;
}

template <typename T>
bool RawRead(Journaling::Journal& journal, T& value) {
  return journal.rawRead(&value, sizeof value, 1) == 1;
}

}  // namespace

// Answers false so that a caller can return it directly. The callers put the position back first,
// so the journal already stands at a record boundary while the message is up.
bool cKCXobject::ReportDamagedRecord() {
  ui::ShowMessageBox(L"Error advancing over record", L"Error", MB_OK | MB_ICONERROR);
  return false;
}

bool cKCXobject::jopen(const wchar_t* path) {
  jclose();
  // A refused open throws the CReadWriteException through to the caller, which can say why; the
  // journal object goes either way and m_Journal stays null.
  auto journal = std::make_unique<Journaling::Journal>();
  if (!journal->Open(path, L"w+b", _SH_DENYRW)) return false;
  // Ownership passes to the static pointer here and ends in jclose. Mode w+b has emptied the file,
  // which is why the positions restart at 0; object ids and transaction numbers run on.
  m_Journal = journal.release();
  m_undoHead = m_cursor = m_penetrationPoint = 0;
  m_undoDepth = 0;
  m_bCheckedUndoDepth = false;
  return true;
}

void cKCXobject::jclose() {
  if (!m_Journal) return;
  Journaling::Journal* journal = m_Journal;
  // Cleared before Close, so that isOpen already answers false if closing throws.
  m_Journal = nullptr;
  try {
    journal->Close();
  } catch (CReadWriteException* e) {
    e->Delete();  // at exit; the host deletes the file next
  }
  delete journal;
}

// Forgets the history by position, without erasing the file: with the position, the head and the
// penetration point all at 0, canUndo and canRedo both answer false.
void cKCXobject::ResetStack() {
  if (m_Journal) {
    m_Journal->checkBeforeDoingActually();
    m_Journal->rawSeek(0, SEEK_SET);
  }
  m_undoHead = m_penetrationPoint = 0;
  m_undoDepth = 0;
}

// Writes nothing to the journal. The transaction reaches the undo depth with its first record, so
// one that changes nothing costs no undo step. The first number handed out is 1.
uint32_t cKCXobject::jstartTransactionStatic() {
  m_bCheckedUndoDepth = false;
  slowOutputDebug(L"\n");
  return ++m_gJournalNo;
}

uint32_t cKCXobject::incrementUndoDepth(uint16_t type) {
  if (isSignificantTransaction(type)) ++m_undoDepth;
  return m_undoDepth;
}

bool cKCXobject::canUndo() {
  if (!m_Journal) return false;
  m_Journal->checkBeforeDoingActually();
  return m_undoHead < m_Journal->rawTell();
}

bool cKCXobject::canRedo() {
  if (!m_Journal) return false;
  m_Journal->checkBeforeDoingActually();
  return m_Journal->rawTell() < m_penetrationPoint;
}

bool cKCXobject::startWrite(JOURNAL_OPERATIONS op, uint16_t type) {
  if (!m_Journal) return false;
  Journaling::Journal& journal = *m_Journal;
  bool outermost = journal.writeNesting() == 0;
  uint16_t code = type == kOwnType ? type_ : type;
  inWrite_ = true;
  recordEpoch_ = m_recordEpoch;
  bool written = false;
  try {
    journal.prepareWriteHead();
    recordStart_ = journal.rawTell();
    if (outermost) {
      m_outerWriteStart = recordStart_;
      m_outerWriteCounted = false;
      // Writing here makes everything after it unreachable: redo is gone from this point on.
      m_penetrationPoint = recordStart_;
    }
    // The length is unknown until the body is written, so 0 holds its place for endWrite to fill
    // in. Readers refuse a length below 14, so the placeholder cannot pass for a finished record.
    uint32_t placeholder = 0, operation = op;
    written = RawWrite(journal, placeholder) && RawWrite(journal, journal_) && RawWrite(journal, operation) &&
              RawWrite(journal, code) && RawWrite(journal, id_);
  } catch (CReadWriteException* e) {
    e->Delete();
  }
  if (!written) {
    abortWrite();
    return false;
  }
  // Only the first record's type decides whether the transaction counts: if it is
  // KCX_cKCXtoggleView the depth stays as it is, even when records of other types follow under the
  // same number.
  if (!m_bCheckedUndoDepth) {
    m_bCheckedUndoDepth = true;
    uint32_t before = m_undoDepth;
    incrementUndoDepth(code);
    m_outerWriteCounted = m_undoDepth != before;
    // Must come before beginWriteBody, since advanceHead may not run with a record open. At a
    // limit of 20, the 21st counted transaction drops the oldest. The break ends the loop when
    // there is nothing left to drop.
    while (m_undoDepth > m_maxUndoDepth) {
      if (!advanceHead()) break;
    }
  }
  journal.beginWriteBody();
  return true;
}

bool cKCXobject::endWrite() {
  // True without an open record lets a caller such as JARRAY::jwrite finish normally when there is
  // no journal.
  if (!m_Journal || !inWrite_) return true;
  if (recordEpoch_ != m_recordEpoch) {  // abandoned with its outermost record
    inWrite_ = false;
    return false;
  }
  Journaling::Journal& journal = *m_Journal;
  bool closed = false;
  try {
    journal.endWriteBody();
    inWrite_ = false;
    int64_t end = journal.rawTell();
    // A record at 100 with a 10-byte body ends its body at 128, giving 128 - 100 - 4 = 24, that is
    // 14 + 10. The trailer then fills 128 to 131 and the next record starts at 132.
    uint32_t length = static_cast<uint32_t>(end - recordStart_ - 4);
    closed = journal.rawSeek(recordStart_, SEEK_SET) == 0 && RawWrite(journal, length) &&
             journal.rawSeek(end, SEEK_SET) == 0 && RawWrite(journal, length);
    if (closed) {
      recordLength_ = static_cast<int32_t>(length);
      // A nested record moves both points as well; if the outermost record fails later, abortWrite
      // takes them back to its start.
      m_cursor = m_penetrationPoint = journal.rawTell();
      journal.resumeWrite();
    }
  } catch (CReadWriteException* e) {
    e->Delete();
    closed = false;
  }
  if (!closed) abortWrite();
  return closed;
}

bool cKCXobject::startRead(JOURNAL_OPERATIONS& op, uint16_t& type) {
  inRead_ = true;
  if (!m_Journal) return false;
  Journaling::Journal& journal = *m_Journal;
  bool outermost = journal.readNesting() == 0;
  recordEpoch_ = m_recordEpoch;
  try {
    journal.prepareReadHead();
    int64_t start = journal.rawTell();
    if (start < 0 || start >= m_penetrationPoint) return false;
    uint32_t length = 0, number = 0, operation = 0, id = 0;
    uint16_t code = 0;
    if (!(RawRead(journal, length) && RawRead(journal, number) && RawRead(journal, operation) &&
          RawRead(journal, code) && RawRead(journal, id))) {
      journal.rawSeek(start, SEEK_SET);
      return false;
    }
    // Set before the length check, because abortRead returns to this position.
    if (outermost) m_outerReadStart = start;
    recordStart_ = start;
    // The whole record must lie within the written part: from 100 with length 24 it ends at 132,
    // which may equal the penetration point but not pass it. The sum is 64-bit, so a huge length
    // cannot wrap around.
    if (length < kHeadAfterLength || start + 8 + int64_t{length} > m_penetrationPoint) {
      abortRead();  // a length that cannot be: nothing of this record is read
      return false;
    }
    recordLength_ = static_cast<int32_t>(length);
    // The object takes on the number and id stored in the record, replacing those it had.
    journal_ = number;
    id_ = id;
    op = static_cast<JOURNAL_OPERATIONS>(operation);
    type = code;
    journal.beginReadBody();
    return true;
  } catch (CReadWriteException* e) {
    e->Delete();
    abortRead();
    return false;
  }
}

bool cKCXobject::endRead() {
  if (!m_Journal) return false;
  if (recordEpoch_ != m_recordEpoch) {  // abandoned with its outermost record
    inRead_ = false;
    return false;
  }
  Journaling::Journal& journal = *m_Journal;
  try {
    journal.endReadBody();
    inRead_ = false;
    uint32_t trailer = 0;
    if (!RawRead(journal, trailer)) {
      abortRead();
      return false;
    }
    if (trailer != static_cast<uint32_t>(recordLength_)) {
      abortRead();
      return ReportDamagedRecord();
    }
    journal.resumeRead();
    return true;
  } catch (CReadWriteException* e) {
    e->Delete();
    abortRead();
    return false;
  }
}

void cKCXobject::abortRecord() {
  // Another object has already abandoned the outermost record, so only the flags are left to
  // clear. Aborting again could cut off a record begun since then.
  if (recordEpoch_ != m_recordEpoch) {
    inWrite_ = inRead_ = false;
    return;
  }
  if (inWrite_) abortWrite();
  else if (inRead_) abortRead();
}

void cKCXobject::abortWrite() {
  inWrite_ = false;
  ++m_recordEpoch;
  if (!m_Journal) return;
  m_Journal->abandonWrite(m_outerWriteStart);
  m_penetrationPoint = m_outerWriteStart;
  if (m_cursor > m_outerWriteStart) m_cursor = m_outerWriteStart;
  // Takes back the count made by startWrite: a depth raised from 3 to 4 returns to 3.
  if (m_outerWriteCounted) {
    decrementUndoDepth();
    m_bCheckedUndoDepth = false;  // the next record counts the transaction again
    m_outerWriteCounted = false;
  }
}

void cKCXobject::abortRead() {
  inRead_ = false;
  ++m_recordEpoch;
  if (m_Journal) m_Journal->abandonRead(m_outerReadStart);
}

bool cKCXobject::advance(uint32_t* journalNumber, uint16_t* type) {
  if (!m_Journal) return false;
  Journaling::Journal& journal = *m_Journal;
  journal.checkBeforeDoingActually();
  int64_t start = journal.rawTell();
  if (start < 0 || start >= m_penetrationPoint) return false;
  // Every failure leaves the position at the record, so the journal stays navigable.
  auto back = [&journal, start] {
    journal.rawSeek(start, SEEK_SET);
    return false;
  };
  try {
    uint32_t length = 0;
    if (!RawRead(journal, length)) return back();
    if (length < kHeadAfterLength || start + 8 + int64_t{length} > m_penetrationPoint) {
      back();
      return ReportDamagedRecord();
    }
    // The length counts from just behind its own field. With length 24 the trailer is 24 bytes on,
    // or 14 once the number, operation and type (10 bytes) have been read.
    int64_t skip = length;
    if (journalNumber || type) {
      uint32_t number = 0, operation = 0;
      uint16_t code = 0;
      if (!(RawRead(journal, number) && RawRead(journal, operation) && RawRead(journal, code))) return back();
      // Filled before the trailer is checked, so the outputs may have changed even when the answer
      // is false.
      if (journalNumber) *journalNumber = number;
      if (type) *type = code;
      skip -= 10;
    }
    uint32_t trailer = 0;
    if (journal.rawSeek(skip, SEEK_CUR) != 0 || !RawRead(journal, trailer)) return back();
    if (trailer != length) {
      back();
      return ReportDamagedRecord();
    }
    return true;
  } catch (CReadWriteException* e) {
    e->Delete();
    return back();
  }
}

bool cKCXobject::rewind(uint32_t* journalNumber, uint16_t* type) {
  if (!m_Journal) return false;
  Journaling::Journal& journal = *m_Journal;
  journal.checkBeforeDoingActually();
  int64_t end = journal.rawTell();
  if (end <= m_undoHead) return false;
  // Every failure leaves the position where it was, so the journal stays navigable.
  auto back = [&journal, end] {
    journal.rawSeek(end, SEEK_SET);
    return false;
  };
  try {
    uint32_t trailer = 0, length = 0;
    if (journal.rawSeek(-4, SEEK_CUR) != 0 || !RawRead(journal, trailer)) return back();
    // The trailer gives the way back: from 132 with trailer 24 the record starts at 132 - 24 - 8 =
    // 100. The position is left there, ready for startRead.
    int64_t start = end - int64_t{trailer} - 8;
    if (trailer < kHeadAfterLength || start < m_undoHead) {
      back();
      return ReportDamagedRecord();
    }
    if (journal.rawSeek(start, SEEK_SET) != 0 || !RawRead(journal, length)) return back();
    if (length != trailer) {  // the head's length is compared too
      back();
      return ReportDamagedRecord();
    }
    if (journalNumber || type) {
      uint32_t number = 0, operation = 0;
      uint16_t code = 0;
      if (!(RawRead(journal, number) && RawRead(journal, operation) && RawRead(journal, code))) return back();
      if (journalNumber) *journalNumber = number;
      if (type) *type = code;
    }
    if (journal.rawSeek(start, SEEK_SET) != 0) return back();
    inRead_ = false;
    return true;
  } catch (CReadWriteException* e) {
    e->Delete();
    return back();
  }
}

bool cKCXobject::advanceHead() {
  if (!m_Journal) return false;
  Journaling::Journal& journal = *m_Journal;
  journal.checkBeforeDoingActually();
  if (m_undoHead >= m_cursor) return false;
  int64_t remembered = journal.rawTell();
  if (journal.rawSeek(m_undoHead, SEEK_SET) != 0) return false;
  uint32_t oldest = 0;
  bool any = false, significant = false, reachedNext = false;
  // Never past the cursor: the present stays undoable.
  while (journal.rawTell() < m_cursor) {
    uint32_t number = 0;
    uint16_t type = 0;
    if (!advance(&number, &type)) break;
    // The end of a transaction shows only in the next one's first record, which has then been
    // stepped over. For numbers 5, 5, 6 the walk passes the 6, and the rewind below puts the head
    // at its start.
    if (any && number != oldest) {
      reachedNext = true;
      break;
    }
    if (!any) oldest = number;
    any = true;
    significant = significant || isSignificantTransaction(type);
  }
  if (reachedNext) rewind(nullptr, nullptr);
  if (any) {
    // A transaction made up only of KCX_cKCXtoggleView records is dropped without lowering the
    // depth, so the loop in startWrite goes on to the next one.
    if (significant) decrementUndoDepth();
    m_undoHead = journal.rawTell();
  }
  inRead_ = false;
  journal.rawSeek(remembered, SEEK_SET);
  return any;
}

// Returns to the start of the record this object last began. After endRead the position is behind
// that record, so a backward walk needs this step before it can rewind to the one before.
bool cKCXobject::backupOverHeader() {
  if (!m_Journal) return false;
  m_Journal->checkBeforeDoingActually();
  if (m_Journal->rawSeek(recordStart_, SEEK_SET) != 0) return false;
  inRead_ = false;
  return true;
}

int64_t cKCXobject::setCursor() {
  if (!m_Journal) return 0;
  m_Journal->checkBeforeDoingActually();
  int64_t previous = m_cursor;
  m_cursor = m_Journal->rawTell();
  return previous;
}
