// The attachments and typed values of an event: written as chains of their own, read back replacing
// the event's list and collection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/attachment.h"
#include "core/events/column_map.h"
#include "core/events/doc_type_names.h"
#include "core/events/event_properties_collection.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;
using Texts = std::vector<std::wstring>;

// Template 3 belongs to neither list; its records serve to interrupt a chain.
constexpr int kAttachmentTemplate = 20, kValueTemplate = 57, kOtherTemplate = 3;
// The fixture gives the properties 88 to 91 a column that names their kind. Property 92
// deliberately has none.
constexpr auto kListColumn = static_cast<KcxTypes::EVENT_PROPERTY>(88);
constexpr auto kLinkColumn = static_cast<KcxTypes::EVENT_PROPERTY>(89);
constexpr auto kNumberColumn = static_cast<KcxTypes::EVENT_PROPERTY>(90);
constexpr auto kDateColumn = static_cast<KcxTypes::EVENT_PROPERTY>(91);
constexpr auto kUnmappedColumn = static_cast<KcxTypes::EVENT_PROPERTY>(92);

CAttachment Attachment(const wchar_t* path, const wchar_t* nickname, uint32_t type) {
  CAttachment attachment;
  attachment.m_szPath = path;
  attachment.m_szNickname = nickname;
  attachment.m_DocType = type;
  return attachment;
}

using AttachmentFields = std::tuple<std::wstring, std::wstring, uint32_t>;
// Tuples make two lists comparable with one equality check that covers both order and content.
std::vector<AttachmentFields> Fields(const ARRAY<CAttachment>& list) {
  std::vector<AttachmentFields> fields;
  for (int32_t i = 0; i < list.Length(); ++i)
    fields.emplace_back(list[i].m_szPath, list[i].m_szNickname, list[i].m_DocType);
  return fields;
}

// Each held value as its property, kind and list of texts.
using ValueFields = std::tuple<int, SUBTYPE, Texts>;
// The values come in the collection's own order, ascending by property, so expected lists must be
// written in that order too.
std::vector<ValueFields> Fields(const EventPropertiesCollection& values) {
  std::vector<ValueFields> fields;
  for (const auto& [property, value] : values) {
    Texts texts;
    value->GetValues(texts);
    fields.emplace_back(property, value->Type(), texts);
  }
  return fields;
}

std::shared_ptr<ColumnMap> Column(KcxTypes::EVENT_PROPERTY property, SUBTYPE type) {
  auto column = std::make_shared<ColumnMap>();
  column->SetColumnID(property);
  column->SetColumnType(type);
  return column;
}

std::shared_ptr<VKEP_EventProperty> Value(SUBTYPE type, const Texts& texts) {
  std::shared_ptr<VKEP_EventProperty> value = VKEP_EventProperty::CreateEventProperty(type);
  // Texts that do not suit the kind are reported here and not as a puzzling difference later. A
  // fatal assertion is not possible in a function that returns a value.
  EXPECT_TRUE(value->SetValues(texts));
  return value;
}

// One record of a chain written with the engine: its template and what its fields hold.
struct Stored {
  int templateId;
  // The fill runs at the time the record is written, on the working record of its template.
  std::function<void(CDataRecord&)> fill;
};
Stored ValueRecord(int property, const wchar_t* text) {
  // The lambda captures the pointer, not the characters, so the text must outlive the record's
  // writing; string literals do.
  return {kValueTemplate, [=](CDataRecord& record) {
            Set(record, 687, CNumberField<KcxTypes::EVENT_PROPERTY>(static_cast<KcxTypes::EVENT_PROPERTY>(property)));
            Set(record, 688, CMemoField(text));
          }};
}
Stored AttachmentRecord(const wchar_t* path, const wchar_t* nickname, uint32_t type) {
  return {kAttachmentTemplate, [=](CDataRecord& record) {
            Set(record, 189, CMemoField(path));
            Set(record, 190, CMemoField(nickname));
            Set(record, 191, CNumberField<DocTypeNames::DOC_TYPE>(static_cast<DocTypeNames::DOC_TYPE>(type)));
          }};
}
const Stored kOther = {kOtherTemplate, [](CDataRecord& record) { Set(record, 8, CNumberField<ULONG>(0)); }};

