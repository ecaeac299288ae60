// Copying field slots and their values.
#include "core/schema/data_field.h"

namespace {

// NewCopy is not const, hence the cast; the raw pointer it returns gets its owner here, and null
// gives null.
std::unique_ptr<CFieldData> CopyOf(const CFieldData* value) {
  return std::unique_ptr<CFieldData>(value ? const_cast<CFieldData*>(value)->NewCopy() : nullptr);
}

}  // namespace

__CField::__CField(const __CField& other)
    : m_nPrevious(other.m_nPrevious), m_nNext(other.m_nNext), m_nFlags(other.m_nFlags),
      m_pValue(CopyOf(other.m_pValue.get())), m_nId(other.m_nId), m_nFirstVersion(other.m_nFirstVersion),
      m_nLastVersion(other.m_nLastVersion) {}

void __CField::SetValue(CFieldData& value) {
  m_pValue = CopyOf(&value);  // copied first, so a slot may be given its own value
}

__CField& __CField::operator=(const __CField& other) {
  if (this == &other) return *this;
  m_nPrevious = other.m_nPrevious;
  m_nNext = other.m_nNext;
  m_nFlags = other.m_nFlags;
  m_nId = other.m_nId;
  m_nFirstVersion = other.m_nFirstVersion;
  m_nLastVersion = other.m_nLastVersion;
  // A value already held stays, even when other's differs or is null; CopyFrom is the one that
  // replaces it.
  if (!m_pValue) m_pValue = CopyOf(other.m_pValue.get());
  return *this;
}

void __CField::ResetValue(const __CField& prototype) { TakeValueOf(prototype.m_pValue.get()); }

void __CField::TakeValueOf(const CFieldData* value) {
  // A null source empties the slot. Otherwise the held value's own CopyFrom is tried first, and a
  // false answer falls back to a new copy, made before the old value is released.
  if (!value) m_pValue.reset();
  else if (!m_pValue || !m_pValue->CopyFrom(*value)) m_pValue = CopyOf(value);
}

void __CField::CopyFrom(const __CField& other) {
  // Without this return, copying a slot onto itself would clear its position.
  if (this == &other) return;
  m_nPrevious = other.m_nPrevious;
  m_nNext = other.m_nNext;
  m_nPosition = 0;
  m_nFlags = other.m_nFlags;
  m_nId = other.m_nId;
  m_nFirstVersion = other.m_nFirstVersion;
  m_nLastVersion = other.m_nLastVersion;
  TakeValueOf(other.m_pValue.get());
}
