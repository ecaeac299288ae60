// The style pool: adding, finding, removing, the default style and the journal record.
#include "core/styles/style_pool.h"

#include "core/foundations/journal_guard.h"
#include "core/foundations/stream_transfers.h"

namespace {

// Keeps the styles of one kind in an ordered pool that owns them through plain pointers, and moves
// changed ones to and from the journal. A style enters as a copy through Add, which first looks
// for an equal one, and leaves through Discard, which deletes it; Remove puts the lock and default
// checks in front of that, while Clear goes round them. The default is worked out from flags and
// order on each request, so moving or removing styles can change it. jwrite and jread share one
// sequence: all positions, then each style's record and flag bytes.
int ComparePooled(CGBaseObjectStyle* const* const* item, CGBaseObjectStyle* const* const* value) {
  return CStylePool::CompareStyles(**item, **value);
}

// Without an exception nothing is excluded. The address is tested first, so values are compared
// only for two distinct objects.
bool SameOrEqual(const CGBaseObjectStyle* style, const CGBaseObjectStyle* except) {
  return except != nullptr && (style == except || *style == *except);
}

// Only the lowest bit of each byte counts, so 3 sets a flag and 2 clears it. The order, lock then
// default, has to match WriteFlagBytes.
bool ReadFlagBytes(CGBaseObjectStyle& style) {
  return JournalValueTransfer([&style](Journaling::Journal* journal) {
    uint8_t flags[2] = {};
    StreamReadBytes(flags, 2, journal);
    style.SetLock((flags[0] & 1) != 0);
    style.SetDefault((flags[1] & 1) != 0);
  });
}

bool WriteFlagBytes(const CGBaseObjectStyle& style) {
  return JournalValueTransfer([&style](Journaling::Journal* journal) {
    const uint8_t flags[2] = {static_cast<uint8_t>(style.IsLocked() ? 1 : 0),
                              static_cast<uint8_t>(style.IsDefault() ? 1 : 0)};
    StreamWriteBytes(flags, 2, journal);
  });
}

// A style record then its flags, read into style.
bool ReadStyleRecord(CGBaseObjectStyle& style, cKCXobject& owner, JOURNAL_OPERATIONS& op) {
  // When the record fails, no flag bytes are read after it.
  return style.jread(owner, op) && ReadFlagBytes(style);
}

}  // namespace

CStylePool::CStylePool() : CAttributePool(false, ComparePooled) {}

// The base starts empty with its comparer and the assignment then fills it, so each pool owns its
// own copies.
CStylePool::CStylePool(const CStylePool& other) : CAttributePool(false, ComparePooled) { *this = other; }

CStylePool::~CStylePool() { Clear(); }

CStylePool& CStylePool::operator=(const CStylePool& other) {
  // Clear would delete the source's styles before they could be copied.
  if (this == &other) return *this;
  Clear();
  for (int32_t i = 0; i < other.Length(); ++i) {
    // Adding at -1 appends, which keeps other's order; empty slots are left out.
    if (const CGBaseObjectStyle* style = other.StyleAt(i)) Add(*style, -1);
  }
  return *this;
}

CGBaseObjectStyle* CStylePool::operator[](const ID& id) const {
  CGBaseObjectStyle** slot = Get(id);
  return slot != nullptr ? *slot : nullptr;
}

CGBaseObjectStyle* CStylePool::StyleAt(int32_t position) const {
  if (position < 0 || position >= Length()) return nullptr;
  return CAttributePool::operator[](position);
}

CStylePool::ID CStylePool::Find(const CGBaseObjectStyle* style) const {
  if (style == nullptr) return ID();
  for (int32_t i = 0; i < Length(); ++i) {
    // CompareStyles answers 0 for a null slot too, so the second test keeps an empty slot from
    // passing as a match.
    if (CompareStyles(StyleAt(i), style) == 0 && StyleAt(i) != nullptr) return GetPermanentID(i);
  }
  return ID();
}

