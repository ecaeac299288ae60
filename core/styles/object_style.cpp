// The base style's flags, ordering, head record and flags journal record, the chart objects that look like
// a style, and the sample text of a font.
#include "core/styles/object_style.h"

#include <memory>

#include "core/devices/chart_object.h"
#include "core/engine/report_engine.h"
#include "core/foundations/stream_transfers.h"

// Gives all styles their flags, ordering and head records, and leaves the payload to the virtual
// Compare of the concrete class. The type code is fixed at construction and gates assignment,
// while the flags can come from either the stream head or the journal record. The search for chart
// objects rests on Compare alone, so flags play no part in it.
CGBaseObjectStyle& CGBaseObjectStyle::operator=(const CGBaseObjectStyle& other) {
  if (this != &other && m_Type == other.m_Type) m_Flags = other.m_Flags;
  return *this;
}

bool CGBaseObjectStyle::operator==(const CGBaseObjectStyle& other) const {
  return m_Type == other.m_Type && IsLocked() == other.IsLocked() && IsDefault() == other.IsDefault() &&
         Compare(other) == 0;
}

// Styles that differ only in the default flag are unequal, yet neither sorts before the other.
bool CGBaseObjectStyle::operator<(const CGBaseObjectStyle& other) const {
  if (m_Type != other.m_Type) return m_Type < other.m_Type;
  if (IsLocked() != other.IsLocked()) return !IsLocked();
  return Compare(other) < 0;
}

bool CGBaseObjectStyle::operator>(const CGBaseObjectStyle& other) const {
  if (m_Type != other.m_Type) return m_Type > other.m_Type;
  if (IsLocked() != other.IsLocked()) return IsLocked();
  return Compare(other) > 0;
}

// The flags are taken over whatever type the record names, so the caller has to check type itself.
uint64_t CGBaseObjectStyle::ReadBase(Stream* stream, unsigned& type) {
  uint32_t head[2] = {};
  const uint64_t bytes = StreamReadDwords(head, 2, stream);
  type = head[0];
  SetLock((head[1] & kLockedBit) != 0);
  SetDefault((head[1] & kDefaultBit) != 0);
  return bytes;
}

uint64_t CGBaseObjectStyle::WriteBase(Stream* stream) const {
  // The stored bits differ from those in memory: a locked default style of type 5 writes 5 and
  // 0xC0000000.
  const uint32_t head[2] = {m_Type, (IsLocked() ? kLockedBit : 0u) | (IsDefault() ? kDefaultBit : 0u)};
  return StreamWriteDwords(head, 2, stream);
}

bool CGBaseObjectStyle::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  if (!isOpen()) return true;
  uint8_t record[3] = {};
  // A short read leaves both flags as they were.
  if (journal()->Read(record, 1, 3) != 3) return true;
  SetLock((record[1] & 1) != 0);
  SetDefault((record[2] & 1) != 0);
  return true;
}

bool CGBaseObjectStyle::jwrite(cKCXobject&, JOURNAL_OPERATIONS) {
  if (!isOpen()) return true;
  const uint8_t record[3] = {static_cast<uint8_t>(m_Type & 0xFF), static_cast<uint8_t>(IsLocked() ? 1 : 0),
                             static_cast<uint8_t>(IsDefault() ? 1 : 0)};
  journal()->Write(record, 1, 3);
  return true;
}

void CGBaseObjectStyle::Draw(CDC*, const CRect&, const CRect&) const {}

void CGBaseObjectStyle::GetChartObjects(CReportEngine* engine, ARRAY<long>& found) const {
  if (engine == nullptr) return;
  ARRAY<CChartObject*> objects;
  engine->GetChartObjects(objects);
  for (int32_t i = 0; i < objects.Length(); ++i) {
    if (objects[i] == nullptr) continue;
    // GetStyle hands over a style that is deleted here after each comparison.
    const std::unique_ptr<CGBaseObjectStyle> current(objects[i]->GetStyle());
    if (current && Compare(*current) == 0) found.Insert(i);
  }
}

CString BuildSampleText(const LOGFONTW* font, LOGFONTW& sampleFont) {
  CString text;
  // The backslash keeps the characters from forming a trigraph.
  if (font == nullptr) return L"(?\?)";
  sampleFont = *font;
  // Formatted before the height changes, so a 24 high font gives "(24pt)" even when both arguments
  // are the same object.
  text.Format(L"(%ldpt)", font->lfHeight);
  sampleFont.lfHeight = 10;
  return text;
}
