// The pen value's stream record and the limits a read width is held to.
#include "core/styles/pen_style.h"

#include "core/foundations/stream_transfers.h"
#include "core/foundations/journal_guard.h"

// Moves a pen's style and width to and from a stream, style first both ways, and offers the same
// record to the journal.
uint64_t CPenStyle::Read(Stream* stream) {
  uint32_t style = 0;
  double width = 0;
  uint64_t bytes = ReadStream(&style, 1, stream);
  bytes += ReadStream(&width, 1, stream);
  // Tests the width as read, so it must come before the width is raised; the negated form also
  // catches NaN. 0.005 inches gives kNoPen and 1/72; 0.01 keeps its style and becomes 1/72.
  if (!(width >= kOnePoint / 2)) style = kNoPen;
  if (!(width >= kOnePoint)) width = kOnePoint;
  m_nStyle = style;
  m_dWidth = width;
  return bytes;
}

uint64_t CPenStyle::Write(Stream* stream) const {
  uint64_t bytes = WriteStream(&m_nStyle, 1, stream);
  return bytes + WriteStream(&m_dWidth, 1, stream);
}

bool CPenStyle::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CPenStyle::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
