// Opening a document file for reading under its kind's check, creating one for writing, and closing it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/record_chain.h"
#include "core/schema/kcx_data_file.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

using docio_test::kNeither;
using docio_test::kTypeIdA;
using docio_test::kTypeIdB;
using testing_support::ScratchFolder;

// Created by the kind's file object with the text, and closed.
void CreateDocument(const ScratchFolder& folder, const std::string& name, uint32_t kind, const wchar_t* text) {
  CKCXDataFile file(kind);
  ASSERT_EQ(file.Create(folder.Wide(name).c_str(), text), 0);
  ASSERT_EQ(file.Close(), 0);
}

TEST(KcxDataFileOpen, CreateWritesTheKindsTypeIdAtVersion768) {
  ScratchFolder folder;
  CreateDocument(folder, "one", 1, L"Case notes");
  CreateDocument(folder, "two", 2, L"");
  // The type id's 32 bytes, then version 768 (0x300), then the header record.
  EXPECT_EQ(folder.Get("one").substr(0, 36), std::string(kTypeIdA, 32) + std::string("\x00\x03\x00\x00", 4));
  EXPECT_EQ(folder.Get("two").substr(0, 36), std::string(kTypeIdB, 32) + std::string("\x00\x03\x00\x00", 4));
}

TEST(KcxDataFileOpen, OpenReadsTheHeaderTextOfAFileThatPassesItsKindsCheck) {
  ScratchFolder folder;
  CreateDocument(folder, "one", 1, L"Case notes");
  // Type id A is read under either kind, though the pool is always handed type id B.
  for (uint32_t kind : {1u, 2u}) {
    SCOPED_TRACE(kind);
    CKCXDataFile file(kind);
    CString text = L"before";
    ASSERT_EQ(file.Open(folder.Wide("one").c_str(), text), 0);
    EXPECT_STREQ(text, L"Case notes");
    EXPECT_TRUE(file.GetPool()->IsOpen());
    EXPECT_EQ(file.GetFileVersion(), 768u);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_FALSE(file.GetPool()->IsOpen());
  }
}

TEST(KcxDataFileOpen, AFileThatFailsItsKindsCheckIsNotOpened) {
  ScratchFolder folder;
  CreateDocument(folder, "768 B", 2, L"");
  docio_test::WriteHeaderFile(folder, "300 neither", kNeither, 300);
  docio_test::WriteHeaderFile(folder, "769 B", kTypeIdB, 769);
  folder.Put("empty", "");
  const struct {
    const char* name;
    uint32_t kind;
  } cases[] = {{"768 B", 1}, {"300 neither", 2}, {"769 B", 1}, {"empty", 2}, {"missing", 1}, {"missing", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as kind " + std::to_string(c.kind));
    CKCXDataFile file(c.kind);
    CString text = L"kept";
    EXPECT_EQ(file.Open(folder.Wide(c.name).c_str(), text), -1);
    EXPECT_FALSE(file.GetPool()->IsOpen());
    EXPECT_FALSE(file.IsNewerFile());
    EXPECT_STREQ(text, L"kept");
  }
}

TEST(KcxDataFileOpen, ANewerFileOfEitherKindIsRefusedWithItsVersionAfterItsHeader) {
  ScratchFolder folder;
  docio_test::WriteHeaderFile(folder, "769 A", kTypeIdA, 769);
  for (uint32_t kind : {1u, 2u}) {
    SCOPED_TRACE(kind);
    CKCXDataFile file(kind);
    CString text = L"kept";
    EXPECT_EQ(file.Open(folder.Wide("769 A").c_str(), text), 769);
    EXPECT_FALSE(file.GetPool()->IsOpen());
    EXPECT_TRUE(file.IsNewerFile());
    EXPECT_EQ(file.GetFileVersion(), 769u);
    EXPECT_STREQ(text, L"kept");
  }
}

TEST(KcxDataFileOpen, CreateFailsCleanlyWithoutASchemaOrAFolder) {
  ScratchFolder folder;
  folder.Put("existing", "the old document");
  CKCXDataFile other(3);
  EXPECT_EQ(other.Create(folder.Wide("new").c_str(), L""), -1);
  EXPECT_EQ(other.Create(folder.Wide("existing").c_str(), L""), -1);
  CKCXDataFile full(2);
  EXPECT_EQ(full.Create(folder.Wide("no such folder/new").c_str(), L""), -1);
  EXPECT_FALSE(full.GetPool()->IsOpen());
  EXPECT_EQ(full.Close(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("new")));
  EXPECT_EQ(folder.Get("existing"), "the old document");
  // Nothing but the old file, no temporary one beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Close reports a save that cannot be put in place instead of throwing it at the caller.
TEST(KcxDataFileOpen, CloseReportsASaveThatDidNotReachItsPlace) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Native("gone"));
  CKCXDataFile file(2);
  ASSERT_EQ(file.Create(folder.Wide("gone/new").c_str(), L""), 0);
  std::filesystem::remove_all(folder.Native("gone"));
  EXPECT_EQ(file.Close(), -1);
  EXPECT_FALSE(file.GetPool()->IsOpen());
  EXPECT_FALSE(std::filesystem::exists(folder.Native("gone")));
}

// A chain no writer starts reads as none: Create marks every chain empty, also in a file object that read
// a document before.
TEST(KcxDataFileOpen, ANewFilesDirectoryMarksEveryChainEmpty) {
  ScratchFolder folder;
  CKCXDataFile file(2);
  CDataRecord& header = *file.GetPool()->GetHeaderRecord();
  docio_test::Set(header, 21, CNumberField<ULONG>(0x1234));
  docio_test::Set(header, 201, CNumberField<ULONG>(0x1234));
  ASSERT_EQ(file.Create(folder.Wide("new").c_str(), L""), 0);
  ASSERT_EQ(file.Close(), 0);
  CKCXDataFile reader(2);
  CString text;
  ASSERT_EQ(reader.Open(folder.Wide("new").c_str(), text), 0);
  EXPECT_EQ(record_chain::HeaderHead(reader, 21), CDataPool::kNoRecord);
  EXPECT_EQ(record_chain::HeaderHead(reader, 201), 0u);
}

}  // namespace
