// The theme's two undo records: the pool changes and the whole theme.
#include <memory>

#include "core/foundations/journal_guard.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/theme.h"

namespace {

// Stores two kinds of undo record, told apart by a leading marker byte: changes to the style
// pools, and a complete theme. Writers open the record, fill it inside JournalGuarded and close it
// only if each part succeeded. The readers start behind the marker, so it must have been consumed
// before they are called.
constexpr uint8_t kPoolChangesMarker = 0;
constexpr uint8_t kWholeThemeMarker = 1;

}  // namespace

bool CTheme::jwrite(JOURNAL_OPERATIONS op, ARRAY<long> ids) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    Journaling::Journal* journal = cKCXobject::journal();
    StreamWriteBytes(&kPoolChangesMarker, 1, journal);
    const uint32_t count = static_cast<uint32_t>(ids.Length());
    StreamWriteDwords(&count, 1, journal);
    for (int32_t i = 0; i < ids.Length(); ++i) {
      // Identifiers take 4 bytes each in the record, whatever the width of long on the platform.
      const uint32_t id = static_cast<uint32_t>(ids[i]);
      StreamWriteDwords(&id, 1, journal);
    }
    for (const CStylePool& pool : m_Pools) {
      if (!pool.jwrite(*this, op)) return false;
    }
    return true;
  });
  return written && endWrite();
}

// Starts at the first pool's part, so the identifier count and the identifiers must be consumed
// too. The pools are read in the order in which jwrite wrote them.
bool CTheme::jread(JOURNAL_OPERATIONS& op, ARRAY<CGBaseObjectStyle*>& before, ARRAY<CGBaseObjectStyle*>& after) {
  const bool read = JournalGuarded(*this, [&] {
    for (CStylePool& pool : m_Pools) {
      if (!pool.jread(*this, op, before, after)) return false;
    }
    return true;
  });
  return read && endRead();
}

bool CTheme::apply_jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    Journaling::Journal* journal = cKCXobject::journal();
    StreamWriteBytes(&kWholeThemeMarker, 1, journal);
    if (!writeString(m_Name.GetString())) return false;
    Write(journal);
    // The stream record holds only the current colours, so the saved ones, like the name, are
    // stored beside it.
    StreamWriteDwords(m_SavedColors, kColorCount, journal);
    return true;
  });
  return written && endWrite();
}

bool CTheme::apply_jread(JOURNAL_OPERATIONS&) {
  const bool read = JournalGuarded(*this, [&] {
    CString name;
    if (!readCString(name)) return false;
    auto stored = std::make_unique<CTheme>();
    if (stored->Read(cKCXobject::journal()) < 0) return false;
    COLORREF saved[kColorCount];
    StreamReadDwords(saved, kColorCount, cKCXobject::journal());
    // Everything has been read into locals by now; a failure before this point leaves the theme
    // unchanged.
    AssignContent(*stored);
    m_Name = name;
    for (int i = 0; i < kColorCount; ++i) m_SavedColors[i] = saved[i];
    return true;
  });
  return read && endRead();
}
