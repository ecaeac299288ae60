// The column kinds' catalogue and names, and the column type conformance with its stored record.
#include "core/events/column_types.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/events/column_kind_names.h"
#include "core/events/column_type_conformance.h"

namespace {

using namespace KcxTypes;
using V = VKEP_EventProperty;

// One expected row of the catalogue. The type is kept as a plain number because that number is
// also what records store.
struct KindRow {
  int type;
  const wchar_t* name;
  bool userCreatable;
  bool multiline;
};

const KindRow kCatalogue[] = {
    {0, L"Text", true, true},
    {1, L"Checkbox", false, false},
    {2, L"Date", true, false},
    {3, L"Time", true, false},
    {4, L"Number (Integer)", true, false},
    {5, L"Number (Decimal)", true, false},
    {6, L"Number (Currency)", true, false},
    {7, L"List (Linked Text)", true, true},
    {8, L"List (Drop-down)", false, false},
    {9, L"Symbol", false, false},
    {10, L"List (Basic Text)", true, true},
};

TEST(ColumnTypes, EveryKindOfTheCatalogue) {
  ColumnTypes* types = GetColumnTypes();
  for (const KindRow& row : kCatalogue) {
    auto type = static_cast<V::SUBTYPE>(row.type);
    EXPECT_EQ(types->GetTypeName(type), row.name);
    // The names differ from one another, which is what lets a name lead back to a single kind.
    EXPECT_EQ(types->GetTypeByName(row.name), row.type) << row.name;
    EXPECT_EQ(types->CanCreateByUser(type), row.userCreatable) << row.type;
    EXPECT_EQ(types->IsMultiline(type), row.multiline) << row.type;
  }
}

TEST(ColumnTypes, NamesThatAreNoKind) {
  // The lookup wants the exact name: other case, a trailing space or only the first word finds
  // nothing. The answer is then Text, so a caller can't tell an unknown name from the real Text
  // kind.
  for (const wchar_t* name : {L"date", L"DATE", L"Text ", L"", L"Number"}) {
    EXPECT_EQ(GetColumnTypes()->GetTypeByName(name), V::ST_TEXT) << name;
  }
}

// A kind read from a damaged document is refused, so that the reading fails instead of guessing.
TEST(ColumnTypes, KindsOutsideTheCatalogueThrow) {
  // One past the last kind, one far beyond and one below the first.
  for (int code : {11, 42, -1}) {
    auto type = static_cast<V::SUBTYPE>(code);
    // Caught by hand because the message is compared as well, and EXPECT_THROW checks just the
    // type. The exact wording is thus part of what callers can rely on.
    try {
      GetColumnTypes()->GetTypeName(type);
      ADD_FAILURE() << "no throw for " << code;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid map<K, T> key") << code;
    }
    EXPECT_THROW(GetColumnTypes()->IsMultiline(type), std::out_of_range) << code;
    EXPECT_THROW(GetColumnTypes()->CanCreateByUser(type), std::out_of_range) << code;
  }
}

TEST(ColumnTypes, WalkInAscendingOrder) {
  ColumnTypes* types = GetColumnTypes();
  std::vector<int> walked;
  V::SUBTYPE type{};
  // First stores the lowest kind and Next replaces the kind it is given by the one after it; both
  // return whether there was one, so the loop needs no count.
  for (bool more = types->First(type); more; more = types->Next(type)) walked.push_back(type);
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  type = V::ST_SYMBOL;
  EXPECT_FALSE(types->Next(type));
  EXPECT_FALSE(types->Next(type));
  EXPECT_EQ(type, V::ST_SYMBOL);
  // First does not look at the value passed in, so a finished walk can be started again with the
  // same variable.
  ASSERT_TRUE(types->First(type));
  EXPECT_EQ(type, V::ST_TEXT);
}

TEST(ColumnTypes, StandardColumns) {
  // The types are the catalogue's numbers, for example 9 for Symbol and 7 for the linked list. A
  // custom column answers Text here; the kind chosen for it is kept by the conformance tested
  // below.
  struct Row {
    EVENT_PROPERTY property;
    int type;
  } rows[] = {{EP_IS_VISIBLE, 1}, {EP_ATTACHMENT, 9}, {EP_RECURRING, 9}, {EP_START_DATE, 2}, {EP_START_TIME, 3},
              {EP_END_DATE, 2},   {EP_END_TIME, 3},   {EP_CATEGORY, 8},  {EP_SOURCES, 7},    {EP_NAME, 0},
              {EP_PLACE, 0},      {EP_NOTES, 0},      {EP_USER1, 0},     {EP_SOURCE_LINK, 0}, {EP_CUSTOM, 0}};
  for (const Row& row : rows) EXPECT_EQ(GetColumnTypes()->TypeForStandardColumn(row.property), row.type) << row.property;
}

// Gives each id a name of its own, so lookups by name stay unambiguous, and a recognisable one to
// 409, the id the Date kind asks for.
std::wstring HostTable(std::uint32_t id) { return id == 409 ? L"Datum" : L"Host " + std::to_wstring(id); }

TEST(ColumnTypes, TheHostsStringTableReplacesTheNames) {
  // The built-in table answers an id it does not have with an empty text.
  EXPECT_EQ(column_kind_names::Load(1), L"");
  column_kind_names::Replace(HostTable);
  EXPECT_EQ(GetColumnTypes()->GetTypeName(V::ST_DATE), L"Datum");
  EXPECT_EQ(GetColumnTypes()->GetTypeByName(L"Datum"), V::ST_DATE);
  // The old name is gone once the table is replaced, so it falls back to Text like any unknown
  // name.
  EXPECT_EQ(GetColumnTypes()->GetTypeByName(L"Date"), V::ST_TEXT);
  // Null brings the built-in names back. The table is shared by the whole process, so leaving the
  // host's in place would break the catalogue tests if they ran later.
  column_kind_names::Replace(nullptr);
  EXPECT_EQ(GetColumnTypes()->GetTypeName(V::ST_DATE), L"Date");
}

// The conformance is a single object for the whole process, so it is emptied before and after each
// test to keep recorded kinds from leaking into others.
class ConformanceTest : public testing::Test {
 protected:
  void SetUp() override { RequestConformance()->Clear(); }
  void TearDown() override { RequestConformance()->Clear(); }
  ColumnTypeConformance& conformance = *RequestConformance();
};

TEST_F(ConformanceTest, StandardColumnsKeepTheirKind) {
  conformance.SetTypeForColumn(V::ST_CURRENCY, EP_START_DATE);
  // 87 is the last id below the custom ones. The call is ignored without an error, for it as for
  // the start date.
  conformance.SetTypeForColumn(V::ST_CURRENCY, static_cast<EVENT_PROPERTY>(87));
  EXPECT_EQ(conformance.Type(EP_START_DATE), V::ST_DATE);
  EXPECT_EQ(conformance.Type(static_cast<EVENT_PROPERTY>(87)), V::ST_TEXT);
}

TEST_F(ConformanceTest, CustomColumnsAnswerWhatWasRecorded) {
  const auto custom = static_cast<EVENT_PROPERTY>(88);
  EXPECT_EQ(conformance.Type(custom), V::ST_TEXT);
  conformance.SetTypeForColumn(V::ST_CURRENCY, custom);
  EXPECT_EQ(conformance.Type(custom), V::ST_CURRENCY);
  // Recording again replaces the earlier kind.
  conformance.SetTypeForColumn(V::ST_SIMPLE_LIST, custom);
  EXPECT_EQ(conformance.Type(custom), V::ST_SIMPLE_LIST);
  conformance.RemoveColumnType(custom);
  // Removing a column that has no entry is allowed and does nothing.
  conformance.RemoveColumnType(custom);
  EXPECT_EQ(conformance.Type(custom), V::ST_TEXT);
  EXPECT_EQ(RequestConformance(), &conformance);
}

TEST_F(ConformanceTest, ArchiveRoundTripAndLayout) {
  // Column 90 is recorded before 88, yet the record lists 88 first: entries are written in
  // ascending order of column.
  conformance.SetTypeForColumn(V::ST_INTEGER, static_cast<EVENT_PROPERTY>(90));
  conformance.SetTypeForColumn(V::ST_LINK_LIST, static_cast<EVENT_PROPERTY>(88));
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(conformance);
  }
  // The count 2 takes two words, low word first, which holds on a little-endian machine. Then
  // follow pairs of column and kind: 88 with 7, 90 with 4.
  const std::int32_t expected[] = {0, 2, 0, 88, 7, 90, 4};  // version, u64 count (two words), entries
  ASSERT_EQ(out.str().size(), sizeof expected);
  EXPECT_EQ(out.str(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));

  conformance.Clear();
  // This entry is not in the record. It must be gone after the load, which replaces the recorded
  // kinds instead of adding to them.
  conformance.SetTypeForColumn(V::ST_DATE, static_cast<EVENT_PROPERTY>(100));
  std::istringstream in(out.str());
  cereal::BinaryInputArchive archive(in);
  archive(conformance);
  EXPECT_EQ(conformance.Type(static_cast<EVENT_PROPERTY>(88)), V::ST_LINK_LIST);
  EXPECT_EQ(conformance.Type(static_cast<EVENT_PROPERTY>(90)), V::ST_INTEGER);
  EXPECT_EQ(conformance.Type(static_cast<EVENT_PROPERTY>(100)), V::ST_TEXT);
}

}  // namespace
