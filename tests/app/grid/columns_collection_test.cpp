// ColumnsCollection: the default columns and every operation on the lists, numbers, widths and sort.
#include "app/grid/columns_collection.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/resources/program_resources.h"
#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"
#include "core/events/event_array.h"
#include "core/foundations/secure_exceptions.h"

namespace {

using KcxTypes::EVENT_PROPERTY;
using ColumnPtr = ColumnsCollection::ColumnPtr;

// The order matters as much as the members: the table of expected fields, the fixed positions used
// below (2 is the name, 3 the start date, 11 the sources) and DefaultIdsWith all read this list by
// index. A new default column has to be put into both tables at the same place, and the counts of
// 12 raised.
constexpr EVENT_PROPERTY kDefaultOrder[] = {
    KcxTypes::EP_IS_VISIBLE, KcxTypes::EP_ATTACHMENT, KcxTypes::EP_NAME,     KcxTypes::EP_START_DATE,
    KcxTypes::EP_RECURRING,  KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME,
    KcxTypes::EP_CATEGORY,   KcxTypes::EP_PLACE,      KcxTypes::EP_NOTES,    KcxTypes::EP_SOURCES};

// Each test builds its own collections; the fixture only makes sure the program resources are
// registered before the first one is constructed.
class ColumnsCollectionTest : public testing::Test {
 protected:
  void SetUp() override { yarnlog::RegisterProgramResources(); }
};

// Keeps the order of the list, so comparing two results checks which columns are there and where
// they stand.
std::vector<int> Ids(const ColumnMapList& columns) {
  std::vector<int> ids;
  for (const ColumnPtr& column : columns) ids.push_back(column->GetColumnID());
  return ids;
}

// Reads the number stored in each column, not its index, so a list in the right order with stale
// numbers still fails against Dense.
std::vector<int> Numbers(const ColumnMapList& columns) {
  std::vector<int> numbers;
  for (const ColumnPtr& column : columns) numbers.push_back(column->GetColNum());
  return numbers;
}

// Turns the enumerators into ints so that a literal list compares directly with the result of the
// other overload.
std::vector<int> Ids(std::initializer_list<EVENT_PROPERTY> ids) { return std::vector<int>(ids.begin(), ids.end()); }

// The change works on a fresh copy of the default ids, so a case states just its difference from
// the default order; an empty lambda means that the order is unchanged.
std::vector<int> DefaultIdsWith(std::function<void(std::vector<int>&)> change) {
  std::vector<int> ids(std::begin(kDefaultOrder), std::end(kDefaultOrder));
  change(ids);
  return ids;
}

// The numbers 0 to n - 1, which a visible list carries after it has been renumbered; Dense(3) is
// 0, 1, 2.
std::vector<int> Dense(size_t n) {
  std::vector<int> numbers;
  for (size_t i = 0; i < n; ++i) numbers.push_back(static_cast<int>(i));
  return numbers;
}

// The number survives only if the column is added with true as the second argument of AddColumn.
// With false the collection assigns its own: the next free one to a visible column, INT32_MIN to a
// hidden one. Fields not set here keep the defaults of ColumnMap, among them an empty title.
ColumnPtr Column(int id, int number, bool visible = true) {
  auto column = std::make_shared<ColumnMap>();
  column->SetColumnID(id);
  column->SetColNum(number);
  column->SetVisible(visible);
  return column;
}

TEST_F(ColumnsCollectionTest, ANewCollectionHoldsTheTwelveDefaultColumns) {
  // The fields that differ between the default columns. Type and multiline are left out because
  // the loop takes them from the column type table instead.
  struct Expected {
    const wchar_t* title;
    ColumnMap::CompareFunction comparator;
    bool movable, sizable, inReport;
  };
  // One row for each entry of kDefaultOrder, in the same order; the loop pairs them by index.
  const Expected expected[] = {
      {L"", cmp_checkbox, false, false, false},          {L"", cmp_attachment, false, false, false},
      {L"Event Name", cmp_event, true, true, true},      {L"Start Date", cmp_start_date, true, true, true},
      {L"", cmp_recurr, true, false, false},             {L"Start Time", cmp_start_time, true, true, true},
      {L"End Date", cmp_end_date, true, true, true},     {L"End Time", cmp_end_time, true, true, true},
      {L"Category", cmp_sub_tag, true, true, true},      {L"Place", cmp_place, true, true, true},
      {L"Notes", cmp_notes, true, true, true},           {L"Sources", cmp_source, true, true, true},
  };
  ColumnsCollection columns;
  ASSERT_EQ(columns.StoredColumns().size(), 12u);
  // The lists hold shared pointers, so equality means that both lists refer to the same objects,
  // not just to columns with equal fields.
  EXPECT_EQ(columns.VisibleColumns(), columns.StoredColumns());
  EXPECT_EQ(Ids(columns.StoredColumns()), std::vector<int>(std::begin(kDefaultOrder), std::end(kDefaultOrder)));
  EXPECT_EQ(Numbers(columns.VisibleColumns()), Dense(12));
  // -1 stands for a total width that nobody has set yet.
  EXPECT_EQ(columns.GetTotalWidth(), -1.0);
  EXPECT_EQ(columns.GetSortColumnID(), KcxTypes::EP_START_DATE);

  // Only the sizable columns share out the width. The three fixed ones carry 0.3125 + 0.28125 +
  // 0.28125 = 0.875 on top, so a sum over all twelve would be 1.875.
  double sizableSum = 0;
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    ColumnMap& column = *columns.StoredColumns()[i];
    // Looked up by id, so a default column whose type strays from the table for standard columns
    // fails here, and so does its multiline flag below.
    const ColumnMap::SUBTYPE type = GetColumnTypes()->TypeForStandardColumn(column.GetColumnID());
    EXPECT_EQ(column.GetTitle(), expected[i].title);
    EXPECT_EQ(column.Comparator(), expected[i].comparator);
    EXPECT_EQ(column.Movable(), expected[i].movable);
    EXPECT_EQ(column.Sizable(), expected[i].sizable);
    EXPECT_EQ(column.PresentInReport(), expected[i].inReport);
    EXPECT_EQ(column.GetColumnType(), type);
    EXPECT_EQ(column.Multiline(), GetColumnTypes()->IsMultiline(type));
    EXPECT_TRUE(column.Visible());
    EXPECT_EQ(column.SortFirst(), column.GetColumnID() == KcxTypes::EP_START_DATE);
    if (column.Sizable()) sizableSum += column.WidthPercentage();
  }
  EXPECT_NEAR(sizableSum, 1.0, 1e-6);
  // The nine sizable columns start from weights that add up to 10.25, and the name has weight 2,
  // which gives a share of about 0.195. The fixed columns below keep their values undivided.
  EXPECT_FLOAT_EQ(columns.GetColumnByID(KcxTypes::EP_NAME)->WidthPercentage(), 2.0f / 10.25f);
  EXPECT_EQ(columns.GetColumnByID(KcxTypes::EP_IS_VISIBLE)->WidthPercentage(), 0.3125f);
  EXPECT_EQ(columns.GetColumnByID(KcxTypes::EP_ATTACHMENT)->WidthPercentage(), 0.28125f);
  EXPECT_EQ(columns.GetColumnByID(KcxTypes::EP_RECURRING)->WidthPercentage(), 0.28125f);

