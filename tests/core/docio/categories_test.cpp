// The categories of a document: written in list order, read back replacing the list's categories.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/schema/memo_field.h"
#include "core/styles/category_list.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using CCategoryID = CAttributePool<CCategory>::CAttributeID;

constexpr uint32_t kHead = 72;
constexpr int kCategoryListTemplate = 10;

std::vector<std::wstring> Descriptions(const CCategoryList& list) {
  std::vector<std::wstring> descriptions;
  for (int32_t i = 0; i < list.Length(); ++i) descriptions.push_back(list[i].m_szDescription);
  return descriptions;
}

class CategoriesTest : public docio_test::PoolFamilyTest {
 protected:
  // A list of the old categories, to be replaced or kept by a read.
  void SetUp() override {
    PoolFamilyTest::SetUp();
    ResetList();
  }
  void ResetList() {
    m_List.Init();
    m_List.Add(CCategory(L"Old")).Release(false);
  }
  // One record per description at the version, written with the engine (a null description: a record
  // of another template); the header field points at the first.
  void WriteCategoryRecords(uint32_t version, const std::vector<const wchar_t*>& descriptions) {
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
    uint32_t head = 0;
    for (const wchar_t* description : descriptions) {
      CDataRecord& record = *file.GetRecord(description ? kCategoryListTemplate : 3);
      if (description) Set(record, 73, CMemoField(description));
      else Set(record, 8, CNumberField<ULONG>(0));
      ASSERT_EQ(head == 0 ? file.GetPool()->WriteFirstRecord(record, &head) : file.GetPool()->WriteNextRecord(record), 0);
    }
    Set(*file.GetPool()->GetHeaderRecord(), kHead, CNumberField<ULONG>(head));
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
  int Read(CKCXDataFile& file) {
    Open(file);
    return file.ReadCategories(m_List);
  }

  CCategoryList m_List;
};

TEST_F(CategoriesTest, TheEmptyCategoryAndTwoOthersReadBackAsExactlyThoseThree) {
  {
    CCategoryList written;
    written.Init();
    written.Add(CCategory(L"Work")).Release(false);
    written.Add(CCategory(L"Home")).Release(false);
    WriteDocument([&](CKCXDataFile& file) { return file.WriteCategories(written); });
  }
  const std::vector<std::wstring> expected = {L"", L"Work", L"Home"};
  EXPECT_EQ(ForEachStored(kHead, kCategoryListTemplate, [&](CDataRecord& r, size_t k) {
              ExpectField<CMemoField>(r, 73, CString(expected[k]));
              ExpectNumber<ULONG>(r, 75, 0);
            }),
            3u);
  Restart();
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(Descriptions(m_List), expected);
  const ARRAY<CCategoryID>& table = file.IdTable<CCategoryID>();
  ASSERT_EQ(table.Length(), 3);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(m_List.GetIndexFromID(table[k]), k);
    EXPECT_EQ(m_List[table[k]].m_szDescription, expected[static_cast<size_t>(k)]);
  }
}

TEST_F(CategoriesTest, WhenTheListKeepsWhatItHadAndWhenItIsReplaced) {
  const struct {
    const char* name;
    uint32_t version;
    std::vector<const wchar_t*> records;  // null: a record of another template
    bool noChain;                         // header field 72 left at 4294967295
    std::vector<std::wstring> list;
  } cases[] = {
      {"no chain written", 768, {}, true, {L"", L"Old"}},
      {"a first record of another template", 768, {nullptr}, false, {L""}},
      {"a chain ended by another template", 768, {L"", L"A", nullptr}, false, {L"", L"A"}},
      {"version 266, where the categories begin", 266, {L"", L"A", L"B"}, false, {L"", L"A", L"B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetList();
    if (c.noChain) docio_test::WriteHeaderFile(folder_, "doc", docio_test::kTypeIdB, c.version);
    else WriteCategoryRecords(c.version, c.records);
    CKCXDataFile file(2);
    EXPECT_EQ(Read(file), 0);
    EXPECT_EQ(Descriptions(m_List), c.list);
  }
}

TEST_F(CategoriesTest, AVersion265FileLeavesTheListAsItWas) {
  // Version 265 has no category field: records written at 266 are read as a 265 file.
  WriteCategoryRecords(266, {L"", L"A"});
  std::string bytes = folder_.Get("doc");
  docio_test::PutU32(bytes, docio_test::kVersionOffset, 265);
  folder_.Put("doc", bytes);
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(Descriptions(m_List), (std::vector<std::wstring>{L"", L"Old"}));
}

TEST_F(CategoriesTest, AHeadLeadingNowhereFailsAndKeepsTheList) {
  WriteCategoryRecords(768, {L"", L"A"});
  // The header record, which comes first, holds the head as its first occurrence in the file.
  const uint32_t head = StoredHead(kHead);
  std::string bytes = folder_.Get("doc");
  const size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&head), 4));
  ASSERT_NE(at, std::string::npos);
  docio_test::PutU32(bytes, at, static_cast<uint32_t>(bytes.size()) + 100);
  folder_.Put("doc", bytes);
  CKCXDataFile file(2);
  EXPECT_NE(Read(file), 0);
  EXPECT_EQ(Descriptions(m_List), (std::vector<std::wstring>{L"", L"Old"}));
}

}  // namespace
