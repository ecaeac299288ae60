// CDeviceAxis: its undo record, with the label node's record nested inside.
#include <cmath>

#include "core/axis/device_axis.h"
#include "core/foundations/journal_guard.h"

// Body: the rectangle's journal data, the axis properties' record, the caps (u32 style then type, left
// then right), visible zones, maximum unit resolution and orientation (u32 each), the minor then the
// major tic marks' records, the label node's own record, has-unit (u8) and with a unit: unit type and
// secondary unit (u32), the unit's start (19 bytes: the start of the period holding the true start, so
// an axis read back starts there), has-true-end (u8) [true end, 19 bytes], units per
// tic (i64), minor tic count (u32), number of tics (f64); then the break count (u32) and each break's
// start and end (19 bytes each), in the axis's order.

namespace {

constexpr size_t kDateBytes = sizeof(tagBIGDATETIME);
constexpr int64_t kBreakBytes = 2 * kDateBytes;

bool WriteDate(Journaling::Journal& journal, const void* date) { return journal.Write(date, kDateBytes, 1) == 1; }
bool ReadDate(Journaling::Journal& journal, tagBIGDATETIME& date) { return journal.Read(&date, kDateBytes, 1) == 1; }

}  // namespace

bool CDeviceAxis::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] { return WriteBody(op); });
  return written && endWrite();
}

bool CDeviceAxis::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] { return ReadBody(op); });
  return read && endRead();
}

bool CDeviceAxis::WriteBody(JOURNAL_OPERATIONS op) {
  Journaling::Journal& stream = *journal();
  if (!BINDING_OBJ::jwrite(*this, op) || !CDeviceAxisProperties::jwrite(*this, op)) return false;
  // Each nested record makes the journal's archive anew: it is fetched after them.
  auto& head = stream.getOutputArchive();
  head(static_cast<uint32_t>(m_LeftCap.style), static_cast<uint32_t>(m_LeftCap.type),
          static_cast<uint32_t>(m_RightCap.style), static_cast<uint32_t>(m_RightCap.type));
  head(m_nVisibleZones, static_cast<uint32_t>(m_nMaxUnitResolution), static_cast<uint32_t>(m_nOrientation));
  if (!m_MinorTic.jwrite(*this, op) || !m_MajorTic.jwrite(*this, op)) return false;
  m_LabelNode.setJournal(getJournal());
  if (!m_LabelNode.jwrite(op)) return false;
  auto& archive = stream.getOutputArchive();
  archive(static_cast<uint8_t>(m_pUnit ? 1 : 0));
  if (m_pUnit) {
    archive(GetUnitType(), static_cast<uint32_t>(m_nSecondaryUnit));
    tagBIGDATETIME start;
    GetStartUnit(&start);
    if (!WriteDate(stream, &start)) return false;
    archive(static_cast<uint8_t>(m_pTrueEnd ? 1 : 0));
    if (m_pTrueEnd && !WriteDate(stream, m_pTrueEnd.get())) return false;
    archive(m_pUnit->GetUnitsPerTicSpan(), static_cast<uint32_t>(m_nMinorTicCount), m_dNumTics);
  }
  archive(static_cast<uint32_t>(m_Breaks.Length()));
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    tagBIGDATETIME start, end;
    m_Breaks[i].GetRange(&start, &end);
    if (!WriteDate(stream, &start) || !WriteDate(stream, &end)) return false;
  }
  return true;
}

bool CDeviceAxis::ReadBody(JOURNAL_OPERATIONS& op) {
  Journaling::Journal& stream = *journal();
  if (!BINDING_OBJ::jread(*this, op) || !CDeviceAxisProperties::jread(*this, op)) return false;
  uint32_t caps[4], zones = 0, resolution = 0, orientation = 0;
  stream.getInputArchive()(caps[0], caps[1], caps[2], caps[3], zones, resolution, orientation);
  m_LeftCap = tagCAP{static_cast<CAP_TYPE>(caps[1]), static_cast<CAP_STYLE>(caps[0])};
  m_RightCap = tagCAP{static_cast<CAP_TYPE>(caps[3]), static_cast<CAP_STYLE>(caps[2])};
  m_nVisibleZones = zones;
  m_nMaxUnitResolution = static_cast<DATETIME_UNIT_TYPES>(resolution);
  m_nOrientation = static_cast<int>(orientation);
  if (!m_MinorTic.jread(*this, op) || !m_MajorTic.jread(*this, op)) return false;
  JOURNAL_OPERATIONS nodeOp;
  uint16_t nodeType = 0;
  if (!m_LabelNode.startRead(nodeOp, nodeType) || !m_LabelNode.jread(nodeOp)) return false;

  auto& archive = stream.getInputArchive();
  uint8_t hasUnit = 0;
  archive(hasUnit);
  if (hasUnit == 0) {
    // An axis that had no unit when the record was made has none again.
    SetUnitType(kNoUnit);
  } else {
    uint32_t type = 0, secondary = 0, minor = 0;
    tagBIGDATETIME start, end;
    uint8_t hasEnd = 0;
    int64_t unitsPerTic = 0;
    double tics = 0;
    archive(type, secondary);
    if (!ReadDate(stream, start)) return false;
    archive(hasEnd);
    if (hasEnd != 0 && !ReadDate(stream, end)) return false;
    archive(unitsPerTic, minor, tics);
    if (!std::isfinite(tics) || tics < 0) return false;
    SetUnits(static_cast<DATETIME_UNIT_TYPES>(type), static_cast<DATETIME_UNIT_TYPES>(secondary), &start,
             hasEnd != 0 ? &end : nullptr, unitsPerTic, static_cast<int>(minor));
    SetNumTics(tics);
  }

  uint32_t count = 0;
  archive(count);
  // Every break takes its two dates: a count the record cannot hold is damage, found before anything is
  // made for it.
  if (static_cast<int64_t>(count) * kBreakBytes > recordLength_) return false;
  ARRAY<CBreak> breaks;
  for (uint32_t i = 0; i < count; ++i) {
    tagBIGDATETIME start, end;
    if (!ReadDate(stream, start) || !ReadDate(stream, end)) return false;
    CBreak gap;
    gap.SetUnit(m_pUnit.get());
    gap.SetRange(&start, &end);
    breaks.Insert(gap);
  }
  RestoreBreaks(breaks);
  return true;
}