  // InitDefaultColumns fills an empty collection only. With one column already stored it must add
  // nothing, or a collection that was filled on purpose would gain the defaults.
  columns.Clear();
  columns.AddColumn(Column(KcxTypes::EP_NOTES, 0), false);
  columns.InitDefaultColumns();
  EXPECT_EQ(Ids(columns.StoredColumns()), Ids({KcxTypes::EP_NOTES}));
  EXPECT_EQ(Ids(columns.VisibleColumns()), Ids({KcxTypes::EP_NOTES}));
}

// Every case starts from a new default collection, so the cases do not depend on each other's
// columns. The change may hold expectations of its own about return values and exceptions; the
// check gets a const reference and looks at the result.
TEST_F(ColumnsCollectionTest, Operations) {
  struct Case {
    const char* name;
    std::function<void(ColumnsCollection&)> change;
    std::function<void(const ColumnsCollection&)> check;
  };
  const std::vector<Case> cases = {
      {"a hidden column gets no number and stays out of the visible list",
       [](ColumnsCollection& c) { c.AddColumn(Column(90, 4, false), false); },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.StoredColumns().size(), 13u);
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>&) {}));
         // The 4 handed in is dropped: a hidden column has no place in the display order, and
         // INT32_MIN marks that.
         EXPECT_EQ(c.GetColumnByID(static_cast<EVENT_PROPERTY>(90))->GetColNum(), INT32_MIN);
       }},
      {"a visible column is appended and numbered",
       [](ColumnsCollection& c) { c.AddColumn(Column(90, 0), false); },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>& ids) { ids.push_back(90); }));
         // The new column came with number 0, the same as the first default column, and ends up
         // with 12.
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(13));
       }},
      {"adding a stored id overwrites the stored object and adds no entry",
       [](ColumnsCollection& c) {
         // Kept to prove that the stored object stays the same one. The fields are copied into it,
         // so pointers taken earlier, including those in the visible list, see the new values.
         ColumnPtr before = c.GetColumnByID(KcxTypes::EP_PLACE);
         ColumnPtr replacement = Column(KcxTypes::EP_PLACE, 7, false);
         replacement->SetTitle(L"Venue");
         replacement->SetWidth(55.0f);
         replacement->SetMovable(false);
         c.AddColumn(replacement, true);
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_PLACE), before);
         EXPECT_NE(before, replacement);
       },
       [](const ColumnsCollection& c) {
         ColumnPtr place = c.GetColumnByID(KcxTypes::EP_PLACE);
         EXPECT_EQ(c.StoredColumns().size(), 12u);
         EXPECT_EQ(place->GetTitle(), L"Venue");
         EXPECT_EQ(place->Width(), 55.0f);
         EXPECT_FALSE(place->Movable());
         // Place stood at 9; the 7 comes from the replacement because the number was to be kept.
         EXPECT_EQ(place->GetColNum(), 7);
         // Hidden now, but shown until the visible list is rebuilt.
         EXPECT_EQ(c.VisibleColumns().size(), 12u);
       }},
      {"columns added numbered 2, 0, 1 with their numbers kept show in number order",
       [](ColumnsCollection& c) {
         // The numbers are deliberately not in the order of the calls, so the expected order can
         // come only from sorting by number in the rebuild.
         c.Clear();
         c.AddColumn(Column(KcxTypes::EP_NOTES, 2), true);
         c.AddColumn(Column(KcxTypes::EP_NAME, 0), true);
         c.AddColumn(Column(KcxTypes::EP_PLACE, 1), true);
         c.RebuildVisibleColumns();
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(Ids(c.VisibleColumns()), Ids({KcxTypes::EP_NAME, KcxTypes::EP_PLACE, KcxTypes::EP_NOTES}));
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(3));
       }},
      {"rebuilding leaves out hidden columns and numbers out of range, and closes gaps and repeats",
       [](ColumnsCollection& c) {
         // Seven columns get stored, so numbers 0 to 6 are in range. 7 and -1 fall outside, and
         // number 1 belongs to a hidden column. That leaves the name at 0, the place and the end
         // date both at 2, and the notes at 4.
         c.Clear();
         c.AddColumn(Column(KcxTypes::EP_NOTES, 4), true);
         c.AddColumn(Column(KcxTypes::EP_NAME, 0), true);
         c.AddColumn(Column(KcxTypes::EP_PLACE, 2), true);
         c.AddColumn(Column(KcxTypes::EP_SOURCES, 7), true);  // the stored count: out of range
         c.AddColumn(Column(KcxTypes::EP_CATEGORY, -1), true);
         c.AddColumn(Column(KcxTypes::EP_END_DATE, 2), true);
         c.AddColumn(Column(KcxTypes::EP_END_TIME, 1, false), true);
         c.RebuildVisibleColumns();
       },
       [](const ColumnsCollection& c) {
         // The repeated 2 is settled by the stored order: the place was added before the end date.
         // The four columns are then renumbered from 0, 2, 2, 4 to 0, 1, 2, 3.
         EXPECT_EQ(Ids(c.VisibleColumns()),
                   Ids({KcxTypes::EP_NAME, KcxTypes::EP_PLACE, KcxTypes::EP_END_DATE, KcxTypes::EP_NOTES}));
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(4));
       }},
      {"no custom id is left once a document holds the largest one",
       [](ColumnsCollection& c) {
         // The next custom id must lie above every id in use, and nothing above INT32_MAX fits.
         // The count of 13, the defaults and this column, shows that the failed call stores
         // nothing.
         c.AddColumn(Column(INT32_MAX, 0), false);
         EXPECT_THROW(c.CreateColumn(L"Overflow", VKEP_EventProperty::ST_TEXT), Secure::OverflowException);
       },
       [](const ColumnsCollection& c) { EXPECT_EQ(c.StoredColumns().size(), 13u); }},
      {"moving the last column to 0 shifts the others right",
       [](ColumnsCollection& c) { c.MoveColumn(KcxTypes::EP_SOURCES, 0); },
       [](const ColumnsCollection& c) {
         // The sources leave index 11 and enter at 0, so each other column moves up by one and all
         // twelve numbers change.
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>& ids) {
                     ids.pop_back();
                     ids.insert(ids.begin(), KcxTypes::EP_SOURCES);
                   }));
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(12));
       }},
      {"moving past the end appends",
       [](ColumnsCollection& c) { c.MoveColumn(KcxTypes::EP_IS_VISIBLE, 12); },
       [](const ColumnsCollection& c) {
         // Target 12 is the visible count, one past the last index, and the column lands at 11.
         // This column is not movable, so MoveColumn evidently does not look at that flag; a
         // caller that wants it respected has to ask first.
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>& ids) {
                     ids.erase(ids.begin());
                     ids.push_back(KcxTypes::EP_IS_VISIBLE);
                   }));
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(12));
       }},
      {"moving a hidden or unknown column changes nothing, not even the numbers",
       [](ColumnsCollection& c) {
         c.AddColumn(Column(90, 0, false), true);
         // 40 is a marker on the start date. Had either call renumbered the visible list, the
         // column would be back at 3.
         c.GetColumn(3)->SetColNum(40);
         c.MoveColumn(static_cast<EVENT_PROPERTY>(90), 0);
         c.MoveColumn(KcxTypes::EP_USER1, 0);
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>&) {}));
         EXPECT_EQ(c.GetColumn(3)->GetColNum(), 40);
       }},
      {"removing takes the column out of both lists and the conformance, and renumbers",
       [](ColumnsCollection& c) {
         // The type is set to a date first so that the check can tell a removed entry from one
         // that was never there: afterwards the id has to read as text again.
         RequestConformance()->SetTypeForColumn(VKEP_EventProperty::ST_DATE, static_cast<EVENT_PROPERTY>(95));
         c.AddColumn(Column(95, 0), false);
         c.RemoveColumn(static_cast<EVENT_PROPERTY>(95));
         c.RemoveColumn(KcxTypes::EP_NAME);
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(Ids(c.StoredColumns()), Ids(c.VisibleColumns()));
         // Column 95 was the thirteenth and leaves no trace; erasing index 2 takes out the name,
         // and the eleven columns left close the gap.
         EXPECT_EQ(Ids(c.VisibleColumns()), DefaultIdsWith([](std::vector<int>& ids) { ids.erase(ids.begin() + 2); }));
         EXPECT_EQ(Numbers(c.VisibleColumns()), Dense(11));
         EXPECT_EQ(RequestConformance()->Type(static_cast<EVENT_PROPERTY>(95)), VKEP_EventProperty::ST_TEXT);
       }},
      {"a position at the visible count throws and changes nothing",
       [](ColumnsCollection& c) {
         EXPECT_EQ(c.GetColumn(11)->GetColumnID(), KcxTypes::EP_SOURCES);
         EXPECT_THROW(c.GetColumn(12), Secure::OverflowException);
         // UINT32_MAX is the bit pattern of -1, so a bounds check done on signed values would let
         // it through.
         try {
           c.GetColumn(UINT32_MAX);
           ADD_FAILURE() << "no exception";
         } catch (const Secure::OverflowException&) {
         }
       },
       [](const ColumnsCollection& c) { EXPECT_EQ(c.VisibleColumns().size(), 12u); }},
      {"positions of visible columns; 0 for hidden and unknown ids, as for the first",
       [](ColumnsCollection& c) { c.AddColumn(Column(90, 0, false), false); },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.PositionOfVisibleColumn(KcxTypes::EP_SOURCES), 11);
         // 0 is a true position here but also the answer for ids that are not shown, so a caller
         // cannot tell the two apart by the result and has to check visibility separately.
         EXPECT_EQ(c.PositionOfVisibleColumn(KcxTypes::EP_IS_VISIBLE), 0);
         EXPECT_EQ(c.PositionOfVisibleColumn(static_cast<EVENT_PROPERTY>(90)), 0);
         EXPECT_EQ(c.PositionOfVisibleColumn(KcxTypes::EP_USER2), 0);
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_USER2), nullptr);
         // An unknown id gives a null column, yet its type can still be asked for and falls back
         // to text.
         EXPECT_EQ(c.GetColumnType(KcxTypes::EP_USER2), VKEP_EventProperty::ST_TEXT);
         EXPECT_EQ(c.GetColumnType(KcxTypes::EP_START_TIME), VKEP_EventProperty::ST_TIME);
       }},
      {"a column that is not sizable keeps its width and the total width",
       [](ColumnsCollection& c) {
         // Were the new width applied, the column would be 80 wide and the total 560. The second
         // call uses an id that is not stored and has to pass without effect.
         c.SetTotalWidth(500);
         c.GetColumnByID(KcxTypes::EP_IS_VISIBLE)->SetWidth(20);
         c.SetColumnWidth(KcxTypes::EP_IS_VISIBLE, 80);
         c.SetColumnWidth(KcxTypes::EP_USER3, 80);
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_IS_VISIBLE)->Width(), 20.0f);
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_IS_VISIBLE)->WidthPercentage(), 0.3125f);
         EXPECT_EQ(c.GetTotalWidth(), 500);
       }},
      {"a sized column scales its share and the total width follows",
       [](ColumnsCollection& c) {
         // The old width must be set first, since the share is scaled by new over old: 300 / 100 =
         // 3. The total grows by the difference, 1000 + 200 = 1200.
         c.SetTotalWidth(1000);
         c.GetColumnByID(KcxTypes::EP_NAME)->SetWidth(100);
         c.SetColumnWidth(KcxTypes::EP_NAME, 300);
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.GetTotalWidth(), 1200);
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_NAME)->Width(), 300.0f);
         // Name's weight 2 tripled among the other sizable weights of 8.25.
         EXPECT_NEAR(c.GetColumnByID(KcxTypes::EP_NAME)->WidthPercentage(), 6.0 / 14.25, 1e-6);
         // The notes were not resized, but their share falls from 1.25 / 10.25 to 1.25 / 14.25
         // because all sizable shares are brought back to a sum of 1.
         EXPECT_NEAR(c.GetColumnByID(KcxTypes::EP_NOTES)->WidthPercentage(), 1.25 / 14.25, 1e-6);
       }},
      {"a column not yet laid out takes its width and keeps its share",
       [](ColumnsCollection& c) { c.SetColumnWidth(KcxTypes::EP_NAME, 150); },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.GetColumnByID(KcxTypes::EP_NAME)->Width(), 150.0f);
         // With no earlier width there is no ratio to scale by, so the share stays at its default.
         EXPECT_FLOAT_EQ(c.GetColumnByID(KcxTypes::EP_NAME)->WidthPercentage(), 2.0f / 10.25f);
         EXPECT_EQ(c.GetTotalWidth(), -1.0 + 150);
       }},
      {"shares that sum to 0 stay as they are",
       [](ColumnsCollection& c) {
         // Normalising divides by the sum, which is 0 here; without a guard the shares would turn
         // into NaN and fail the comparison with 0.
         for (const ColumnPtr& column : c.StoredColumns()) column->SetWidthPercentage(0);
         c.NormalizeWidths();
       },
       [](const ColumnsCollection& c) {
         for (const ColumnPtr& column : c.StoredColumns()) EXPECT_EQ(column->WidthPercentage(), 0.0f);
       }},
      {"hidden columns keep their share when the shares are normalised",
       [](ColumnsCollection& c) {
         // A share of 3 is far above what normalising would leave, so any scaling of the hidden
         // column would show.
         ColumnPtr hidden = Column(90, 0, false);
         hidden->SetWidthPercentage(3);
         c.AddColumn(hidden, false);
         c.NormalizeWidths();
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.GetColumnByID(static_cast<EVENT_PROPERTY>(90))->WidthPercentage(), 3.0f);
       }},
      {"one sort column; an unknown id keeps the one there is",
       [](ColumnsCollection& c) {
         // The return value is the sort column in force after the call, not the one asked for,
         // which is how a caller notices that an id was refused.
         EXPECT_EQ(c.SetSortColumn(KcxTypes::EP_PLACE), KcxTypes::EP_PLACE);
         EXPECT_EQ(c.SetSortColumn(KcxTypes::EP_USER1), KcxTypes::EP_PLACE);
       },
       [](const ColumnsCollection& c) {
         EXPECT_EQ(c.GetSortColumnID(), KcxTypes::EP_PLACE);
         // The flag on each column has to agree with the collection's sort id; the start date,
         // flagged by default, must have lost it.
         for (const ColumnPtr& column : c.StoredColumns()) {
           EXPECT_EQ(column->SortFirst(), column->GetColumnID() == KcxTypes::EP_PLACE);
         }
       }},
      {"copies go into the array at their numbers, hidden columns at the end",
       [](ColumnsCollection& c) {
         // The hidden column also carries number 0 and is stored before the name, so neither its
         // number nor the stored order can explain why it comes last.
         c.Clear();
         c.AddColumn(Column(KcxTypes::EP_NOTES, 1), true);
         c.AddColumn(Column(KcxTypes::EP_USER1, 0, false), true);
         c.AddColumn(Column(KcxTypes::EP_NAME, 0), true);
       },
       [](const ColumnsCollection& c) {
         ARRAY<ColumnMap> copies;
         c.CopyToArray(copies);
         // The length is asserted because the lines below index up to 2; a failure leaves just
         // this lambda, and the remaining cases still run.
         ASSERT_EQ(copies.Length(), 3);
         EXPECT_EQ(copies[0].GetColumnID(), KcxTypes::EP_NAME);
         EXPECT_EQ(copies[1].GetColumnID(), KcxTypes::EP_NOTES);
         EXPECT_EQ(copies[2].GetColumnID(), KcxTypes::EP_USER1);
         // The array owns separate objects, so editing a copy does not touch the collection.
         EXPECT_NE(&copies[0], c.GetColumnByID(KcxTypes::EP_NAME).get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnsCollection columns;
    c.change(columns);
    c.check(columns);
  }
}

// The custom id counter is process-wide and only grows, so its start is checked in a process of its
// own (the thread-safe style runs the statement in a freshly started copy of this program).
TEST_F(ColumnsCollectionTest, CustomColumnIdsStartAt88AndPassTheDocumentsIds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The result travels in the exit code because failed expectations in the child process would not
  // reach this one. The ids run 88, 89, then 121, since the stored 120 pushes the counter past
  // itself. The count of 13 is the twelve defaults plus column 120: CreateColumn returns a column
  // without storing it, hence its number INT32_MIN.
  EXPECT_EXIT(
      {
        ColumnsCollection columns;
        ColumnPtr first = columns.CreateColumn(L"Witness", VKEP_EventProperty::ST_SIMPLE_LIST);
        ColumnPtr second = columns.CreateColumn(L"Fee", VKEP_EventProperty::ST_CURRENCY);
        columns.AddColumn(Column(120, 0), false);
        ColumnPtr third = columns.CreateColumn(L"Room", VKEP_EventProperty::ST_TEXT);
        const bool ok = first->GetColumnID() == 88 && second->GetColumnID() == 89 && third->GetColumnID() == 121 &&
                        first->GetTitle() == L"Witness" && first->Multiline() && !second->Multiline() &&
                        second->GetColumnType() == VKEP_EventProperty::ST_CURRENCY &&
                        RequestConformance()->Type(static_cast<EVENT_PROPERTY>(89)) == VKEP_EventProperty::ST_CURRENCY &&
                        first->GetColNum() == INT32_MIN && columns.StoredColumns().size() == 13;
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
