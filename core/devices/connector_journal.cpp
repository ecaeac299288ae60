// CConnector: its undo record.
#include <cstdint>

#include "core/devices/connector.h"
#include "core/foundations/journal_guard.h"

namespace {

constexpr int64_t kPointBytes = 16;

}  // namespace

bool CConnector::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& out = journal()->getOutputArchive();
    out(static_cast<uint8_t>(m_bAbove), static_cast<uint8_t>(m_bClippedLow), static_cast<uint8_t>(m_bClippedHigh));
    out(static_cast<uint32_t>(m_Segments.Length()));
    for (int32_t i = 0; i < m_Segments.Length(); ++i) {
      const Polyline& line = m_Segments[i];
      out(static_cast<uint32_t>(line.Length()));
      for (int32_t j = 0; j < line.Length(); ++j) out(line[j].x, line[j].y);
    }
    return CConnectorProperties::jwrite(*this, op);
  });
  return written && endWrite();
}

bool CConnector::jread(JOURNAL_OPERATIONS& op) {
  // Read whole before anything changes, so a damaged record leaves the connector as it was.
  uint8_t above = 0, clippedLow = 0, clippedHigh = 0;
  ARRAY<Polyline> segments;
  CConnectorProperties properties;
  const bool read = JournalGuarded(*this, [&] {
    auto& in = journal()->getInputArchive();
    in(above, clippedLow, clippedHigh);
    if (above > 1 || clippedLow > 1 || clippedHigh > 1) return false;
    uint32_t count = 0;
    in(count);
    // Counts the record cannot hold are damage, found before anything is made for them.
    int64_t budget = recordLength_;
    if (static_cast<int64_t>(count) * 4 > budget) return false;
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t points = 0;
      in(points);
      budget -= 4 + static_cast<int64_t>(points) * kPointBytes;
      if (budget < 0) return false;
      Polyline line;
      for (uint32_t j = 0; j < points; ++j) {
        CTPoint<double> p;
        in(p.x, p.y);
        line.Insert(p);
      }
      segments.Insert(line);
    }
    return properties.jread(*this, op);
  });
  if (!read || !endRead()) return false;
  m_bAbove = above != 0;
  m_bClippedLow = clippedLow != 0;
  m_bClippedHigh = clippedHigh != 0;
  m_Segments = segments;
  CConnectorProperties::operator=(properties);
  AsRect(m_Bounds);
  // The arrows are not in the record; without this they would be those of whatever was built last.
  FindArrowPoints();
  return true;
}
