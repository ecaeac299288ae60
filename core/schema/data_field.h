// __CField: one field slot of a record: its id, the file versions that carry it, and its value.
#pragma once

#include <cstdint>
#include <memory>

#include "core/styles/field_data.h"

// Stored field, little-endian, 20 bytes and then the data:
//   offset  0  u32  previous link: offset of the previous field of the record, 0 for the first
//   offset  4  u32  next link: offset of the next field, 0 for the last
//   offset  8  u32  field id
//   offset 12  u32  flags: written 0, kept when read
//   offset 16  u32  data size
//   offset 20       the value's data
class __CField {
 public:
  static constexpr uint32_t kHeadBytes = 20;

  // A slot without a value; links, position and flags 0.
  __CField(uint32_t firstVersion, uint32_t lastVersion, uint32_t id)
      : m_nId(id), m_nFirstVersion(firstVersion), m_nLastVersion(lastVersion) {}
  // Everything but the position, with a copy of the value.
  __CField(const __CField& other);
  __CField(__CField&& other) noexcept = default;
  virtual ~__CField() = default;

  // Replaces the value with a copy of the one given; the given value stays its owner's.
  virtual void SetValue(CFieldData& value);
  // Takes the links, id, versions and flags; takes a copy of the other's value only when this slot
  // holds none.
  virtual __CField& operator=(const __CField& other);
  __CField& operator=(__CField&& other) noexcept = default;
  // Becomes what a fresh copy of other is (everything but the position, which becomes 0), keeping its
  // own value object where that takes other's value in place.
  void CopyFrom(const __CField& other);

  // The first version not above it and the last not below it: an empty range carries no version.
  bool Carries(uint32_t version) const { return m_nFirstVersion <= version && version <= m_nLastVersion; }
  // The value's null state again: a copy of the prototype's value.
  void ResetValue(const __CField& prototype);
  void ClearLinks() { m_nPrevious = m_nNext = m_nPosition = m_nFlags = 0; }

  CFieldData* GetValue() const { return m_pValue.get(); }
  uint32_t GetId() const { return m_nId; }
  uint32_t GetFirstVersion() const { return m_nFirstVersion; }
  uint32_t GetLastVersion() const { return m_nLastVersion; }

  uint32_t m_nPrevious = 0;
  uint32_t m_nNext = 0;
  uint32_t m_nPosition = 0;  // set when the field is read
  uint32_t m_nFlags = 0;

 protected:
  std::unique_ptr<CFieldData> m_pValue;

 private:
  // A copy of the value given, made in place where this slot's value takes it (no allocation).
  void TakeValueOf(const CFieldData* value);

  uint32_t m_nId;
  uint32_t m_nFirstVersion;
  uint32_t m_nLastVersion;
};
