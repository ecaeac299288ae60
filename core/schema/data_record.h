// Record templates and records: the field slots one record type carries, and one record's values.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/schema/data_field.h"

// One field of a file's records, in file order: the position of its slot in the field list, and the
// class the slot's value had when the list was built (null for none) with the reader's code for it,
// so that values of the classes the reader decodes itself are read without a virtual call while the
// slot still holds one of that very class; runEnd is the end of the run of fields from this one on
// that the reader decodes alike (all such numbers, or all of other classes).
struct IndexedField {
  int position = 0;
  uint8_t decoder = 0;
  uint32_t runEnd = 0;
  const std::type_info* type = nullptr;
};

// A set of field slots, kept in ascending field id (compared unsigned).
class __CDataRecord {
 public:
  explicit __CDataRecord(int templateId = 0) : m_nTemplateId(templateId) {}

  // The first slot with the id; for an id the set lacks, an empty slot without a value that belongs
  // to no record (the same one each time, emptied again by every such call).
  __CField* GetField(uint32_t id);
  // The position of the first slot with the id in the field list, or -1.
  int FindField(uint32_t id) const;

  std::vector<__CField> m_Fields;
  // The fields a file's records of this template hold, in file order.
  std::vector<IndexedField> m_Index;
  // The positions m_Index lacks, built with it: their values stay null in every record read.
  std::vector<int> m_Unindexed;
  int m_nTemplateId;

 private:
  __CField m_Absent{0, 0, 0};
};

class CDataRecordTemplate {
 public:
  explicit CDataRecordTemplate(int templateId) : m_Record(templateId) {}

  // Adds a copy of the slot, with a copy of its value; slots with equal ids keep the order they came in.
  void AddField(const __CField& slot);

  const __CDataRecord& GetRecord() const { return m_Record; }
  int GetTemplateId() const { return m_Record.m_nTemplateId; }
  // Whether the template defines a field of the id, whatever versions carry it.
  bool HasField(uint32_t id) const { return m_Record.FindField(id) >= 0; }

 private:
  __CDataRecord m_Record;
};

// Stored record, little-endian:
//   offset  0  u32  previous link: offset of the previous record of the chain, 0 for the first
//   offset  4  u32  next link: offset of the next record of the chain, 0 for the last
//   offset  8  u32  reserved: written 0, kept when read
//   offset 12  u32  record size: from its first byte to the end of its last field
//   offset 16  u16  template id (file versions 259 and later; earlier records are all template 1)
//   then the fields, each reached through the next link of the one before
class CDataRecord {
 public:
  static constexpr uint32_t kFirstTemplateIdVersion = 259;

  explicit CDataRecord(const CDataRecordTemplate& from)
      : m_Template(from.GetRecord()), m_WorkingSet(from.GetRecord()) {}

  void ResetLinks() { m_nPrevious = m_nNext = m_nPosition = m_nReserved = 0; }
  // Every slot of the working set back to its null value.
  void ResetValues();

  // The working set's slot with the id (see __CDataRecord::GetField); writers set values through it.
  __CField* GetField(uint32_t id) { return m_WorkingSet.GetField(id); }
  // The value of the working set's slot with the id, or null when there is none or it is not a T.
  template <typename T>
  T* GetFieldData(uint32_t id) {
    CFieldData* value = GetField(id)->GetValue();
    // A value of the very class asked for, as nearly every one is, needs no search of its bases.
    if (value && typeid(*value) == typeid(T)) return static_cast<T*>(value);
    return dynamic_cast<T*>(value);
  }
  int GetTemplateId() const { return m_Template.m_nTemplateId; }
  // Whether the record's template defines a field of the id (CDataRecordTemplate::HasField).
  bool HasField(uint32_t id) const { return m_Template.FindField(id) >= 0; }

  static constexpr uint32_t HeadBytes(uint32_t version) { return version >= kFirstTemplateIdVersion ? 18 : 16; }

  __CDataRecord m_Template;    // the template's slots with their null values, and the file's index list
  __CDataRecord m_WorkingSet;  // the values last read, or to be written
  uint32_t m_nPrevious = 0;
  uint32_t m_nNext = 0;
  uint32_t m_nPosition = 0;
  uint32_t m_nReserved = 0;
};