CStylePool::ID CStylePool::Add(const CGBaseObjectStyle& style, int32_t position) {
  ID found = Find(&style);
  if (found.IsValid()) return found;
  CGBaseObjectStyle* copy = style.Copy();
  if (copy == nullptr) return ID();
  // With three styles, 0 to 3 are used as given, while 4 or -5 becomes -1, which appends.
  if (position < 0 || position > Length()) position = -1;
  ID added = CAttributePool::Add(copy, position);
  // The pool owns the copy only once the base has taken it, so a failed insertion has to free it
  // here.
  if (!added.IsValid()) delete copy;
  return added;
}

// The position must be below Length(). The slot is emptied right after the delete so that it holds
// no dangling pointer while the references are released.
void CStylePool::Discard(int32_t position) {
  CGBaseObjectStyle*& slot = CAttributePool::operator[](position);
  delete slot;
  slot = nullptr;
  const int32_t before = Length();
  // Each forced release drops one reference; the last takes the item out.
  while (Length() == before) RemoveItem(position, true);
}

void CStylePool::Remove(ID& id) {
  if (!id.IsValid()) return;
  const CGBaseObjectStyle* style = (*this)[id];
  // The position is looked up while the identifier still names the item, because Discard and
  // Release end that link.
  const int32_t position = GetIndexFromID(id);
  if (position < 0) return;
  if (style != nullptr && (style->IsLocked() || style->IsDefault())) return;
  Discard(position);
  id.Release();
}

void CStylePool::Clear() {
  // Going from the end, a removal shifts no position still to be visited. Locked and default
  // styles go too, since Discard checks no flags.
  for (int32_t i = Length() - 1; i >= 0; --i) Discard(i);
}

// Gives -1 when no style is left, which StyleAt turns into null. For distinct styles A, B, C with
// only B flagged, no exception gives 1, and excluding B falls back to 2. With no flags, excluding
// C steps back to 1, and a lone excluded style gives -1.
int32_t CStylePool::DefaultPosition(const CGBaseObjectStyle* except) const {
  for (int32_t i = 0; i < Length(); ++i) {
    const CGBaseObjectStyle* style = StyleAt(i);
    if (style != nullptr && style->IsDefault() && !SameOrEqual(style, except)) return i;
  }
  int32_t last = Length() - 1;
  if (last >= 0 && SameOrEqual(StyleAt(last), except)) --last;
  return last;
}

CGBaseObjectStyle* CStylePool::GetDefaultStyle(const CGBaseObjectStyle* except) const {
  return StyleAt(DefaultPosition(except));
}

CStylePool::ID CStylePool::GetDefaultStyleID(const CGBaseObjectStyle* except) const {
  return GetPermanentID(DefaultPosition(except));
}

void CStylePool::SetDefault(ID& id) {
  CGBaseObjectStyle* style = (*this)[id];
  if (style == nullptr) return;
  // The old default has to be found before the new flag is set. Otherwise, when the default moves
  // from position 2 to 0, the search would stop at 0 and the style at 2 would keep its flag.
  CGBaseObjectStyle* previous = GetDefaultStyle(nullptr);
  style->SetDefault(true);
  if (previous != nullptr && previous != style) previous->SetDefault(false);
}

void CStylePool::SetDefault(const CGBaseObjectStyle* style) {
  ID id = Find(style);
  SetDefault(id);
}

int CStylePool::CompareStyles(const void* a, const void* b) {
  if (a == nullptr || b == nullptr) return 0;
  return static_cast<const CGBaseObjectStyle*>(a)->Compare(*static_cast<const CGBaseObjectStyle*>(b));
}

