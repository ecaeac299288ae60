// The event's undo record: every field, its linked files and its graphic sets.
#include "core/events/event.h"

#include <stdexcept>
#include <utility>

#include "core/engine/graphic_evs.h"
#include "core/foundations/journal_guard.h"

namespace {

// Raw body fields; a short transfer throws, and the record is abandoned by the caller's handler.
template <typename T>
void Put(const T& value) {
  // The raw bytes go out at the width of T, so the matching Take must use a type of the same size
  // or every later field is misread.
  if (cKCXobject::journal()->Write(&value, sizeof value, 1) != 1) throw std::runtime_error("journal write");
}

template <typename T>
void Take(T& value) {
  if (cKCXobject::journal()->Read(&value, sizeof value, 1) != 1) throw std::runtime_error("journal read");
}

// Written field by field, so the record does not depend on the struct's layout; TakeDateTime must
// keep this order.
void PutDateTime(const CFuzzyDateTime& value) {
  Put(value.earliest);
  Put(value.latest);
  Put(value.earliestTime);
  Put(value.latestTime);
}

void TakeDateTime(CFuzzyDateTime& value) {
  Take(value.earliest);
  Take(value.latest);
  Take(value.earliestTime);
  Take(value.latestTime);
}

}  // namespace

// The order of the writes is the record's format, with no field tags, so a change here needs the
// same change in ReadBody. Failure shows in two ways: Put throws, while the text and nested
// writers return false.
bool cEVENT::WriteBody(JOURNAL_OPERATIONS op) {
  Put(static_cast<uint32_t>(m_nStoredIndex));
  journal()->getOutputArchive()(m_Properties);
  if (!writeString(m_szCategory.c_str())) return false;
  // The category goes out as its index in the category pool, or -1 when the event has no valid
  // one.
  const int32_t category = m_Category.IsValid() ? CAttributePool<CCategory>().GetIndexFromID(m_Category) : -1;
  Put(category);
  Put(m_dwState);
  Put(m_nMarker);
  Put(m_crRow);
  // An event without extras writes the default values, so the record has the same layout either
  // way.
  const EventExtras& extras = Extras();
  for (const std::wstring* text :
       {&extras.m_szUser1, &extras.m_szUser2, &extras.m_szUser3, &extras.m_szText17, &extras.m_szText18}) {
    if (!writeString(text->c_str())) return false;
  }
  Put(extras.m_nRecurrence);
  Put(extras.m_nSeries);
  for (int32_t word : extras.m_RecurrencePattern) Put(word);
  Put(extras.m_nRecurrenceTimeMode);
  for (const CFuzzyDateTime& value : extras.m_dtRecurrence) PutDateTime(value);

  ARRAY<CAttachment> none;  // an event without links writes them without making a list
  ARRAY<CAttachment>& links = m_Attachments ? *m_Attachments : none;
  Put(static_cast<uint32_t>(links.Length()));
  for (int32_t i = 0; i < links.Length(); ++i) {
    links[i].setJournal(getJournal());
    if (!links[i].jwrite(op)) return false;
  }
  // Dirty links are written a second time, after their indexes. With three links and only link 1
  // dirty, the record holds 3, three link records, 1, the index 1, then link 1 again.
  std::vector<uint32_t> dirty;
  for (int32_t i = 0; i < links.Length(); ++i) {
    if (links[i].IsDirty()) dirty.push_back(static_cast<uint32_t>(i));
  }
  Put(static_cast<uint32_t>(dirty.size()));
  for (uint32_t index : dirty) Put(index);
  for (uint32_t index : dirty) {
    CAttachment& attachment = links[static_cast<int32_t>(index)];
    attachment.setJournal(getJournal());
    if (!attachment.jwrite(op)) return false;
  }

  Put(static_cast<uint32_t>(m_GraphicSets.size()));
  for (const auto& set : m_GraphicSets) {
    if (!set->jwrite(*this, op)) return false;
  }
  return true;
}

bool cEVENT::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  // The record is ended only when the whole body was written.
  return JournalGuarded(*this, [&] { return WriteBody(op); }) && endWrite();
}

namespace {

// Reads a link's header first, then its body. The operation stored in that header is dropped; the
// event's own op governs the nested read.
bool ReadNested(cKCXobject& owner, CAttachment& attachment, JOURNAL_OPERATIONS& op) {
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  attachment.setJournal(owner.getJournal());
  return attachment.startRead(stored, type) && attachment.jread(op);
}

}  // namespace

