// The background bag: its pooled fill, colour list and stored record.
#include "core/styles/background_properties.h"

#include "core/foundations/journal_guard.h"
#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/presence_record.h"

void CGBackgroundProperties::SetFill(const CFillStyle* fill) { GetPools()->m_Fills.Set(m_Fill, fill); }
const CFillStyle* CGBackgroundProperties::GetFill() const { return GetPools()->m_Fills.Get(m_Fill); }

void CGBackgroundProperties::GetFillColors(ARRAY<COLORREF>& colors) const {
  AppendFillColors(GetFill(), colors);
}

int32_t CGBackgroundProperties::SetFillColors(const ARRAY<COLORREF>& colors, int32_t index) {
  const CFillStyle fill = RecolouredFill(GetFill(), colors[index], colors[index + 1]);  // out of range gives 0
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

bool CGBackgroundProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGBackgroundProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