// The dirty positions are collected first because their count leads the record. In a pool of four
// with 1 and 3 dirty, it writes 2, 1, 3 and then the records of those two styles.
bool CStylePool::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const {
  ARRAY<uint32_t> dirty;
  for (int32_t i = 0; i < Length(); ++i) {
    if (StyleAt(i) != nullptr && StyleAt(i)->IsDirty()) dirty.Insert(static_cast<uint32_t>(i));
  }
  const bool head = JournalValueTransfer([&dirty](Journaling::Journal* journal) {
    const uint32_t count = static_cast<uint32_t>(dirty.Length());
    StreamWriteDwords(&count, 1, journal);
    for (int32_t i = 0; i < dirty.Length(); ++i) StreamWriteDwords(&dirty[i], 1, journal);
  });
  if (!head) return false;
  for (int32_t i = 0; i < dirty.Length(); ++i) {
    CGBaseObjectStyle* style = StyleAt(static_cast<int32_t>(dirty[i]));
    if (!style->jwrite(owner, op) || !WriteFlagBytes(*style)) return false;
  }
  return true;
}

bool CStylePool::jread(cKCXobject& owner, JOURNAL_OPERATIONS& op, ARRAY<CGBaseObjectStyle*>& before,
                       ARRAY<CGBaseObjectStyle*>& after) {
  ARRAY<uint32_t> positions;
  // A count beyond what the journal holds ends in a short read, so the list never outgrows the file.
  const bool head = JournalValueTransfer([&positions](Journaling::Journal* journal) {
    uint32_t count = 0;
    StreamReadDwords(&count, 1, journal);
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t position = 0;
      StreamReadDwords(&position, 1, journal);
      positions.Insert(position);
    }
  });
  if (!head) return false;
  for (int32_t i = 0; i < positions.Length(); ++i) {
    // Dropping the top bit keeps the signed position from going negative: 0x80000002 becomes 2.
    const int32_t position = static_cast<int32_t>(positions[i] & 0x7FFFFFFF);
    switch (op) {
      case JOURNAL_INSERT: {
        const CGBaseObjectStyle* model = GetDefaultStyle(nullptr);
        if (model == nullptr) return false;  // no style of the right class to read into
        // The record is read into a copy of the default style, which supplies an object of the
        // right class.
        CGBaseObjectStyle* blank = model->Copy();
        const bool read = ReadStyleRecord(*blank, owner, op);
        if (read) {
          // Add makes its own copy or finds an equal style, so blank still has to be deleted here,
          // and after may receive a style the pool already had.
          ID added = Add(*blank, position);
          before.Insert(blank->Copy());
          if (CGBaseObjectStyle* pooled = (*this)[added]) after.Insert(pooled);
        }
        delete blank;
        if (!read) return false;
        break;
      }
      case JOURNAL_BEFORE:
      case JOURNAL_AFTER: {
        CGBaseObjectStyle* style = StyleAt(position);
        if (style == nullptr) return false;
        // The copy comes first because the read overwrites the pooled style in place. If the read
        // fails, the copy is already in before and is still the caller's to delete.
        before.Insert(style->Copy());
        if (!ReadStyleRecord(*style, owner, op)) return false;
        after.Insert(style);
        break;
      }
      case JOURNAL_DELETE: {
        const CGBaseObjectStyle* fallback = GetDefaultStyle(nullptr);
        if (fallback == nullptr) return false;  // nothing to delete, nor a style to read the bytes with
        before.Insert(fallback->Copy());
        // The deleted style's record still has to be consumed, or the next one would be read from
        // the wrong place; scratch only takes up those bytes.
        CGBaseObjectStyle* scratch = StyleAt(0)->Copy();
        const bool read = ReadStyleRecord(*scratch, owner, op);
        delete scratch;
        if (!read) return false;
        CGBaseObjectStyle* target = StyleAt(position);
        if (target == nullptr) return false;
        // Remove refuses a locked or default style, so both flags are cleared first.
        target->SetLock(false);
        target->SetDefault(false);
        ID id = Find(target);
        Remove(id);
        // Asked again after the removal, since the deleted style may have been the default.
        if (CGBaseObjectStyle* now = GetDefaultStyle(nullptr)) after.Insert(now);
        break;
      }
      default:
        return false;
    }
  }
  // With an empty position list the switch does not run, so an unknown operation is turned down
  // here.
  return op <= JOURNAL_DELETE;
}
