// A fixture for the pool and category families: a document written through a family's writer, read
// again after a fresh start of the library, and its records looked at one by one through the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "core/docio/record_chain.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/number_field.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace docio_test {

class PoolFamilyTest : public testing_support::StartedLibrary {
 protected:
  // Creates the document, runs the writers (each must give 0) and closes it.
  void WriteDocument(const std::function<int(CKCXDataFile&)>& write) {
    CKCXDataFile file(2);
    ASSERT_EQ(file.Create(Path().c_str(), L""), 0);
    ASSERT_EQ(write(file), 0);
    ASSERT_EQ(file.Close(), 0);
  }
  // A writer whose record the disk refuses (a 64 KB file-size limit) fails, the save fails at Close, and
  // the old document at the path stays as it was.
  void ExpectRefusedWriteKeepsTheOldFile(const std::function<int(CKCXDataFile&)>& write) {
    folder_.Put("doc", "the old document");
    CKCXDataFile file(2);
    ASSERT_EQ(file.Create(Path().c_str(), L""), 0);
    int written = 0, closed = 0;
    {
      testing_support::ScopedFileSizeLimit full(64 << 10);
      written = write(file);
      closed = file.Close();
    }
    EXPECT_NE(written, 0);
    EXPECT_NE(closed, 0);
    EXPECT_EQ(folder_.Get("doc"), "the old document");
  }
  // The last ShutDown and a new StartUp: fresh pools, nothing extracted.
  void Restart() {
    ShutDown();
    ASSERT_EQ(StartUp(nullptr), 1);
  }
  void Open(CKCXDataFile& file) {
    CString text;
    ASSERT_EQ(file.Open(Path().c_str(), text), 0);
  }
  // visit(record, k) for each record of the chain whose head is in the header field, each checked to be
  // of the template; the number of records.
  size_t ForEachStored(uint32_t headField, int templateId, const std::function<void(CDataRecord&, size_t)>& visit) {
    return ForEachInChain(StoredHead(headField), templateId, visit);
  }
  // The same for the chain at the head.
  size_t ForEachInChain(uint32_t head, int templateId, const std::function<void(CDataRecord&, size_t)>& visit) {
    CKCXDataFile file(2);
    Open(file);
    size_t count = 0;
    if (record_chain::IsNoChain(head)) return 0;
    for (CDataRecord* record = file.GetPool()->ReadRecordAt(head); record; record = file.GetPool()->ReadNextRecord()) {
      EXPECT_EQ(record->GetTemplateId(), templateId) << "record " << count;
      visit(*record, count++);
    }
    return count;
  }
  uint32_t StoredHead(uint32_t headField) {
    CKCXDataFile file(2);
    Open(file);
    return record_chain::HeaderHead(file, headField);
  }
  // One record of the template at the version, its fields set by fill, as the chain head of the header
  // field; written with the engine.
  void WriteRecordAt(uint32_t version, int templateId, uint32_t headField, const std::function<void(CDataRecord&)>& fill) {
    CKCXDataFile file(2);
    StartWriting(file, folder_, "doc", kTypeIdB, version);
    CDataRecord& record = *file.GetRecord(templateId);
    fill(record);
    uint32_t head = 0;
    ASSERT_EQ(file.GetPool()->WriteFirstRecord(record, &head), 0);
    Set(*file.GetPool()->GetHeaderRecord(), headField, CNumberField<ULONG>(head));
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
  std::wstring Path() const { return folder_.Wide("doc"); }

  testing_support::ScratchFolder folder_;
};

// The record's field holds a value of the class V equal to the value.
template <class V, class T>
void ExpectField(CDataRecord& record, uint32_t field, const T& value) {
  const V* stored = record.GetFieldData<V>(field);
  ASSERT_NE(stored, nullptr) << "field " << field;
  EXPECT_EQ(stored->GetValue(), value) << "field " << field;
}
template <class T>
void ExpectNumber(CDataRecord& record, uint32_t field, T value) {
  ExpectField<CNumberField<T>>(record, field, value);
}

}  // namespace docio_test
