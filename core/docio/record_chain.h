// The frame every record family of a document reads and writes in: one chain of records of one
// template, the fields of its working record, and the pooled references inside them.
//
// How a family uses it. A pool family (its records hold values; the ID table records where each landed):
//
//   int CKCXDataFile::ReadLongPool(CAttributePool<LONG>& pool) {
//     if (GetFileVersion() < 272) return 0;
//     return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, 26), 7, pool,
//                                        [](CDataRecord& record) { return record_chain::Number<LONG>(record, 12); });
//   }
//   int CKCXDataFile::WriteLongPool(const CAttributePool<LONG>& pool) {
//     record_chain::ChainWriter chain(*this, 7, 26);  // template 7, its head in header field 26
//     return chain.WriteEach(pool, [](record_chain::ChainWriter& record, LONG value) {
//       record.Set(12, CNumberField<LONG>(value));
//       record.Set(42, CNumberField<uint16_t>(0));
//     });
//   }
//
// A family of model objects reads with ReadChain(*this, head, template, visit): visit(record) builds one
// object from the record's fields (Number, Field, Reference for a pooled value) and returns 0 to go on,
// or a failure that ends the read. Its writer fills each record with Set and SetReference. A chain that
// hangs below a record: the writer writes it first and sets its Head() into the parent's field (0 when
// it wrote nothing); the reader takes ChainHead(parent, field) and may read it inside visit, after
// taking what it needs of the parent record (a record of the same template shares its working record).
//
// Heads of 0 and 4294967295 mean that no chain was written: an empty chain. A head or link that leads to
// no record (inside the header block, past the end of the file, or back along the chain) means a cut or
// damaged file: kDamaged. A chain ends at its last record or at the first record of another template.
// What the engine throws (a record or field reaching past its bounds) goes through to the read driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/docio/pool_lookups.h"
#include "core/schema/data_record.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "platform/win/types.h"

namespace record_chain {

inline constexpr int kDamaged = -1;

constexpr bool IsNoChain(uint32_t head) { return head == 0 || head == CDataPool::kNoRecord; }

// The value object of the record's field, or null when the record has no field of that class.
template <class V>
const V* Field(CDataRecord& record, uint32_t field) {
  return record.GetFieldData<V>(field);
}

// The number the record's field holds: the class's null value when the file's version does not carry the
// field or the record has no such field (-1, 0xFFFFFFFF for ULONG, 255 for a byte).
template <class T>
T Number(CDataRecord& record, uint32_t field) {
  const CNumberField<T>* value = record.GetFieldData<CNumberField<T>>(field);
  return value ? value->GetValue() : CNumberField<T>().GetValue();
}

// The text the record's text field holds; empty when the record has none.
inline std::wstring Text(CDataRecord& record, uint32_t field) {
  const CMemoField* text = Field<CMemoField>(record, field);
  return text ? text->GetValue().str() : std::wstring();
}

// The head of a chain stored in a field of the record, or in a field of the header record.
inline uint32_t ChainHead(CDataRecord& record, uint32_t field) { return Number<ULONG>(record, field); }
uint32_t HeaderHead(CKCXDataFile& file, uint32_t field);
// Puts a head into the header record's field: families whose empty chain is marked 0 set it first.
void SetHeaderHead(CKCXDataFile& file, uint32_t field, uint32_t head);

// The pooled item whose position the record's field holds, through the file's ID table of its kind;
// empty for -1 and for any position outside the table.
template <class ID>
ID Reference(const CKCXDataFile& file, CDataRecord& record, uint32_t field) {
  return GetID(file.IdTable<ID>(), Number<LONG>(record, field));
}

// The records of one chain, one at a time.
class ChainReader {
 public:
  ChainReader(CKCXDataFile& file, uint32_t head, int templateId);

  // The chain's next record while it is of the template, read into the template's working record; null
  // at the end, and when the chain leads to no record (Result() then says which). The reader follows the
  // links itself, so reading other records between two calls does not lose its place.
  CDataRecord* Next();
  // 0 while the chain is sound, kDamaged once it led to no record.
  int Result() const { return m_nResult; }

 private:
  CDataRecord* ReadAt(uint32_t offset);