class EventListsTest : public docio_test::PoolFamilyTest {
 protected:
  void SetUp() override {
    PoolFamilyTest::SetUp();
    // The readers look up a property's kind in this list, since a stored value record carries just
    // a property and a text.
    m_Columns = {
        Column(kListColumn, VKEP_EventProperty::ST_SIMPLE_LIST), Column(kLinkColumn, VKEP_EventProperty::ST_LINK_LIST),
        Column(kNumberColumn, VKEP_EventProperty::ST_INTEGER), Column(kDateColumn, VKEP_EventProperty::ST_DATE),
        // A later column of a property already named does not choose its kind.
        Column(kListColumn, VKEP_EventProperty::ST_TEXT)};
  }
  // The records in order as one chain at the version, whatever their templates; the offset of the first.
  ULONG WriteRecords(uint32_t version, const std::vector<Stored>& records) {
    std::vector<uint32_t> offsets;
    {
      CKCXDataFile file(2);
      docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
      for (const Stored& stored : records) {
        CDataRecord& record = *file.GetRecord(stored.templateId);
        stored.fill(record);
        uint32_t offset = 0;
        // Each record is written as the first of a chain of its own, which yields its offset and
        // leaves the linking to the step after the file is closed.
        EXPECT_EQ(file.GetPool()->WriteFirstRecord(record, &offset), 0);
        offsets.push_back(offset);
      }
      EXPECT_EQ(file.GetPool()->Close(), 0);
    }
    // The engine links records of one template only: each record's next link (after its previous one)
    // is set to the record after it.
    std::string bytes = folder_.Get("doc");
    // For records at 100, 180 and 260 this stores 180 at 104 and 260 at 184. The last record's
    // link stays as the engine wrote it, and so do the previous links. Writing the bound as i + 1
    // keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < offsets.size(); ++i) docio_test::PutU32(bytes, offsets[i] + 4, offsets[i + 1]);
    folder_.Put("doc", bytes);
    // A head of 0 stands for no chain, as it does for the writers and readers under test.
    return offsets.empty() ? 0 : offsets.front();
  }
  // visit(record, k) for each record of the chain at the head, each checked to be of the template.
  size_t ForEachAt(ULONG head, int templateId, const std::function<void(CDataRecord&, size_t)>& visit) {
    CKCXDataFile file(2);
    Open(file);
    size_t count = 0;
    // The walk goes through the engine and not through the list readers, so a test sees what was
    // really stored. It ends at the first null record, and the returned count lets the caller
    // notice a chain that is too short.
    for (CDataRecord* record = file.GetPool()->ReadRecordAt(head); record; record = file.GetPool()->ReadNextRecord()) {
      EXPECT_EQ(record->GetTemplateId(), templateId) << "record " << count;
      visit(*record, count++);
    }
    return count;
  }
  // The old values a read replaces or keeps.
  static EventPropertiesCollection OldValues() {
    // One known entry is enough to tell the outcomes apart: it is gone after a read that replaces
    // the collection and still there after one that keeps it.
    EventPropertiesCollection values;
    values.AddProperty(KcxTypes::EP_PLACE, Value(VKEP_EventProperty::ST_TEXT, {L"Old"}));
    return values;
  }
  static ARRAY<CAttachment> OldAttachments() {
    ARRAY<CAttachment> list;
    list.Insert(Attachment(L"old.doc", L"Old", CAttachment::kDocument));
    return list;
  }

  std::vector<std::shared_ptr<ColumnMap>> m_Columns;
};

