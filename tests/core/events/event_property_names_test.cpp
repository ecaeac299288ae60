// The event property names and caption parts, both ways.
#include "core/events/event_property_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace KcxTypes;

// The property is held as a plain number and cast at each call, so that failure messages print the
// number and the reverse lookup can be compared with it directly.
struct NamedProperty {
  int number;
  const wchar_t* name;
};

// Every row of the name table, in order.
const NamedProperty kTable[] = {
    {0, L"StartDate"}, {1, L"StartTime"},   {2, L"EndDate"},     {3, L"EndTime"},     {4, L"Name"},
    {5, L"Place"},     {6, L"Notes"},       {7, L"Sources"},     {8, L"IsVisible"},   {9, L"Category"},
    {10, L"User1"},    {11, L"User2"},      {12, L"User3"},      {13, L"Attachment"}, {14, L"Recurring"},
    {15, L"Max-Visible"}, {16, L"sourceLink"}, {17, L""},        {18, L""},
};

TEST(EventPropertyNames, EveryRowBothWays) {
  for (const NamedProperty& row : kTable) {
    // The returned pointer is wrapped in a std::wstring, so the texts are compared and not the
    // addresses.
    EXPECT_EQ(std::wstring(EventPropertyToString(static_cast<EVENT_PROPERTY>(row.number))), row.name) << row.number;
    // The two empty rows both name the first of them.
    int expected = row.number == 18 ? 17 : row.number;
    EXPECT_EQ(StringToEventProperty(row.name), expected) << row.number;
  }
}

TEST(EventPropertyNames, NumbersWithoutATableRow) {
  struct Case {
    // The rows stand on both sides of each border: 19 is the first number after the table, 87 the
    // last with an empty name, and 88 the first that reads "Custom", as 89 and 1000 still do.
    int number;
    const wchar_t* name;
  } cases[] = {{-1, L""}, {-1000, L""}, {19, L""}, {87, L""}, {88, L"Custom"}, {89, L"Custom"}, {1000, L"Custom"}};
  for (const Case& c : cases) {
    EXPECT_EQ(std::wstring(EventPropertyToString(static_cast<EVENT_PROPERTY>(c.number))), c.name) << c.number;
  }
}

TEST(EventPropertyNames, NamesIgnoreCase) {
  struct Case {
    const wchar_t* name;
    int number;
  } cases[] = {{L"startdate", 0}, {L"STARTDATE", 0}, {L"sTaRtDaTe", 0}, {L"SOURCELINK", 16},
               {L"custom", 88},   {L"CUSTOM", 88},   {L"max-visible", 15}, {L"Start Date", 15},
               {L"Custom1", 15},  {L"", 17}};
  // A name that is not known gives 15, which is also the number of "Max-Visible", so a result of
  // 15 does not tell the two apart. "Start Date" with its space and "Custom1" both end there,
  // while the empty name gives 17.
  for (const Case& c : cases) EXPECT_EQ(StringToEventProperty(c.name), c.number) << c.name;
}

TEST(CaptionParts, EveryRowBothWays) {
  struct Row {
    int property;
    int part;
  } rows[] = {{0, 1},  {1, 16}, {2, 2},  {3, 32}, {4, 4},  {5, 8},  {6, 256},
              {7, 128}, {8, 0},  {9, 64}, {10, 0}, {11, 0}, {12, 0}, {13, 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(EventPropertyToCaptionPart(static_cast<EVENT_PROPERTY>(row.property)), row.part) << row.property;
    // Part 0 is held by several properties; the first of them answers.
    int expected = row.part == 0 ? 8 : row.property;
    EXPECT_EQ(CaptionPartToEventProperty(static_cast<CAPTION_PARTS>(row.part)), expected) << row.part;
  }
}

TEST(CaptionParts, OutsideTheTable) {
  // Properties 14, 15 and 16 have names in the table above but no caption part, so they get 0 just
  // like the numbers that are no property.
  for (int property : {-1, 14, 15, 16, 88, 1000}) {
    EXPECT_EQ(EventPropertyToCaptionPart(static_cast<EVENT_PROPERTY>(property)), 0) << property;
  }
  // A part must match exactly. 3 is the parts 1 and 2 added together, and it is not taken apart
  // but gets the fallback 15, as 512 and -1 do.
  for (int part : {512, 3, -1}) EXPECT_EQ(CaptionPartToEventProperty(static_cast<CAPTION_PARTS>(part)), 15) << part;
}

}  // namespace
