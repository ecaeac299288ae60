// Field slots, record templates and records: ordering by id, copies that own their values, and what
// an absent id or a wrong value class gives.
#include <gtest/gtest.h>

#include "core/schema/data_record.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "tests/core/schema/record_file_fixture.h"

using record_test::Byte;
using record_test::Slot;
using record_test::UShort;

namespace {

TEST(DataRecord, TemplatesKeepTheirSlotsInAscendingIdAndEqualIdsInTheOrderAdded) {
  CDataRecordTemplate record(7);
  for (uint32_t id : {0x80000000u, 9u, 3u, 3u, 12u}) {
    __CField slot = Slot<UShort>(258, id == 3 ? 300u + record.GetRecord().m_Fields.size() : 768u, id);
    record.AddField(slot);
  }
  std::vector<uint32_t> ids;
  for (const __CField& slot : record.GetRecord().m_Fields) ids.push_back(slot.GetId());
  EXPECT_EQ(ids, (std::vector<uint32_t>{3, 3, 9, 12, 0x80000000u}));  // unsigned: the top bit sorts last
  CDataRecord made(record);
  EXPECT_EQ(made.GetField(3)->GetLastVersion(), 302u);  // the first of the two
  EXPECT_EQ(made.GetField(0x80000000u)->GetId(), 0x80000000u);
}

// The slot with id n is mostly the n-th; one found there is still the first of its equal ids, and one
// not there is searched for.
TEST(DataRecord, AnIdAtItsOwnPlaceIsTheFirstOfItsEqualIds) {
  CDataRecordTemplate record(7);
  for (uint32_t last : {301u, 302u, 303u}) record.AddField(Slot<UShort>(258, last, last == 303 ? 3 : 2));
  CDataRecord made(record);  // ids 2, 2, 3
  EXPECT_EQ(made.GetField(2)->GetLastVersion(), 301u);  // the second slot holds an equal of the first
  EXPECT_EQ(made.GetField(3)->GetLastVersion(), 303u);
  EXPECT_EQ(made.GetField(1)->GetId(), 0u);  // the first slot holds id 2: absent
}

TEST(DataRecord, AnAbsentIdOrAnotherValueClassGivesNoValue) {
  CDataRecordTemplate from(7);
  from.AddField(Slot<UShort>(258, 768, 3));
  CDataRecord record(from);
  __CField* absent = record.GetField(4);
  EXPECT_EQ(absent->GetValue(), nullptr);
  EXPECT_EQ(record.GetFieldData<UShort>(4), nullptr);
  EXPECT_EQ(record.GetFieldData<Byte>(3), nullptr);
  ASSERT_NE(record.GetFieldData<UShort>(3), nullptr);
  EXPECT_EQ(record.GetFieldData<UShort>(3)->GetValue(), 0xFFFF);
}

// A template defines a field whatever versions carry it; the readers ask before they take a value.
TEST(DataRecord, ATemplateHasTheFieldsItDefinesAndNoOthers) {
  CDataRecordTemplate header(2);
  header.AddField(Slot<CMemoField>(258, 768, 7));
  header.AddField(Slot<record_test::Ulong>(359, 768, 595));
  header.AddField(Slot<record_test::Ulong>(297, 295, 600));  // carried by no version
  for (uint32_t id : {7u, 595u, 600u}) EXPECT_TRUE(header.HasField(id)) << id;
  for (uint32_t id : {0u, 594u, 596u, 0xFFFFFFFFu}) EXPECT_FALSE(header.HasField(id)) << id;
  CDataRecord record(header);
  EXPECT_TRUE(record.HasField(595));
  EXPECT_FALSE(record.HasField(594));
  record.GetField(594);  // asking for an absent slot adds none
  EXPECT_FALSE(record.HasField(594));
}

// Each record and template holds copies: a value set in one shows in no other.
TEST(DataRecord, RecordsOwnCopiesOfTheirValues) {
  CDataRecordTemplate from(7);
  from.AddField(Slot<CMemoField>(258, 768, 9));
  CDataRecord first(from), second(from);
  CMemoField text(L"one");
  first.GetField(9)->SetValue(text);
  text = CMemoField(L"changed");
  EXPECT_EQ(first.GetFieldData<CMemoField>(9)->GetValue(), L"one");
  EXPECT_EQ(second.GetFieldData<CMemoField>(9)->GetValue(), L"");
  // A slot may be given its own value.
  first.GetField(9)->SetValue(*first.GetField(9)->GetValue());
  EXPECT_EQ(first.GetFieldData<CMemoField>(9)->GetValue(), L"one");
  first.ResetValues();
  EXPECT_EQ(first.GetFieldData<CMemoField>(9)->GetValue(), L"");
}

TEST(DataRecord, ASlotsCopyAssignmentKeepsTheValueItHolds) {
  __CField held = Slot<UShort>(258, 768, 3), empty(0, 0, 0);
  UShort five(5);
  __CField other = Slot<UShort>(260, 300, 4);
  other.SetValue(five);
  other.m_nFlags = 6;
  held = other;
  EXPECT_EQ(held.GetId(), 4u);
  EXPECT_EQ(held.GetFirstVersion(), 260u);
  EXPECT_EQ(held.m_nFlags, 6u);
  EXPECT_EQ(static_cast<UShort*>(held.GetValue())->GetValue(), 0xFFFF);
  empty = other;
  EXPECT_EQ(static_cast<UShort*>(empty.GetValue())->GetValue(), 5);
  EXPECT_FALSE(Slot<Byte>(297, 295, 5).Carries(296));
}

// Copying the given record into the pool's before a write: each slot becomes the other's fresh copy,
// keeping its value object where the classes match.
TEST(DataRecord, ASlotCopiedFromAnotherKeepsItsValueObjectOnlyForTheSameClass) {
  __CField other = Slot<CMemoField>(260, 300, 4);
  CMemoField text(L"text");
  other.SetValue(text);
  other.m_nPrevious = 1;
  other.m_nNext = 2;
  other.m_nPosition = 3;
  other.m_nFlags = 6;

  __CField same = Slot<CMemoField>(258, 768, 3);
  const CFieldData* kept = same.GetValue();
  same.CopyFrom(other);
  EXPECT_EQ(same.GetValue(), kept);
  EXPECT_NE(same.GetValue(), other.GetValue());
  EXPECT_EQ(static_cast<CMemoField*>(same.GetValue())->GetValue(), L"text");
  EXPECT_EQ(same.GetId(), 4u);
  EXPECT_EQ(same.GetFirstVersion(), 260u);
  EXPECT_EQ(same.GetLastVersion(), 300u);
  EXPECT_EQ(same.m_nPrevious, 1u);
  EXPECT_EQ(same.m_nNext, 2u);
  EXPECT_EQ(same.m_nPosition, 0u);  // as in a fresh copy
  EXPECT_EQ(same.m_nFlags, 6u);

  __CField another = Slot<UShort>(258, 768, 3);
  another.CopyFrom(other);
  ASSERT_NE(dynamic_cast<CMemoField*>(another.GetValue()), nullptr);
  EXPECT_EQ(static_cast<CMemoField*>(another.GetValue())->GetValue(), L"text");

  __CField emptied = Slot<UShort>(258, 768, 3);
  emptied.CopyFrom(__CField(258, 768, 5));
  EXPECT_EQ(emptied.GetValue(), nullptr);
  EXPECT_EQ(emptied.GetId(), 5u);
}

}  // namespace