TEST_F(EventListsTest, AttachmentsAreStoredOneRecordEachAndReadBackReplacingTheList) {
  ARRAY<CAttachment> written;
  written.Insert(Attachment(L"C:\\Case\\brief.doc", L"Brief", CAttachment::kDocument));
  // The empty nickname has to survive as an empty text and not be dropped or filled in from the
  // path.
  written.Insert(Attachment(L"https://example.org/ruling", L"", CAttachment::kUrl));
  written.Insert(Attachment(L"scan.png", L"Scan", CAttachment::kPicture));
  ULONG head = 1;
  WriteDocument([&](CKCXDataFile& file) { return file.WriteAttachments(written, head); });
  ASSERT_NE(head, 0u);
  const std::vector<AttachmentFields> expected = Fields(written);
  EXPECT_EQ(ForEachAt(head, kAttachmentTemplate,
                      [&](CDataRecord& r, size_t k) {
                        ExpectField<CMemoField>(r, 189, CString(std::get<0>(expected[k])));
                        ExpectField<CMemoField>(r, 190, CString(std::get<1>(expected[k])));
                        ExpectNumber<DocTypeNames::DOC_TYPE>(
                            r, 191, static_cast<DocTypeNames::DOC_TYPE>(std::get<2>(expected[k])));
                      }),
            3u);
  // The stored records have been checked by now; the fresh start makes sure the list comes from
  // the file and not from state the writing left behind.
  Restart();
  CKCXDataFile file(2);
  Open(file);
  // The list begins with an old attachment, so a reader that appended would return four entries
  // instead of three.
  ARRAY<CAttachment> read = OldAttachments();
  ASSERT_EQ(file.ReadAttachments(read, head), 0);
  EXPECT_EQ(Fields(read), expected);
}

TEST_F(EventListsTest, TypedValuesAreStoredAsTextsListsJoinedByTabsAndReadBackByTheirColumnsKinds) {
  EventPropertiesCollection written;
  written.AddProperty(KcxTypes::EP_NAME, Value(VKEP_EventProperty::ST_TEXT, {L"Hearing"}));
  written.AddProperty(kListColumn, Value(VKEP_EventProperty::ST_SIMPLE_LIST, {L"a", L"", L"c"}));
  // The six texts are joined by five tabs. The empty third text leaves two adjacent tabs, which
  // keep the later texts in their places when the value is split again.
  written.AddProperty(kLinkColumn,
                      Value(VKEP_EventProperty::ST_LINK_LIST, {L"Ruling", L"r.pdf", L"", L"Brief", L"b.doc", L"q"}));
  written.AddProperty(kNumberColumn, Value(VKEP_EventProperty::ST_INTEGER, {L"42"}));
  // This value checks that the kind is not stored: it is written as a list of three texts and,
  // having no column, comes back as a single text with its tabs still inside.
  written.AddProperty(kUnmappedColumn, Value(VKEP_EventProperty::ST_SIMPLE_LIST, {L"x", L"y", L""}));
  ULONG head = 1;
  WriteDocument([&](CKCXDataFile& file) { return file.WritePropertyValues(written, head); });
  ASSERT_NE(head, 0u);
  // Ascending property order; an unmapped list is still joined by tabs, and reads back as plain text.
  const std::vector<std::pair<int, std::wstring>> stored = {
      {4, L"Hearing"}, {88, L"a\t\tc"}, {89, L"Ruling\tr.pdf\t\tBrief\tb.doc\tq"}, {90, L"42"}, {92, L"x\ty\t"}};
  EXPECT_EQ(ForEachAt(head, kValueTemplate,
                      [&](CDataRecord& r, size_t k) {
                        ExpectNumber<KcxTypes::EVENT_PROPERTY>(r, 687,
                                                               static_cast<KcxTypes::EVENT_PROPERTY>(stored[k].first));
                        ExpectField<CMemoField>(r, 688, CString(stored[k].second));
                      }),
            stored.size());
  Restart();
  CKCXDataFile file(2);
  Open(file);
  EventPropertiesCollection read = OldValues();
  ASSERT_EQ(file.ReadPropertyValues(read, m_Columns, head), 0);
  const std::vector<ValueFields> expected = {
      {4, VKEP_EventProperty::ST_TEXT, {L"Hearing"}},
      {88, VKEP_EventProperty::ST_SIMPLE_LIST, {L"a", L"", L"c"}},
      {89, VKEP_EventProperty::ST_LINK_LIST, {L"Ruling", L"r.pdf", L"", L"Brief", L"b.doc", L"q"}},
      {90, VKEP_EventProperty::ST_INTEGER, {L"42"}},
      {92, VKEP_EventProperty::ST_TEXT, {L"x\ty\t"}},
  };
  EXPECT_EQ(Fields(read), expected);
}

