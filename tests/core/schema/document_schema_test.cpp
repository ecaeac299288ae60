// The document schema table: the counts the schema states computed from its rows, the rows' order and
// ranges, the field classes shared between templates, and tables that are not in the table's form.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/schema/document_schema.h"

namespace {

using FieldClass = std::tuple<std::string_view, uint32_t, uint32_t, uint32_t>;  // value class, id, from, to

// The tuple orders and compares by value class, id, first and last version, and leaves the
// template id out, so two templates defining the same field give equal tuples. It holds a view of
// the class name, not a copy: the slot's text must outlive it.
FieldClass ClassOf(const SchemaSlot& slot) {
  return {slot.m_ValueClass, slot.m_nFieldId, slot.m_nFirstVersion, slot.m_nLastVersion};
}

// Slots that differ only in their template collapse into one entry here, which takes the 627 slots
// down to 603 classes.
std::set<FieldClass> DistinctClasses() {
  std::set<FieldClass> classes;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) classes.insert(ClassOf(slot));
  return classes;
}

// The reverse view of the same rows: a class whose set holds more than one template id is shared
// between templates.
std::map<FieldClass, std::set<int>> TemplatesOfEachClass() {
  std::map<FieldClass, std::set<int>> templates;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) templates[ClassOf(slot)].insert(slot.m_nTemplateId);
  return templates;
}

TEST(DocumentSchema, TheTableHoldsTheStatedTotals) {
  const std::vector<SchemaSlot>& slots = DocumentSchemaSlots();
  std::set<int> templates;
  for (const SchemaSlot& slot : slots) templates.insert(slot.m_nTemplateId);
  const std::set<FieldClass> classes = DistinctClasses();
  // Element 3 of the tuple is the last version, so this counts the classes still carried at 768;
  // the other 603 - 548 = 55 ended earlier. count_if gives a signed count, hence the plain 548
  // below.
  const auto current = std::count_if(classes.begin(), classes.end(), [](const FieldClass& c) { return std::get<3>(c) == 768; });
  EXPECT_EQ(templates.size(), 53u);
  EXPECT_EQ(slots.size(), 627u);
  EXPECT_EQ(classes.size(), 603u);
  EXPECT_EQ(current, 548);
}

TEST(DocumentSchema, EveryTemplateHasItsFieldCountAndFirstVersion) {
  struct Expected {
    int fields;
    uint32_t from;  // the smallest first version among the template's fields
  };
  // The field counts here add up to the 627 slots of the totals test, so a row added to the table
  // changes both tests.
  const std::map<int, Expected> expected = {
      {1, {55, 258}},  {2, {30, 258}},  {3, {2, 265}},   {5, {4, 265}},   {6, {2, 265}},   {7, {2, 265}},
      {8, {15, 265}},  {9, {30, 265}},  {10, {3, 266}},  {11, {22, 269}}, {12, {21, 285}}, {13, {41, 285}},
      {14, {8, 275}},  {15, {16, 276}}, {16, {1, 276}},  {17, {4, 285}},  {18, {28, 290}}, {19, {38, 297}},
      {20, {3, 305}},  {21, {13, 306}}, {22, {6, 310}},  {23, {3, 322}},  {24, {16, 323}}, {25, {6, 323}},
      {32, {1, 323}},  {33, {1, 327}},  {34, {8, 328}},  {35, {5, 329}},  {36, {4, 329}},  {37, {5, 329}},
      {38, {14, 329}}, {39, {9, 329}},  {40, {23, 336}}, {41, {13, 338}}, {42, {3, 339}},  {43, {33, 342}},
      {44, {11, 345}}, {45, {18, 345}}, {46, {7, 345}},  {47, {20, 345}}, {48, {10, 345}}, {49, {3, 345}},
      {50, {10, 345}}, {51, {10, 345}}, {52, {8, 345}},  {53, {17, 345}}, {54, {10, 345}}, {55, {2, 345}},
      {56, {2, 352}},  {57, {2, 768}},  {64, {2, 768}},  {65, {5, 768}},  {66, {2, 768}},
  };
  std::map<int, Expected> found;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) {
    // A template's entry is made at its first row only. It starts with that row's own first
    // version because a start of 0 would win every later min; the count starts at 0 because the
    // next line counts this row too.
    auto at = found.try_emplace(slot.m_nTemplateId, Expected{0, slot.m_nFirstVersion}).first;
    ++at->second.fields;
    at->second.from = std::min(at->second.from, slot.m_nFirstVersion);
  }
  // The loop below walks only the expected ids, so a template found in the table but not listed
  // would go unnoticed without this size check.
  ASSERT_EQ(found.size(), expected.size());
  for (const auto& [id, want] : expected) {
    SCOPED_TRACE("template " + std::to_string(id));
    // Stops before found[id], which would insert an empty entry for a missing template.
    ASSERT_TRUE(found.count(id));
    EXPECT_EQ(found[id].fields, want.fields);
    EXPECT_EQ(found[id].from, want.from);
  }
}