  CDataPool* m_pPool;
  int m_nTemplateId;
  uint32_t m_nNext;          // the offset of the next record to read; 0 once the chain has ended
  uint32_t m_nPosition = 0;  // the offset of the record read last; 0 before the first
  int m_nResult = 0;
};

// visit(record) for each record of the chain; stops at visit's first non-zero result and returns it,
// else the chain's Result().
template <class Visit>
int ReadChain(CKCXDataFile& file, uint32_t head, int templateId, Visit&& visit) {
  ChainReader chain(file, head, templateId);
  while (CDataRecord* record = chain.Next()) {
    if (const int result = visit(*record); result != 0) return result;
  }
  return chain.Result();
}

// Reads a pool's chain: for each record in order, the value build(record) gives joins the pool at its end
// (an equal pooled value is shared and its count raised) and its identifier is appended to the ID table
// of its kind. The pool is not emptied first. -1 when the pool or the table cannot take a value.
template <class T, class Build>
int ReadPoolChain(CKCXDataFile& file, uint32_t head, int templateId, CAttributePool<T>& pool, Build&& build) {
  ARRAY<typename CAttributePool<T>::CAttributeID>& table = file.IdTable<typename CAttributePool<T>::CAttributeID>();
  return ReadChain(file, head, templateId,
                   [&](CDataRecord& record) { return AppendID(table, pool.Add(build(record))); });
}

// Writes one chain of records of a template, in order, through its working record. The constructor
// resets the record's links; its field values stay as last set, so a writer sets every field it stores.
// Chains of one template are written one after the other, never interleaved.
class ChainWriter {
 public:
  ChainWriter(CKCXDataFile& file, int templateId);
  // The same, with the chain's head put into the header record's field once its first record is written
  // (a chain of no records leaves the field as it was).
  ChainWriter(CKCXDataFile& file, int templateId, uint32_t headerField);

  template <class V>
  void Set(uint32_t field, V value) {
    if (m_pRecord) m_pRecord->GetField(field)->SetValue(value);
  }
  // The identifier's position in its pool, or -1 for an empty or no longer valid one.
  template <class ID>
  void SetReference(uint32_t field, const ID& id) {
    Set(field, CNumberField<LONG>(GetIndex(id)));
  }

  // Writes the record as the chain's next record (the first one as the head of a new chain): 0, or the
  // engine's failure (-1 also for a template the schema lacks, and for a write the engine throws on, a
  // full disk among them: writers answer with results, and the save then fails at Close).
  int Write();
  // One record per item of the sequence (anything with Length() and operator[]), each filled by
  // fill(writer, item); stops at the first failure, of a write or of fill when it returns an int.
  template <class Sequence, class Fill>
  int WriteEach(const Sequence& items, Fill&& fill);

  // The offset of the chain's first record; 0 while none is written.
  uint32_t Head() const { return m_nHead; }

 private:
  CDataPool* m_pPool;
  CDataRecord* m_pRecord;
  CDataRecord* m_pHeadRecord = nullptr;  // where the head goes, with m_nHeadField
  uint32_t m_nHeadField = 0;
  uint32_t m_nHead = 0;
};

// Objects that live elsewhere, as a sequence for WriteEach: a writer stores them without a copy.
template <class T>
class Pointed {
 public:
  explicit Pointed(std::span<const T* const> items) : m_Items(items) {}
  int32_t Length() const { return static_cast<int32_t>(m_Items.size()); }
  const T& operator[](int32_t i) const { return *m_Items[static_cast<size_t>(i)]; }

 private:
  std::span<const T* const> m_Items;
};

template <class T>
std::vector<const T*> PointersTo(const ARRAY<T>& items) {
  std::vector<const T*> pointers;
  pointers.reserve(static_cast<size_t>(items.Length()));
  for (int32_t i = 0; i < items.Length(); ++i) pointers.push_back(&items[i]);
  return pointers;
}

// Where a reader of a list puts what it reads: straight into the list when that is empty, or aside
// while the list keeps what it holds. A read that ends without Keep leaves the list as it was.
template <class T>
class ListReading {
 public:
  explicit ListReading(ARRAY<T>& list) : m_List(list), m_bInPlace(list.Length() == 0) {}
  ListReading(const ListReading&) = delete;
  ListReading& operator=(const ListReading&) = delete;
  ~ListReading() {
    if (m_bInPlace && !m_bKept) m_List.Clear();
  }
  ARRAY<T>& Target() { return m_bInPlace ? m_List : m_Aside; }
  // The whole read succeeded: the list takes what was read; -1 when it cannot hold it.
  int Keep() {
    m_bKept = true;
    if (m_bInPlace) return 0;
    m_List.Clear();
    for (int32_t i = 0; i < m_Aside.Length(); ++i) {
      if (m_List.Insert(m_Aside[i]) < 0) return -1;
    }
    return 0;
  }

 private:
  ARRAY<T>& m_List;
  ARRAY<T> m_Aside;
  bool m_bInPlace;
  bool m_bKept = false;
};

template <class Sequence, class Fill>
int ChainWriter::WriteEach(const Sequence& items, Fill&& fill) {
  for (int32_t i = 0; i < items.Length(); ++i) {
    if constexpr (std::is_void_v<decltype(fill(*this, items[i]))>) {
      fill(*this, items[i]);
    } else if (const int result = fill(*this, items[i]); result != 0) {
      return result;
    }
    if (const int result = Write(); result != 0) return result;
  }
  return 0;
}

}  // namespace record_chain