TEST_F(EventListsTest, EmptyListsWriteNoRecordAndGiveAHeadOfZero) {
  const ARRAY<CAttachment> noAttachments;
  const EventPropertiesCollection noValues;
  // Both heads start at 1, so the zeros below must have been set by the writers.
  ULONG attachmentHead = 1, valueHead = 1;
  WriteDocument([&](CKCXDataFile& file) {
    return file.WriteAttachments(noAttachments, attachmentHead) | file.WritePropertyValues(noValues, valueHead);
  });
  EXPECT_EQ(attachmentHead, 0u);
  EXPECT_EQ(valueHead, 0u);
}

TEST_F(EventListsTest, StoredValueChainsReadAsTheirRecordsSay) {
  const struct {
    const char* name;
    std::vector<Stored> records;
    std::vector<ValueFields> values;
  } cases[] = {
      {"two adjacent tabs: an empty middle entry",
       {ValueRecord(88, L"a\t\tc")},
       {{88, VKEP_EventProperty::ST_SIMPLE_LIST, {L"a", L"", L"c"}}}},
      {"a trailing tab: a trailing empty entry",
       {ValueRecord(88, L"a\t")},
       {{88, VKEP_EventProperty::ST_SIMPLE_LIST, {L"a", L""}}}},
      {"values that read back empty are not kept",
       {ValueRecord(4, L""), ValueRecord(88, L"\t\t"), ValueRecord(91, L"not a date"), ValueRecord(89, L"")},
       {}},
      {"a later record of a property replaces the earlier",
       {ValueRecord(90, L"1"), ValueRecord(90, L"2")},
       {{90, VKEP_EventProperty::ST_INTEGER, {L"2"}}}},
      {"a property no column names is plain text",
       {ValueRecord(92, L"a\tb")},
       {{92, VKEP_EventProperty::ST_TEXT, {L"a\tb"}}}},
      {"a chain ends at a record of another template",
       {ValueRecord(4, L"Kept"), kOther, ValueRecord(5, L"Lost")},
       {{4, VKEP_EventProperty::ST_TEXT, {L"Kept"}}}},
      {"a chain that starts at another template holds no values", {kOther, ValueRecord(4, L"Lost")}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The version is 768 because value records are not read from earlier files.
    const ULONG head = WriteRecords(768, c.records);
    CKCXDataFile file(2);
    Open(file);
    // The old value is in the collection before every case, so the cases that expect no values
    // also prove that it was removed.
    EventPropertiesCollection read = OldValues();
    // The result is 0 in every case. A text that is no date, a list of empty entries and a record
    // of a foreign template make a value disappear or the chain end, but none of them is an error.
    EXPECT_EQ(file.ReadPropertyValues(read, m_Columns, head), 0);
    EXPECT_EQ(Fields(read), c.values);
  }
}

TEST_F(EventListsTest, StoredAttachmentChainsReadAsTheirRecordsSay) {
  const struct {
    const char* name;
    uint32_t version;
    std::vector<Stored> records;
    std::vector<AttachmentFields> attachments;
  } cases[] = {
      // The reader has no version gate of its own: records of any version from 305 read back.
      {"version 320",
       320,
       {AttachmentRecord(L"a.doc", L"A", 0), AttachmentRecord(L"m.eml", L"M", 1)},
       {{L"a.doc", L"A", 0}, {L"m.eml", L"M", 1}}},
      {"version 305, the first with attachments", 305, {AttachmentRecord(L"s.wav", L"", 4)}, {{L"s.wav", L"", 4}}},
      {"a chain ends at a record of another template",
       768,
       {AttachmentRecord(L"a.doc", L"A", 0), kOther, AttachmentRecord(L"b", L"", 0)},
       {{L"a.doc", L"A", 0}}},
      {"a chain that starts at another template empties the list", 768, {kOther, AttachmentRecord(L"b", L"", 0)}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The version is stamped on the file while the records are written by the same engine calls,
    // so the cases at 305 and 320 differ from 768 in the version the reader finds.
    const ULONG head = WriteRecords(c.version, c.records);
    CKCXDataFile file(2);
    Open(file);
    // In the case that starts at a foreign template the old attachment must vanish although no new
    // one is read.
    ARRAY<CAttachment> read = OldAttachments();
    EXPECT_EQ(file.ReadAttachments(read, head), 0);
    EXPECT_EQ(Fields(read), c.attachments);
  }
}

TEST_F(EventListsTest, NoChainEmptiesTheAttachmentsAndTheValues) {
  docio_test::WriteHeaderFile(folder_, "doc", docio_test::kTypeIdB, 768);
  // Zero and the largest 32-bit value both mean that there is no chain. The readers then succeed
  // and empty the lists, unlike with an offset that merely lies outside the file.
  for (const ULONG head : {0u, 4294967295u}) {
    CKCXDataFile file(2);
    Open(file);
    ARRAY<CAttachment> attachments = OldAttachments();
    EventPropertiesCollection values = OldValues();
    EXPECT_EQ(file.ReadAttachments(attachments, head), 0);
    EXPECT_EQ(file.ReadPropertyValues(values, m_Columns, head), 0);
    EXPECT_EQ(attachments.Length(), 0);
    EXPECT_TRUE(Fields(values).empty());
  }
}

TEST_F(EventListsTest, AChainLeadingPastTheFileFailsAndKeepsWhatWasThere) {
  // The record just gives the file some content; its head is not needed, because the reads below
  // start at an offset beyond the end.
  WriteRecords(768, {ValueRecord(4, L"Lost")});
  const ULONG pastTheEnd = static_cast<ULONG>(folder_.Get("doc").size()) + 100;
  CKCXDataFile file(2);
  Open(file);
  ARRAY<CAttachment> attachments = OldAttachments();
  EventPropertiesCollection values = OldValues();
  EXPECT_NE(file.ReadAttachments(attachments, pastTheEnd), 0);
  EXPECT_NE(file.ReadPropertyValues(values, m_Columns, pastTheEnd), 0);
  // A failed read must leave the caller's lists as they were, so they are compared with newly
  // built old ones.
  EXPECT_EQ(Fields(attachments), Fields(OldAttachments()));
  EXPECT_EQ(Fields(values), Fields(OldValues()));
}

TEST_F(EventListsTest, AFileBeforeVersion768KeepsTheValues) {
  // Version 767 has no value records: records written at 768 are read as a 767 file.
  const ULONG head = WriteRecords(768, {ValueRecord(4, L"Lost")});
  std::string bytes = folder_.Get("doc");
  // The version is changed in place, which leaves the record at the offset in head.
  docio_test::PutU32(bytes, docio_test::kVersionOffset, 767);
  folder_.Put("doc", bytes);
  CKCXDataFile file(2);
  Open(file);
  EventPropertiesCollection values = OldValues();
  // The call succeeds without touching the collection. In a 768 file a missing chain would have
  // emptied it, so an old file must not be treated as one with no values.
  EXPECT_EQ(file.ReadPropertyValues(values, m_Columns, head), 0);
  EXPECT_EQ(Fields(values), Fields(OldValues()));
}

TEST_F(EventListsTest, ARecordTheDiskRefusesFailsItsWriterAndTheSave) {
  // The shift gives 5,242,880 characters, and a smaller text might stay in memory until the file
  // is closed, where the writer itself would see no failure.
  constexpr size_t kLarge = 5 << 20;  // past the engine's stream buffers, so the record reaches the disk
  ARRAY<CAttachment> attachments;
  attachments.Insert(Attachment(std::wstring(kLarge, L'p').c_str(), L"", 0));
  // A small record follows the large one, so the writer's result has to carry a failure that
  // happened before the end of the chain. The typed values below are set up the same way.
  attachments.Insert(Attachment(L"small", L"", 0));
  EventPropertiesCollection values;
  values.AddProperty(KcxTypes::EP_NAME, Value(VKEP_EventProperty::ST_TEXT, {std::wstring(kLarge, L'n')}));
  values.AddProperty(KcxTypes::EP_PLACE, Value(VKEP_EventProperty::ST_TEXT, {L"small"}));
  ULONG head = 0;
  const struct {
    const char* name;
    // The lambdas refer to the lists and the head by reference, which works because the cases are
    // run within this test.
    std::function<int(CKCXDataFile&)> write;
  } cases[] = {
      {"attachments", [&](CKCXDataFile& file) { return file.WriteAttachments(attachments, head); }},
      {"typed values", [&](CKCXDataFile& file) { return file.WritePropertyValues(values, head); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefusedWriteKeepsTheOldFile(c.write);
  }
}

}  // namespace
