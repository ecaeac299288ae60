// The stored record of a calendar tic unit on a C stream.
#include <cstring>
#include <memory>

#include "core/axis/axis_tic.h"

namespace {

struct RecordHead {
  uint32_t unitType;
  uint32_t dateSize;
  int64_t unitsPerTic;
};
static_assert(sizeof(RecordHead) == 16);

}  // namespace

int CBaseAxisTic::StartWrite(FILE* stream) {
  const RecordHead head{m_nUnitType, m_nDateSize, m_nUnitsPerTic};
  if (std::fwrite(&head, sizeof head, 1, stream) != 1) return ferror(stream) ? ferror(stream) : -1;
  return 0;
}

CBaseAxisTic* CBaseAxisTic::StartRead(FILE* stream) {
  RecordHead head{};
  if (std::fread(&head, sizeof head, 1, stream) != 1) return nullptr;
  std::unique_ptr<CBaseAxisTic> unit(GetRegisteredCopy(head.unitType));
  if (!unit || unit->m_nDateSize != head.dateSize || unit->m_nUnitType != head.unitType) return nullptr;
  unit->m_nUnitsPerTic = head.unitsPerTic;
  return unit.release();
}

CBaseAxisTic* CBaseDayAxisTic::Write(FILE* stream) {
  if (stream == nullptr || StartWrite(stream) != 0) return nullptr;
  // A unit made by New has no start of its own to store: it writes a zero-filled one.
  uint8_t start[kDateSize] = {};
  if (GetTrueStartUnit() != nullptr) std::memcpy(start, GetTrueStartUnit(), kDateSize);
  if (std::fwrite(start, kDateSize, 1, stream) != 1) return nullptr;
  EndWrite(stream);
  return this;
}

CBaseAxisTic* CBaseDayAxisTic::Read(FILE* stream) {
  if (stream == nullptr) return nullptr;
  std::unique_ptr<CBaseAxisTic> unit(StartRead(stream));
  if (!unit) return nullptr;
  uint8_t start[kDateSize];
  if (std::fread(start, kDateSize, 1, stream) != 1) return nullptr;
  const void* from = start;
  unit->Setup(from, unit->GetUnitsPerTicSpan());
  EndRead(stream);
  return unit.release();
}
