// The document file object: the schema it builds for each kind, its working records, and which files
// each kind reads by their version and type id.
#include <cstring>
#include <map>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "core/schema/document_schema.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/number_field.h"
#include "platform/win/types.h"

namespace {

// The slots a record's working set holds, as (id, from, to, value class, null size at 768).
std::string Layout(CDataRecord& record) {
  std::string layout;
  for (__CField& slot : record.m_WorkingSet.m_Fields) {
    // Binding the value to a reference makes typeid report the class the slot really holds,
    // because typeid looks at the dynamic type only for an object and not for a pointer to one.
    auto& value = *slot.GetValue();
    layout += std::to_string(slot.GetId()) + ":" + std::to_string(slot.GetFirstVersion()) + "-" +
              std::to_string(slot.GetLastVersion()) + ":" + typeid(value).name() + ":" +
              std::to_string(value.Size(768)) + " ";
  }
  return layout;
}

// Groups the schema table's field ids by template, keeping the table's order inside each group.
// The vectors are later compared whole with IdsOf, so a record fails for a missing or extra field
// and also for one out of order.
std::map<int, std::vector<uint32_t>> TableIds() {
  std::map<int, std::vector<uint32_t>> ids;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) ids[slot.m_nTemplateId].push_back(slot.m_nFieldId);
  return ids;
}

std::vector<uint32_t> IdsOf(const CDataRecord& record) {
  std::vector<uint32_t> ids;
  for (const __CField& slot : record.m_WorkingSet.m_Fields) ids.push_back(slot.GetId());
  return ids;
}

TEST(KcxDataFile, OtherKindsBuildNoSchema) {
  // The values 0 and 3 lie just outside the two kinds that build a schema, and 0xFFFFFFFF is the
  // largest a kind can be. With no pool the count and the lookup must still answer, with 0 and
  // null.
  for (uint32_t kind : {0u, 3u, 0xFFFFFFFFu}) {
    CKCXDataFile file(kind);
    EXPECT_EQ(file.GetKind(), kind);
    EXPECT_EQ(file.GetPool(), nullptr) << kind;
    EXPECT_EQ(file.GetRecordCount(), 0u) << kind;
    EXPECT_EQ(file.GetRecord(1), nullptr) << kind;
  }
}

TEST(KcxDataFile, BothKindsBuildTheWholeSchemaWithARecordPerTemplateButTheHeader) {
  const std::map<int, std::vector<uint32_t>> table = TableIds();
  for (uint32_t kind : {1u, 2u}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    CKCXDataFile file(kind);
    ASSERT_NE(file.GetPool(), nullptr);
    // The header record is not counted and GetRecord does not find it, which is why the loop below
    // asks the pool for it.
    EXPECT_EQ(file.GetRecordCount(), 52u);
    EXPECT_EQ(file.GetRecord(CKCXDataFile::kHeaderTemplateId), nullptr);
    EXPECT_EQ(file.GetRecord(4), nullptr);
    for (const auto& [id, fields] : table) {
      CDataRecord* record = id == CKCXDataFile::kHeaderTemplateId ? file.GetPool()->GetHeaderRecord() : file.GetRecord(id);
      ASSERT_NE(record, nullptr) << "template " << id;
      EXPECT_EQ(record->GetTemplateId(), id);
      // Equal vectors mean the same ids in the same order, so moving a row of the table and a slot
      // of the record apart breaks this even when the set of fields is unchanged.
      EXPECT_EQ(IdsOf(*record), fields) << "template " << id;
    }
  }
}

TEST(KcxDataFile, TheKindsDifferInNothingButTheirTypeId) {
  CKCXDataFile one(1), two(2);
  EXPECT_EQ(Layout(*one.GetPool()->GetHeaderRecord()), Layout(*two.GetPool()->GetHeaderRecord()));
  for (const auto& [id, fields] : TableIds()) {
    // GetRecord gives null for the header, and dereferencing that would crash; the two headers
    // were compared through their pools above.
    if (id == CKCXDataFile::kHeaderTemplateId) continue;
    EXPECT_EQ(Layout(*one.GetRecord(id)), Layout(*two.GetRecord(id))) << "template " << id;
  }
  EXPECT_STREQ(CKCXDataFile::TypeIdOf(1), L"06350501850F4926987292C87C53AD7F");
  EXPECT_STREQ(CKCXDataFile::TypeIdOf(2), L"B7D0BD924A584248A775ACA712FC4084");
  // A kind without a schema has no type id either, so callers must expect null here.
  EXPECT_EQ(CKCXDataFile::TypeIdOf(0), nullptr);
  EXPECT_EQ(CKCXDataFile::TypeIdOf(3), nullptr);
}

TEST(KcxDataFile, TheEventAndTheCriterionHoldTheirOwnCopiesOfTheirSharedFields) {
  CKCXDataFile file(2);
  CNumberField<LONG> kind(3);
  // Only template 1 is changed. Template 19 has a field 617 too, and its value must stay the null
  // -1; one value object shared between the records would show 3 in both.
  file.GetRecord(1)->GetField(617)->SetValue(kind);
  EXPECT_EQ(file.GetRecord(1)->GetFieldData<CNumberField<LONG>>(617)->GetValue(), 3);
  EXPECT_EQ(file.GetRecord(19)->GetFieldData<CNumberField<LONG>>(617)->GetValue(), -1);
}

TEST(KcxDataFile, EachKindRecognisesFilesByVersionAndTypeId) {
  const char* a = "06350501850F4926987292C87C53AD7F";
  const char* b = "B7D0BD924A584248A775ACA712FC4084";
  const char* other = "00000000000000000000000000000000";
  const char* lowerA = "06350501850f4926987292c87c53ad7f";
  // The rows sit on both sides of each change of rule. Kind one takes nothing at 257, only b from
  // 258 to 294, even an unknown id from 295 to 358, and only a from 359. Kind two takes a or b
  // from 258 on and no other id. For example, b at 358 suits both kinds, but at 359 only kind two.
  // The lower-case row shows that the comparison is case-sensitive.
  const struct {
    uint32_t version;
    const char* typeId;
    bool kindOne;
    bool kindTwo;
  } cases[] = {
      {257, a, false, false},     {257, b, false, false},     {258, b, true, true},
      {258, a, false, true},      {290, a, false, true},      {294, b, true, true},
      {294, a, false, true},      {295, a, true, true},       {295, other, true, false},
      {300, other, true, false},  {358, b, true, true},       {358, other, true, false},
      {359, a, true, true},       {359, b, false, true},      {359, other, false, false},
      {768, a, true, true},       {768, b, false, true},      {768, lowerA, false, false},
      // Newer than this library reads, and still a document of its kind.
      {769, a, true, true},       {769, b, false, true},      {0xFFFFFFFF, other, false, false},
  };
  for (const auto& c : cases) {
    // Exactly 32 bytes with no terminating zero, so recognition has to compare by length; treating
    // the id as a C string would read past the array.
    char stored[32];
    std::memcpy(stored, c.typeId, 32);
    SCOPED_TRACE(std::to_string(c.version) + " " + std::string(c.typeId, 32));
    EXPECT_EQ(CKCXDataFile::IsRecognisedAs(1, c.version, stored), c.kindOne);
    EXPECT_EQ(CKCXDataFile::IsRecognisedAs(2, c.version, stored), c.kindTwo);
    EXPECT_FALSE(CKCXDataFile::IsRecognisedAs(3, c.version, stored));
  }
}

}  // namespace
