// One column of the event grid and the event reports: property, kind, title, place, width, flags, sort.
#include "core/events/column_map.h"

#include <cereal/archives/binary.hpp>
#include <set>

#include "core/events/archive_text.h"

namespace {

// Every comparator this process has written. A body read back may only name one of these, so a
// damaged or forged record can never make the grid call an arbitrary address.
std::set<std::uint64_t>& SavedComparators() {
  static std::set<std::uint64_t> saved;
  return saved;
}

std::uint64_t AddressOf(ColumnMap::CompareFunction f) { return reinterpret_cast<std::uintptr_t>(f); }

// Flags are one byte, 0 or 1; any other byte read back counts as set.
std::uint8_t Flag(bool on) { return on ? 1 : 0; }

struct FlagBytes {
  std::uint8_t sizable, movable, visible, presentInReport, multiline;
};

}  // namespace

int ColumnMap::SetColumnID(int id) {
  m_columnId = static_cast<KcxTypes::EVENT_PROPERTY>(id);
  return id;
}

template <class Archive>
void ColumnMap::save(Archive& archive, std::uint32_t) const {
  archive(static_cast<std::int32_t>(m_columnId), static_cast<std::int32_t>(m_columnType));
  SaveArchiveText(archive, m_title);
  archive(m_colNum, Flag(m_sortFirst), m_widthPercentage, m_width, Flag(m_sizable), Flag(m_movable),
          Flag(m_visible), Flag(m_presentInReport), Flag(m_multiline), m_sortMode);
  std::uint64_t comparator = AddressOf(m_comparator);
  if (m_comparator) SavedComparators().insert(comparator);
  archive(comparator);
}

template <class Archive>
void ColumnMap::load(Archive& archive, std::uint32_t) {
  std::int32_t id = 0;
  std::int32_t type = 0;
  archive(id, type);
  m_columnId = static_cast<KcxTypes::EVENT_PROPERTY>(id);
  m_columnType = static_cast<SUBTYPE>(type);
  m_title = LoadArchiveText(archive);
  std::uint8_t sortFirst = 0;
  FlagBytes flags{};
  archive(m_colNum, sortFirst, m_widthPercentage, m_width, flags.sizable, flags.movable, flags.visible,
          flags.presentInReport, flags.multiline, m_sortMode);
  m_sortFirst = sortFirst != 0;
  m_sizable = flags.sizable != 0;
  m_movable = flags.movable != 0;
  m_visible = flags.visible != 0;
  m_presentInReport = flags.presentInReport != 0;
  m_multiline = flags.multiline != 0;
  std::uint64_t comparator = 0;
  archive(comparator);
  m_comparator = SavedComparators().count(comparator)
                     ? reinterpret_cast<CompareFunction>(static_cast<std::uintptr_t>(comparator))
                     : nullptr;
}

template void ColumnMap::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void ColumnMap::load(cereal::BinaryInputArchive&, std::uint32_t);
