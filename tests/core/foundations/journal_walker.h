// The host's undo and redo walks over the journal, for tests of journaled classes: records go to live
// objects found by their type code (and, through the resolver, by the identity the record carries).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/foundations/kcx_object.h"

namespace journal_test {

// The open journal's bytes so far; the position is left at the end.
inline std::string JournalContents() {
  Journaling::Journal& journal = *cKCXobject::journal();
  const int64_t end = journal.rawTell();
  std::string bytes(static_cast<size_t>(end), '\0');
  journal.rawSeek(0, SEEK_SET);
  journal.rawRead(bytes.data(), 1, bytes.size());
  journal.rawSeek(end, SEEK_SET);
  return bytes;
}

class JournalWalker {
 public:
  // Finds the live object for a record of one type; reader holds the record's id and journal number.
  // Null fails the walk.
  using Resolver = std::function<cKCXobject*(const cKCXobject& reader)>;

  void On(uint16_t type, Resolver resolver) { resolvers_[type] = std::move(resolver); }

  // Each walks one transaction: undo backwards with the inverse operations, redo forwards with the
  // stored ones. True when at least one record was applied and none failed.
  bool Undo() {
    cKCXobject reader;
    bool first = true, failed = false;
    uint32_t transaction = 0;
    applied_ = 0;
    uint32_t number = 0;
    uint16_t type = 0;
    while (reader.rewind(&number, &type)) {
      reader.setCursor();
      if (first) transaction = number;
      first = false;
      if (number != transaction) {
        reader.advance(nullptr, nullptr);
        reader.setCursor();
        break;
      }
      JOURNAL_OPERATIONS op;
      if (!Apply(reader, op, true)) {
        failed = true;
        break;
      }
      reader.rewind(nullptr, nullptr);
    }
    if (applied_ > 0) cKCXobject::decrementUndoDepth();
    return applied_ > 0 && !failed;
  }

  bool Redo() {
    cKCXobject reader;
    bool first = true, failed = false;
    uint32_t transaction = 0;
    applied_ = 0;
    uint32_t number = 0;
    uint16_t type = 0;
    while (reader.advance(&number, &type)) {
      reader.rewind(nullptr, nullptr);
      reader.setCursor();
      if (first) transaction = number;
      first = false;
      if (number != transaction) break;
      JOURNAL_OPERATIONS op;
      if (!Apply(reader, op, false)) {
        failed = true;
        break;
      }
      reader.setCursor();
    }
    if (applied_ > 0) cKCXobject::incrementUndoDepth();
    return applied_ > 0 && !failed;
  }

  int applied() const { return applied_; }  // records the last walk applied

 private:
  // Reads the record at the position into its live object.
  bool Apply(cKCXobject& reader, JOURNAL_OPERATIONS& op, bool backwards) {
    uint16_t type = 0;
    if (!reader.startRead(op, type)) return false;
    auto found = resolvers_.find(type);
    cKCXobject* target = found == resolvers_.end() ? nullptr : found->second(reader);
    if (!target) {
      reader.abortRecord();
      return false;
    }
    target->transfer(reader);
    JOURNAL_OPERATIONS applied = backwards ? InverseOperation(op) : op;
    if (!target->jread(applied)) {
      target->abortRecord();
      return false;
    }
    ++applied_;
    return true;
  }

  std::map<uint16_t, Resolver> resolvers_;
  int applied_ = 0;
};

}  // namespace journal_test
