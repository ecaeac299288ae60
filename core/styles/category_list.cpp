// The category list: initialisation, dirty flags and the list journal record.
#include "core/styles/category_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/foundations/journal_guard.h"
#include "platform/text/case_fold.h"

// Keeps categories in a pool that compares them without regard to case, and journals the changed
// ones as a batch. The dirty flags choose what jwrite records; it does not clear them, which is
// left to ResetAllDirty. Reading gathers the whole batch before Apply changes the list, one
// category at a time.
CCategoryList::CCategoryList()
    : CAttributePool<CCategory>(false, &CmpCategory), cKCXobject(KcxTypes::KCX_CCategoryList, true) {}

CCategoryList::CCategoryList(const CCategoryList& other) : CCategoryList() { *this = other; }

CCategoryList& CCategoryList::operator=(const CCategoryList& other) {
  // Only the pool part is assigned; the journal object part of this list stays its own.
  CAttributePool<CCategory>::operator=(other);
  return *this;
}

int CCategoryList::CmpCategory(const CCategory* const* a, const CCategory* const* b) {
  // The pool hands over pointers to its element pointers, hence the double dereference. "Sales"
  // and "SALES" compare as equal.
  return text::CompareNoCase((*a)->m_szDescription, (*b)->m_szDescription);
}

void CCategoryList::Init() {
  // Runs from the end, so a removal does not shift the entries still to be visited. The list is
  // then left with one entry, the empty description.
  for (int32_t i = Length() - 1; i >= 0; --i) RemoveItem(i, true);
  CAttributeID empty = Add(CCategory());
  empty.Release(false);
}

void CCategoryList::ResetAllDirty(bool value) {
  for (int32_t i = 0; i < Length(); ++i) (*this)[i].SetDirty(value);
}

bool CCategoryList::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  bool written = JournalGuarded(*this, [&] {
    // Collected beforehand because the count precedes the positions. With entries 0 and 2 dirty
    // the body is 2, 0, 2, followed by the two category records.
    std::vector<int32_t> changed;
    for (int32_t i = 0; i < Length(); ++i) {
      if ((*this)[i].IsDirty()) changed.push_back(i);
    }
    journal()->getOutputArchive()(static_cast<int32_t>(changed.size()));
    for (int32_t position : changed) journal()->getOutputArchive()(position);
    for (int32_t position : changed) {
      CCategory& category = (*this)[position];
      // The nested record must go to the same journal as the list's, so the category is given it
      // before writing.
      category.setJournal(getJournal());
      if (!category.jwrite(op, position, nullptr)) return false;
    }
    return true;
  });
  return written && endWrite();
}

void CCategoryList::Apply(JOURNAL_OPERATIONS op, int32_t position, const CCategory& category) {
  // An insertion may also go at the end; every other operation needs a category there.
  int32_t limit = op == JOURNAL_INSERT ? Length() + 1 : Length();
  // With three categories an insertion accepts 0 to 3, the other operations 0 to 2. A position
  // outside is skipped silently, and jread still succeeds.
  if (position < 0 || position >= limit) return;
  switch (op) {
    case JOURNAL_INSERT:
      Add(category, position).Release(false);
      break;
    case JOURNAL_BEFORE:
    case JOURNAL_AFTER:
      (*this)[position] = category;
      break;
    case JOURNAL_DELETE:
      GetPermanentID(position).Release(true);
      break;
  }
}

bool CCategoryList::jread(JOURNAL_OPERATIONS& op) {
  bool read = JournalGuarded(*this, [&] {
    int32_t n = 0;
    journal()->getInputArchive()(n);
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < n; ++i) {
      int32_t position = 0;
      journal()->getInputArchive()(position);
      positions.push_back(position);
    }
    // All nested records are read first: deletions then go from the last position to the first, so
    // that removing one category does not move the next one out from under its position.
    std::vector<std::pair<int32_t, CCategory>> entries;
    for (int32_t position : positions) {
      CCategory scratch;
      scratch.setJournal(getJournal());
      JOURNAL_OPERATIONS recorded;
      uint16_t type = 0;
      int32_t storedPosition = 0;
      // Each nested record needs its head read by startRead before jread takes the body. The
      // position stored inside is read to get past it; the one from the list's own table is used.
      if (!scratch.startRead(recorded, type) || !scratch.jread(recorded, storedPosition, nullptr)) return false;
      entries.emplace_back(position, scratch);
    }
    // jwrite stores positions in ascending order, which suits insertions: adding at 1 and then at
    // 2 puts both where they were recorded.
    if (op == JOURNAL_DELETE) std::reverse(entries.begin(), entries.end());
    for (const auto& [position, category] : entries) Apply(op, position, category);
    return true;
  });
  return read && endRead();
}