// Mirrors WriteBody step by step. Members are assigned as they are read, so a failure midway
// leaves the earlier ones already changed.
bool cEVENT::ReadBody(JOURNAL_OPERATIONS& op) {
  uint32_t storedIndex = 0;
  Take(storedIndex);
  m_nStoredIndex = static_cast<int32_t>(storedIndex);
  journal()->getInputArchive()(m_Properties);
  // Dates parsed from the previous values no longer match the properties just loaded.
  DropParsedDates();
  CString text;
  if (!readCString(text)) return false;
  m_szCategory = text.str();
  // Only the pool index is restored here; m_Category itself is not set from it in this method.
  Take(m_nJournalCategory);
  Take(m_dwState);
  Take(m_nMarker);
  Take(m_crRow);
  // Read aside, so that a record of default extras makes no part for the event.
  EventExtras extras;
  for (std::wstring* target :
       {&extras.m_szUser1, &extras.m_szUser2, &extras.m_szUser3, &extras.m_szText17, &extras.m_szText18}) {
    if (!readCString(text)) return false;
    *target = text.str();
  }
  Take(extras.m_nRecurrence);
  Take(extras.m_nSeries);
  for (int32_t& word : extras.m_RecurrencePattern) Take(word);
  Take(extras.m_nRecurrenceTimeMode);
  for (CFuzzyDateTime& value : extras.m_dtRecurrence) TakeDateTime(value);
  if (extras.IsDefault()) m_Extras.reset();
  else ChangeExtras() = std::move(extras);

  uint32_t count = 0;
  Take(count);
  // Old links must go first, since the loop below inserts the record's links from index 0.
  if (m_Attachments) m_Attachments->Clear();
  ARRAY<CAttachment> none;  // a record without links makes no list; its dirty links are none either
  ARRAY<CAttachment>& links = count > 0 || m_Attachments ? Attachments() : none;
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t at = links.Insert(CAttachment(), static_cast<int32_t>(i));
    if (at < 0 || !ReadNested(*this, links[at], op)) return false;
  }
  uint32_t dirtyCount = 0;
  Take(dirtyCount);
  // The writer lists each link at most once, so a larger count means a bad record; it is refused
  // before the vector is sized by it.
  if (dirtyCount > count) return false;
  std::vector<uint32_t> dirty(dirtyCount);
  for (uint32_t& index : dirty) Take(index);
  for (uint32_t index : dirty) {
    const auto at = static_cast<int32_t>(index);
    switch (op) {
      case JOURNAL_INSERT:
        if (at >= links.Length()) links.Insert(CAttachment(), at);
        [[fallthrough]];
      case JOURNAL_BEFORE:
      case JOURNAL_AFTER:
        if (at >= links.Length() || !ReadNested(*this, links[at], op)) return false;
        break;
      case JOURNAL_DELETE: {
        CAttachment scratch;
        // The link's record is read even though the link is going, because the stream must move
        // past it to reach what follows.
        if (!ReadNested(*this, scratch, op)) return false;
        if (at < links.Length()) links.Remove(at);
        break;
      }
      default: return false;
    }
  }

  uint32_t sets = 0;
  Take(sets);
  // Sets the event already has are read over in place, further ones are added, and leftovers are
  // popped at the end. With three sets and a record of two, the first two are overwritten and the
  // third goes.
  for (uint32_t i = 0; i < sets; ++i) {
    if (i < m_GraphicSets.size()) {
      if (!m_GraphicSets[i]->jread(*this, op)) return false;
      m_GraphicSets[i]->SetParent(this);
      continue;
    }
    // The report type needed to add a set is known only once it is read, so it is read aside and
    // then copied in.
    CGraphicEvs scratch;
    if (!scratch.jread(*this, op)) return false;
    const int index = AddGraphicEventSet(scratch.GetReportType(), -1);
    *m_GraphicSets[static_cast<size_t>(index)] = scratch;
  }
  while (m_GraphicSets.size() > sets) m_GraphicSets.pop_back();
  return true;
}

// Unlike jwrite, this starts no record itself: the event's header must already have been read, as
// ReadNested does for a link.
bool cEVENT::jread(JOURNAL_OPERATIONS& op) {
  return JournalGuarded(*this, [&] { return ReadBody(op); }) && endRead();
}