// The two counts differ only where templates share a class: by 15 for long, 1 for CMemoField, 3
// for CDateTimeField and 5 for unsigned short. Together that is 24, the gap between 627 slots and
// 603 classes.
TEST(DocumentSchema, EveryValueClassHasItsClassesAndAdditions) {
  struct Use {
    int classes;    // distinct field classes of the value class
    int additions;  // template slots made from them
  };
  const std::map<std::string_view, Use> expected = {
      {"CNumberField<long>", {228, 243}},
      {"CNumberField<unsigned long>", {105, 105}},
      {"CNumberField<bool>", {61, 61}},
      {"CMemoField", {37, 38}},
      {"CNumberField<int>", {26, 26}},
      {"CBindingObjField", {21, 21}},
      {"CNumberField<unsigned char>", {18, 18}},
      {"CNumberField<double>", {15, 15}},
      {"CDateTimeField", {15, 18}},
      {"CNumberField<DIRECTION>", {14, 14}},
      {"CNumberField<short>", {13, 13}},
      {"CDateField", {10, 10}},
      {"CNumberField<unsigned short>", {6, 11}},
      {"CNumberField<KcxTypes::EVENT_PROPERTY>", {4, 4}},
      {"CNumberField<float>", {3, 3}},
      {"CNumberField<VKEP_EventProperty::SUBTYPE>", {3, 3}},
      {"CEmbedFileField", {3, 3}},
      {"CBlobField<char, 32>", {2, 2}},
      {"CBlobField<unsigned char, 128>", {2, 2}},
      {"CNumberField<unsigned int>", {2, 2}},
      {"CNumberField<__int64>", {2, 2}},
      {"CNumberField<ANN_POSITION>", {2, 2}},
      {"CNumberField<NODE_TYPE>", {2, 2}},
      {"CNumberField<KcxTypes::KCX_REPORT_TYPES>", {2, 2}},
      {"CBlobField<char, 256>", {1, 1}},
      {"CNumberField<BIGDATE::DATE_QUAL>", {1, 1}},
      {"CNumberField<CGDocList::DOC_TYPE>", {1, 1}},
      {"CNumberField<EVENT_TEXT_POS>", {1, 1}},
      {"CNumberField<EV_USEABLE>", {1, 1}},
      {"CNumberField<TILE_MODES>", {1, 1}},
      {"CImageField", {1, 1}},
  };
  std::map<std::string_view, Use> found;
  // operator[] starts a new name with both counts at 0, so the two passes can fill one map
  // independently.
  for (const FieldClass& c : DistinctClasses()) ++found[std::get<0>(c)].classes;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) ++found[slot.m_ValueClass].additions;
  ASSERT_EQ(found.size(), expected.size());
  for (const auto& [name, want] : expected) {
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(found.count(name));
    EXPECT_EQ(found[name].classes, want.classes);
    EXPECT_EQ(found[name].additions, want.additions);
  }
}

TEST(DocumentSchema, RowsGoByTemplateThenByUniqueFieldId) {
  const std::vector<SchemaSlot>& slots = DocumentSchemaSlots();
  for (size_t i = 1; i < slots.size(); ++i) {
    const SchemaSlot& a = slots[i - 1];
    const SchemaSlot& b = slots[i];
    // The comparison is strict, so it also rules out a repeated id within a template: template 7
    // field 12 may be followed by template 8 field 1, but not by template 7 field 12 again.
    EXPECT_TRUE(a.m_nTemplateId < b.m_nTemplateId || (a.m_nTemplateId == b.m_nTemplateId && a.m_nFieldId < b.m_nFieldId))
        << "row " << i << ": template " << b.m_nTemplateId << " field " << b.m_nFieldId;
  }
}

TEST(DocumentSchema, IdsAndVersionsStayInTheirRanges) {
  std::set<uint32_t> lastVersions;
  std::vector<std::pair<int, uint32_t>> emptyRanges;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) {
    SCOPED_TRACE("template " + std::to_string(slot.m_nTemplateId) + " field " + std::to_string(slot.m_nFieldId));
    EXPECT_GE(slot.m_nFieldId, 1u);
    EXPECT_LE(slot.m_nFieldId, 700u);
    // No template holds the ids between the annotation styles' and the bar event styles' fields.
    EXPECT_FALSE(slot.m_nFieldId >= 416 && slot.m_nFieldId <= 511);
    EXPECT_GE(slot.m_nFirstVersion, 258u);
    EXPECT_LE(slot.m_nFirstVersion, 768u);
    EXPECT_LE(slot.m_nLastVersion, 768u);
    lastVersions.insert(slot.m_nLastVersion);
    // A first version above the last is collected rather than failed here, since a range such as
    // 297 to 295 is a valid row that no version satisfies.
    if (slot.m_nFirstVersion > slot.m_nLastVersion) emptyRanges.emplace_back(slot.m_nTemplateId, slot.m_nFieldId);
    const int t = slot.m_nTemplateId;
    // Of the ids 1 to 66 these gaps remove 1 + 6 + 6, which leaves the 53 templates of the totals
    // test.
    EXPECT_FALSE(t == 4 || (t >= 26 && t <= 31) || (t >= 58 && t <= 63) || t > 66) << "an unused template id";
  }
  // The set must match exactly, so a field retired at a version not listed here fails the test
  // until that version is added.
  EXPECT_EQ(lastVersions, (std::set<uint32_t>{284, 291, 292, 295, 305, 312, 325, 326, 338, 341, 342, 352, 359, 360, 768}));
  // The criterion's two legacy dates are declared but in no file.
  EXPECT_EQ(emptyRanges, (std::vector<std::pair<int, uint32_t>>{{19, 5}, {19, 6}}));
}

