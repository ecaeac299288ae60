// The arrowhead value: comparisons, the standard table and the stream record.
#include "core/styles/connector_shape.h"

#include "core/foundations/stream_transfers.h"
#include "core/styles/value_journal.h"

// Holds an arrowhead as three lengths and two flags, and converts it to and from a standard number
// and a stream record. An entry's index in this table is its STD_SHAPE number, so both lookups
// depend on the order here. From entry 1 on the entries form pairs, square corners first and then
// the same head with rounded ones. The journal methods reuse Read and Write.
const CConnectorShape CConnectorShape::m_StdShapes[7] = {
    CConnectorShape(CTSize<double>(0, 0), 0, false, true),
    CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, true, true),
    CConnectorShape(CTSize<double>(0.1, 0.09), 0.03, true, false),
    CConnectorShape(CTSize<double>(0.09, 0.08), 0.03, false, true),
    CConnectorShape(CTSize<double>(0.09, 0.08), 0.03, false, false),
    CConnectorShape(CTSize<double>(0.1, 0.09), 0, true, true),
    CConnectorShape(CTSize<double>(0.1, 0.09), 0, true, false),
};

void CConnectorShape::Clear() { *this = CConnectorShape(CTSize<double>(0, 0), 0, false, true); }

bool CConnectorShape::operator==(const CConnectorShape& other) const {
  return m_HeadSize.cx == other.m_HeadSize.cx && m_HeadSize.cy == other.m_HeadSize.cy &&
         m_dNotch == other.m_dNotch && m_bFilled == other.m_bFilled && m_bSquareCorners == other.m_bSquareCorners;
}

// The first unequal length decides: width 0.09 sorts before 0.1 whatever follows. When a NaN is
// reached the answer is false both ways round, so <= and >= both hold although == does not.
bool CConnectorShape::Less(const CConnectorShape& a, const CConnectorShape& b) {
  const double lengths[3][2] = {
      {a.m_HeadSize.cx, b.m_HeadSize.cx}, {a.m_HeadSize.cy, b.m_HeadSize.cy}, {a.m_dNotch, b.m_dNotch}};
  for (const auto& pair : lengths) {
    if (pair[0] < pair[1]) return true;
    if (!(pair[0] == pair[1])) return false;  // greater, or not comparable
  }
  // False sorts before true, so an open head precedes a filled one of the same lengths.
  if (a.m_bFilled != b.m_bFilled) return a.m_bFilled < b.m_bFilled;
  return a.m_bSquareCorners < b.m_bSquareCorners;
}

CConnectorShape::STD_SHAPE CConnectorShape::AsSTD_SHAPE() const {
  // Starts at 1, so a shape equal to entry 0 falls through to STD_SHAPE_NONE, which is the same
  // number.
  for (int32_t n = 1; n < 7; ++n) {
    if (m_StdShapes[n] == *this) return static_cast<STD_SHAPE>(n);
  }
  return STD_SHAPE_NONE;
}

const CConnectorShape* CConnectorShape::FromSTD_SHAPE(STD_SHAPE shape) {
  if (shape < 1 || shape > 6) return nullptr;
  return &m_StdShapes[shape];
}

uint64_t CConnectorShape::Read(Stream* stream) {
  // Locals take the data first, so a throw in either transfer leaves the shape untouched.
  double lengths[3];
  uint8_t flags[2];
  uint64_t bytes = ReadStream(lengths, 3, stream);
  bytes += ReadStream(flags, 2, stream);
  *this = CConnectorShape(CTSize<double>(lengths[0], lengths[1]), lengths[2], flags[0] != 0, flags[1] != 0);
  return bytes;
}

uint64_t CConnectorShape::Write(Stream* stream) const {
  const double lengths[3] = {m_HeadSize.cx, m_HeadSize.cy, m_dNotch};
  // Each flag goes out as exactly 0 or 1, though Read accepts any nonzero byte as true.
  const uint8_t flags[2] = {m_bFilled ? uint8_t{1} : uint8_t{0}, m_bSquareCorners ? uint8_t{1} : uint8_t{0}};
  uint64_t bytes = WriteStream(lengths, 3, stream);
  return bytes + WriteStream(flags, 2, stream);
}

bool CConnectorShape::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CConnectorShape::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
