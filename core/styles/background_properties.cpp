// The background bag: its pooled fill, colour list and stored record.
#include "core/styles/background_properties.h"

#include "core/foundations/stream.h"
#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

void CGBackgroundProperties::SetFill(const CFillStyle* fill) { GetPools()->m_Fills.Set(m_Fill, fill); }
const CFillStyle* CGBackgroundProperties::GetFill() const { return GetPools()->m_Fills.Get(m_Fill); }

void CGBackgroundProperties::GetFillColors(ARRAY<COLORREF>& colors) const {
  const CFillStyle* fill = GetFill();
  colors.Insert(fill ? fill->m_Color1 : kNoColorEntry);
  colors.Insert(fill ? fill->m_Color2 : kNoColorEntry);
}

int32_t CGBackgroundProperties::SetFillColors(const ARRAY<COLORREF>& colors, int32_t index) {
  const CFillStyle* current = GetFill();
  CFillStyle fill = current ? *current : CFillStyle();
  fill.m_Color1 = colors[index];  // out of range gives 0
  fill.m_Color2 = colors[index + 1];
  if (!current) {
    if (fill.m_Color2 != kNoColorEntry) fill.m_nKind = CFillStyle::FILL_GRADIENT;
    else if (fill.m_Color1 != kNoColorEntry) fill.m_nKind = CFillStyle::FILL_SOLID;
  }
  SetFill(&fill);
  return index + 2;
}

uint64_t CGBackgroundProperties::Read(SeekableStream* stream) {
  CGBackgroundProperties fresh;
  const uint64_t bytes = ReadPresentRecord(GetPools()->m_Fills, fresh.m_Fill, stream);
  *this = fresh;
  return bytes;
}

uint64_t CGBackgroundProperties::Write(Stream* stream) const { return WritePresentRecord(GetFill(), stream); }

bool CGBackgroundProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CGBackgroundProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
