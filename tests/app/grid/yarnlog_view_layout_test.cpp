// The event entry view's column layout over client sizes: fixed columns at the narrowest title's width,
// sizable ones by their width shares, the total width found once and then scaled.
#include <cmath>
#include <functional>
#include <string>

#include "app/grid/columns_collection.h"
#include "tests/app/grid/yarnlog_view_fixture.h"

namespace grid_test {
namespace {

constexpr int kHeight = 300;

class ColumnLayout : public EntryViewTest {
 protected:
  void SetUp() override {
    EntryViewTest::SetUp();
    Add(L"A");
    MakeView(CSize(600, kHeight));
  }
  ColumnsCollection& Columns() { return m_doc->m_columns; }
  int Count() { return static_cast<int>(Columns().VisibleColumns().size()); }
  // The view sized as the main window sizes it.
  void Resize(int width, int height = kHeight) {
    m_entry->MoveWindow(10, 10, width, height, TRUE);
    mfctest::Pump(20);
  }
  // The narrowest width: what a column that is not sizable always gets.
  int Least() { return Grid().GetColWidth(Columns().PositionOfVisibleColumn(KcxTypes::EP_IS_VISIBLE)); }
  int Fixed() {
    int fixed = 0;
    for (const auto& column : Columns().VisibleColumns()) fixed += column->Sizable() ? 0 : 1;
    return fixed;
  }
  // What the first layout of the width leaves the sizable columns.
  double Available(int width) { return width - Count() - 1 - Fixed() * Least(); }
  int WidthOf(KcxTypes::EVENT_PROPERTY id) { return Grid().GetColWidth(Columns().PositionOfVisibleColumn(id)); }
};

TEST_F(ColumnLayout, FixedColumnsTakeTheNarrowestTitlesWidthAndTheSideHeadingNone) {
  const int least = Least();
  EXPECT_GT(least, 10);
  for (KcxTypes::EVENT_PROPERTY id : {KcxTypes::EP_IS_VISIBLE, KcxTypes::EP_ATTACHMENT, KcxTypes::EP_RECURRING}) {
    EXPECT_FALSE(Columns().GetColumnByID(id)->Sizable());
    EXPECT_EQ(WidthOf(id), least) << id;
  }
  EXPECT_EQ(Grid().GetColWidth(-1), 0);
  for (const auto& column : Columns().VisibleColumns()) {
    EXPECT_GE(WidthOf(column->GetColumnID()), least) << column->GetColumnID();
    EXPECT_EQ(column->Width(), WidthOf(column->GetColumnID())) << "the column keeps the width it is shown at";
  }
}

// Each step sizes the view (after forgetting the layout when asked); the total width then follows.
struct LayoutStep {
  int width;
  bool forget;
  std::function<double(double before, double available)> total;
};

struct LayoutCase {
  const char* name;
  std::vector<LayoutStep> steps;
};

class ColumnLayoutSteps : public ColumnLayout, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ColumnLayoutSteps, TheTotalWidthIsFoundOnceAndThenScaledByTheWidth) {
  for (const LayoutStep& step : GetParam().steps) {
    const double before = Columns().GetTotalWidth();
    if (step.forget) m_entry->ResetSavedGridPosition();
    Resize(step.width);
    EXPECT_NEAR(Columns().GetTotalWidth(), step.total(before, Available(step.width)), 1e-6) << step.width;
  }
}

auto kFound = [](double, double available) { return available; };
auto kSame = [](double before, double) { return before; };
auto kScaledFrom800To1000 = [](double before, double) { return before * 1.25; };

INSTANTIATE_TEST_SUITE_P(
    Sizes, ColumnLayoutSteps,
    testing::Values(
        LayoutCase{"FirstLayoutAfterForgetting", {{700, true, kFound}}},
        LayoutCase{"SameRectangleAgainChangesNothing", {{800, true, kFound}, {800, false, kSame}}},
        LayoutCase{"WiderScalesWithoutMeasuring",
                   {{800, true, kFound}, {1000, false, kScaledFrom800To1000}}},
        LayoutCase{"ForgettingMeasuresAgain",
                   {{800, true, kFound}, {1000, false, kScaledFrom800To1000}, {900, true, kFound}}},
        LayoutCase{"NarrowerThanTheColumnsChangesNothing", {{800, true, kFound}, {5, false, kSame}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(ColumnLayout, SizableColumnsShareTheWidthSmallerShareFirstAndGetAtLeastTheNarrowestWidth) {
  // Two sizable columns of shares 0.25 and 0.75 and a width that leaves them 400 pixels.
  for (const auto& column : Columns().VisibleColumns()) column->SetSizable(false);
  auto name = Columns().GetColumnByID(KcxTypes::EP_NAME), notes = Columns().GetColumnByID(KcxTypes::EP_NOTES);
  name->SetSizable(true);
  notes->SetSizable(true);
  name->SetWidthPercentage(0.75f);
  notes->SetWidthPercentage(0.25f);
  m_entry->ResetSavedGridPosition();
  Resize(600);
  const int width = static_cast<int>(std::lround(400 + Count() + 1 + Fixed() * Least()));
  Resize(width);
  m_entry->LayOutAgain();
  EXPECT_EQ(WidthOf(KcxTypes::EP_NOTES), 100);
  EXPECT_EQ(WidthOf(KcxTypes::EP_NAME), 300);

  // A share too small for the narrowest width still gets it.
  notes->SetWidthPercentage(0.0001f);
  name->SetWidthPercentage(0.9999f);
  m_entry->LayOutAgain();
  EXPECT_EQ(WidthOf(KcxTypes::EP_NOTES), Least());
  EXPECT_EQ(WidthOf(KcxTypes::EP_NAME), 400 - Least());
}

}  // namespace
}  // namespace grid_test