// Six templates share the pool word, which makes 5 extra slots, and 19 event classes sit in two
// templates each, which makes 19 more: the same 24 by which slots exceed classes.
TEST(DocumentSchema, SharedFieldClassesAreTheObsoletePoolWordAndTheLaterEventFields) {
  std::map<FieldClass, std::set<int>> shared;
  for (const auto& [c, templates] : TemplatesOfEachClass()) {
    if (templates.size() > 1) shared.emplace(c, templates);
  }
  const FieldClass poolWord{"CNumberField<unsigned short>", 42, 267, 338};
  ASSERT_TRUE(shared.count(poolWord));
  EXPECT_EQ(shared[poolWord], (std::set<int>{3, 5, 6, 7, 8, 10}));
  // With the pool word taken out, whatever is still shared has to belong to templates 1 and 19
  // exactly.
  shared.erase(poolWord);
  std::set<uint32_t> eventIds;
  for (const auto& [c, templates] : shared) {
    EXPECT_EQ(templates, (std::set<int>{1, 19})) << "field " << std::get<1>(c);
    eventIds.insert(std::get<1>(c));
  }
  std::set<uint32_t> expected = {617, 641, 642, 643, 658, 659, 660, 661, 662};
  for (uint32_t id = 624; id <= 633; ++id) expected.insert(id);
  EXPECT_EQ(eventIds, expected);
  // Id 42 comes in three ranges, id 609 as a text in the event and a number in the criterion.
  std::set<FieldClass> id42, id609;
  // Counted over distinct classes, so the six templates sharing one range of id 42 add a single
  // entry to the set.
  for (const FieldClass& c : DistinctClasses()) {
    if (std::get<1>(c) == 42) id42.insert(c);
    if (std::get<1>(c) == 609) id609.insert(c);
  }
  EXPECT_EQ(id42.size(), 3u);
  EXPECT_EQ(id609, (std::set<FieldClass>{{"CMemoField", 609, 367, 768}, {"CNumberField<long>", 609, 367, 768}}));
}

TEST(DocumentSchemaTable, ReadsRowsBetweenCommentsAndLineEnds) {
  // The text mixes both line ends, has a comment before and after the column names and a blank
  // line, and ends its last row without a line end.
  const std::vector<SchemaSlot> slots = ParseSchemaTable(
      "# a comment\r\ntemplate\tfield\tvalue class\tfrom\tto\r\n\n# another\n7\t12\tCNumberField<long>\t265\t768\r\n"
      "19\t5\tCDateField\t297\t295");
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].m_nTemplateId, 7);
  EXPECT_EQ(slots[0].m_nFieldId, 12u);
  EXPECT_EQ(slots[0].m_ValueClass, "CNumberField<long>");
  EXPECT_EQ(slots[0].m_nFirstVersion, 265u);
  EXPECT_EQ(slots[0].m_nLastVersion, 768u);
  // The parser accepts a first version above the last; it does not compare the two.
  EXPECT_EQ(slots[1].m_nFirstVersion, 297u);
  EXPECT_EQ(slots[1].m_nLastVersion, 295u);
}

TEST(DocumentSchemaTable, RefusesLinesThatAreNotRows) {
  // Valid column names go before each later case, so that its row is refused for its own flaw and
  // not for the missing names that the first case tests.
  const std::string columns = "template\tfield\tvalue class\tfrom\tto\n";
  // Each row departs from a valid one in a single point. 65536 is one past the largest 16-bit
  // value, and the empty value class still leaves five cells, so the cell count alone would not
  // catch it.
  const struct {
    const char* what;
    std::string table;
  } cases[] = {
      {"no column names", "7\t12\tCNumberField<long>\t265\t768\n"},
      {"four cells", columns + "7\t12\tCNumberField<long>\t265\n"},
      {"six cells", columns + "7\t12\tCNumberField<long>\t265\t768\t1\n"},
      {"a word for a number", columns + "7\ttwelve\tCNumberField<long>\t265\t768\n"},
      {"a signed number", columns + "7\t12\tCNumberField<long>\t-265\t768\n"},
      {"trailing letters", columns + "7\t12\tCNumberField<long>\t265\t768x\n"},
      {"template 0", columns + "0\t12\tCNumberField<long>\t265\t768\n"},
      {"a template id past 16 bits", columns + "65536\t12\tCNumberField<long>\t265\t768\n"},
      {"no value class", columns + "7\t12\t\t265\t768\n"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(ParseSchemaTable(c.table), std::invalid_argument) << c.what;
  }
}

}  // namespace
