// CKCXDataFile: the document schema over a record pool, one working record per template, for one
// read, write, version query or validity check of a document file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/schema/data_pool.h"
#include "core/schema/data_record.h"

class CKCXDataFile {
 public:
  static constexpr uint32_t kCurrentVersion = 768;  // every document is written with it
  static constexpr uint32_t kOldestVersion = 258;   // the oldest document read
  static constexpr int kHeaderTemplateId = 2;

  // Kind 1 (the reduced document) and kind 2 (the full document) build the same schema; any other kind
  // builds none: no pool and no records.
  explicit CKCXDataFile(uint32_t kind);
  virtual ~CKCXDataFile();
  CKCXDataFile(const CKCXDataFile&) = delete;
  CKCXDataFile& operator=(const CKCXDataFile&) = delete;

  uint32_t GetKind() const { return m_nKind; }
  // Null without a schema. The header record (template 2) is the pool's.
  CDataPool* GetPool() { return m_pPool.get(); }
  // The working record of the template; null for the header template, an id the schema lacks, and
  // without a schema.
  CDataRecord* GetRecord(int templateId);
  size_t GetRecordCount() const { return m_Records.size(); }

  // The type id a file of the kind carries: 32 characters, or null for a kind without a schema.
  static const wchar_t* TypeIdOf(uint32_t kind);
  // Whether a document file of the version (258 to 768) whose header holds the 32 type id bytes is read
  // as the kind: kind 2 takes either type id; kind 1 takes its own from version 359, kind 2's up to
  // version 294, and any type id between.
  static bool IsRecognisedAs(uint32_t kind, uint32_t version, std::span<const char, 32> typeId);

 private:
  uint32_t m_nKind;
  std::unique_ptr<CDataPool> m_pPool;
  std::vector<std::unique_ptr<CDataRecord>> m_Records;  // ascending template id
};
