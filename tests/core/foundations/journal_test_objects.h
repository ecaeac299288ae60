// Journaled objects and a fixture for tests of the undo journal: an open journal in a private folder.
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundations/kcx_object.h"
#include "platform/win/read_write_exception.h"
#include "tests/support/scratch_folder.h"

namespace journal_test {

inline constexpr uint16_t kNoteType = KcxTypes::KCX_CCategory;
inline constexpr uint16_t kBoardType = KcxTypes::KCX_CCategoryList;

// An object whose identity a test sets directly.
class Probe : public cKCXobject {
 public:
  Probe(uint16_t type, uint32_t id, uint32_t journal) {
    type_ = type;
    id_ = id;
    journal_ = journal;
  }
  std::function<void()> writeBody = [] {};
  std::function<void()> readBody = [] {};

  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    try {
      writeBody();
    } catch (CReadWriteException* e) {
      e->Delete();
      abortRecord();
      return false;
    }
    return endWrite();
  }
  bool jread(JOURNAL_OPERATIONS&) override {
    readBody();
    return endRead();
  }
};

// One journaled value; its jread applies the state and logs what it was asked to do.
class Note : public cKCXobject {
 public:
  explicit Note(int32_t value = 0, std::wstring text = L"") : cKCXobject(kNoteType, true), value(value), text(std::move(text)) {}

  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    try {
      journal()->getOutputArchive()(value);
      if (!writeString(text.c_str())) throw std::runtime_error("journal string");
    } catch (const std::exception&) {
      abortRecord();
      return false;
    }
    return endWrite();
  }

  bool jread(JOURNAL_OPERATIONS& op) override {
    try {
      int32_t stored = 0;
      journal()->getInputArchive()(stored);
      CString storedText;
      if (!readCString(storedText)) throw std::runtime_error("journal string");
      log.push_back({op, stored});
      value = stored;
      text = storedText.str();
    } catch (const std::exception&) {
      abortRecord();
      return false;
    }
    return endRead();
  }

  // Before-record, change, after-record: one user action on this note.
  bool Change(int32_t newValue) {
    if (!jwrite(JOURNAL_BEFORE)) return false;
    value = newValue;
    return jwrite(JOURNAL_AFTER);
  }

  struct Applied {
    JOURNAL_OPERATIONS op;
    int32_t value;
    bool operator==(const Applied&) const = default;
  };
  int32_t value;
  std::wstring text;
  std::vector<Applied> log;
};

// A container whose record nests the records of its notes between fields of its own.
class Board : public cKCXobject {
 public:
  Board() : cKCXobject(kBoardType, true) {}

  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    try {
      journal()->getOutputArchive()(title);
      for (Note* note : notes) {
        if (!note->jwrite(op)) throw std::runtime_error("member");
        journal()->getOutputArchive()(int32_t{-1});  // a field after each member
      }
    } catch (const std::exception&) {
      abortRecord();
      return false;
    }
    return endWrite();
  }

  bool jread(JOURNAL_OPERATIONS& op) override {
    try {
      journal()->getInputArchive()(title);
      for (Note* note : notes) {
        JOURNAL_OPERATIONS memberOp;
        uint16_t type;
        if (!note->startRead(memberOp, type) || !note->jread(op)) return false;
        int32_t marker = 0;
        journal()->getInputArchive()(marker);
        if (marker != -1) throw std::runtime_error("chunks out of line");
      }
    } catch (const std::exception&) {
      abortRecord();
      return false;
    }
    return endRead();
  }

  int32_t title = 0;
  std::vector<Note*> notes;
};

class JournalTest : public testing::Test {
 protected:
  void SetUp() override {
    cKCXobject::SetMaxUndoDepth(20);
    ASSERT_TRUE(cKCXobject::jopen(path().c_str()));
  }
  void TearDown() override { cKCXobject::jclose(); }
  std::wstring path() const { return folder_.Wide("undo.jnl"); }
  std::string Closed() {
    cKCXobject::jclose();
    return folder_.Get("undo.jnl");
  }
  static int64_t Position() { return cKCXobject::journal()->rawTell(); }
  // The journal's bytes so far; the position is left at the end.
  static std::string Contents() {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    std::string bytes(static_cast<size_t>(end), '\0');
    journal.rawSeek(0, SEEK_SET);
    EXPECT_EQ(journal.rawRead(bytes.data(), 1, bytes.size()), bytes.size());
    journal.rawSeek(end, SEEK_SET);
    return bytes;
  }
  // A journal string as it is stored: its byte count, the text and a zero.
  static std::string Stored(const std::string& text) {
    const uint32_t count = static_cast<uint32_t>(text.size() + 1);
    return std::string(reinterpret_cast<const char*>(&count), 4) + text + '\0';
  }
  // Makes the first journal string holding the text claim far more bytes than its record has, so the
  // nested read that meets it fails.
  static void DamageFirstString(const std::string& text) {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    const size_t at = Contents().find(Stored(text));
    ASSERT_NE(at, std::string::npos);
    const uint32_t huge = 0x7FFFFFFF;
    ASSERT_EQ(journal.rawSeek(static_cast<int64_t>(at), SEEK_SET), 0);
    ASSERT_EQ(journal.rawWrite(&huge, 4, 1), 1u);
    ASSERT_EQ(journal.rawSeek(end, SEEK_SET), 0);
  }

  testing_support::ScratchFolder folder_;
};

}  // namespace journal_test
