// The shadow bags: pooled setters, comparisons and their stored records.
#include "core/styles/shadow_bags.h"

#include "core/foundations/journal_guard.h"
#include "core/styles/presence_record.h"

namespace {

// A reserved presence byte, and the 4 bytes it announces when it is non-zero.
uint64_t SkipReserved(Stream* stream) {
  uint32_t ignored = 0;
  return StreamReadOptional(&ignored, 4, 1, stream);
}

uint64_t WriteReserved(Stream* stream) { return StreamWriteOptional(nullptr, 4, 1, stream); }

}  // namespace

void CGAnnotationProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGAnnotationProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }

bool CGAnnotationProperties::operator==(const CGAnnotationProperties& other) const {
  return CompareShadowIDs(m_Shadow, other.m_Shadow) == 0;
}

bool CGAnnotationProperties::operator<(const CGAnnotationProperties& other) const {
  return CompareShadowIDs(m_Shadow, other.m_Shadow) < 0;
}

uint64_t CGAnnotationProperties::Read(Stream* stream) {
  CGAnnotationProperties fresh;
  const uint64_t bytes = ReadPresentRecord(GetPools()->m_Shadows, fresh.m_Shadow, stream);
  *this = fresh;
  return bytes;
}

uint64_t CGAnnotationProperties::Write(Stream* stream) const { return WritePresentRecord(GetShadow(), stream); }
bool CGAnnotationProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGAnnotationProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

void CGEventProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGEventProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
void CGEventProperties::Clear() { m_Shadow.Release(); }

bool CGEventProperties::operator==(const CGEventProperties& other) const {
  return CompareShadowIDs(m_Shadow, other.m_Shadow) == 0;
}

bool CGEventProperties::operator<(const CGEventProperties& other) const {
  return CompareShadowIDs(m_Shadow, other.m_Shadow) < 0;
}

uint64_t CGEventProperties::Read(Stream* stream) {
  CGEventProperties fresh;
  uint64_t bytes = SkipReserved(stream);
  bytes += ReadPresentRecord(GetPools()->m_Shadows, fresh.m_Shadow, stream);
  *this = fresh;
  return bytes;
}

uint64_t CGEventProperties::Write(Stream* stream) const {
  return WriteReserved(stream) + WritePresentRecord(GetShadow(), stream);
}

bool CGEventProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGEventProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }

void CGFlagEventProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGFlagEventProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
void CGFlagEventProperties::SetShape(const CFlagEventShape* shape) { GetPools()->m_FlagShapes.Set(m_Shape, shape); }
const CFlagEventShape* CGFlagEventProperties::GetShape() const { return GetPools()->m_FlagShapes.Get(m_Shape); }

void CGFlagEventProperties::Clear() {
  m_Shadow.Release();
  m_Shape.Release();
}

bool CGFlagEventProperties::operator==(const CGFlagEventProperties& other) const {
  return m_Shape == other.m_Shape && CompareShadowIDs(m_Shadow, other.m_Shadow) == 0;
}

bool CGFlagEventProperties::operator<(const CGFlagEventProperties& other) const {
  if (m_Shape != other.m_Shape) return m_Shape < other.m_Shape;
  return CompareShadowIDs(m_Shadow, other.m_Shadow) < 0;
}

uint64_t CGFlagEventProperties::Read(Stream* stream) {
  CPools& pools = *GetPools();
  CGFlagEventProperties fresh;
  uint64_t bytes = SkipReserved(stream);
  bytes += SkipReserved(stream);
  bytes += ReadPresentRecord(pools.m_Shadows, fresh.m_Shadow, stream);
  bytes += ReadPresentRecord(pools.m_FlagShapes, fresh.m_Shape, stream);
  *this = fresh;
  return bytes;
}

uint64_t CGFlagEventProperties::Write(Stream* stream) const {
  uint64_t bytes = WriteReserved(stream);
  bytes += WriteReserved(stream);
  bytes += WritePresentRecord(GetShadow(), stream);
  return bytes + WritePresentRecord(GetShape(), stream);
}

bool CGFlagEventProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CGFlagEventProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
