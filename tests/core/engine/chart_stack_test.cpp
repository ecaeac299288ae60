// The chart stack's views: adding and removing them with the events' graphic sets, names, unique ids,
// grid columns and copies of a whole stack.
#include "core/engine/chart_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"
#include "core/foundations/local_clock.h"
#include "core/foundations/path_helpers.h"
#include "tests/core/engine/chart_stack_sample.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::StackWithSlides;

// Adds, removes, finds and copies the views of a chart stack and checks that everything tied to a
// view's position stays in step. Each event holds one graphic set per view in the same order, so
// adding or removing a view must change every event at the same index, and the views and their
// charts must report their new indexes. Slides refer to views and go with them. Unique ids come
// from the local clock, so the tests that compute an id fix the clock before they build the stack.
class ChartStackViews : public testing_support::StartedLibrary {};

// The report types of every event's graphic sets, in set order, one text per event.
std::vector<std::vector<KCX_REPORT_TYPES>> SetTypes(const EVENT_ARRAY& events) {
  // The outer index is the event and the inner one the set, which should equal the view index.
  // Comparing the whole result shows a set put in the wrong place as well as a missing one.
  std::vector<std::vector<KCX_REPORT_TYPES>> types;
  for (int32_t i = 0; i < events.Length(); ++i) {
    types.emplace_back();
    for (int k = 0; k < events[i].GetGraphicEventSetCount(); ++k)
      types.back().push_back(events[i].GetGraphicEventSet(k)->GetReportType());
  }
  return types;
}

TEST_F(ChartStackViews, AddInsertsAViewWithItsChartsAndGivesEveryEventAShownSetInItsPlace) {
  StackWithSlides fixture("", 2);
  CChartStack& stack = fixture.stack;
  CChartView* flags = stack.Add(KCX_FLAGCHART, -1);
  // The flag chart was appended as view 1, and this insertion pushes it to 2. The pointer returned
  // for it must still be the same view afterwards.
  CChartView* middle = stack.Add(KCX_TIMELINE, 1);
  ASSERT_NE(flags, nullptr);
  ASSERT_NE(middle, nullptr);
  ASSERT_EQ(stack.Length(), 3);
  EXPECT_EQ(&stack[1], middle);
  EXPECT_EQ(&stack[2], flags);
  for (int i = 0; i < stack.Length(); ++i) {
    SCOPED_TRACE(i);
    const CChartView& view = stack[i];
    // Index and back links are checked for all views after both insertions, since the second one
    // shifts a view that was already linked.
    EXPECT_EQ(view.GetIndex(), i);
    EXPECT_EQ(view.GetEventArray(), &fixture.events);
    ASSERT_NE(view.GetChron(), nullptr);
    EXPECT_EQ(view.GetChron()->GetChartView(), &view);
    ASSERT_NE(view.GetActiveChart(), nullptr);
    EXPECT_EQ(view.GetActiveChart()->GetChartView(), &view);
    EXPECT_EQ(view.GetActiveChart()->GetEventArray(), &fixture.events);
    EXPECT_EQ(view.GetChartType(), view.GetActive());
  }
  // A view makes only the chart of its own type, so callers must expect null from the other
  // getter.
  EXPECT_EQ(flags->GetBarChart(), nullptr);
  EXPECT_NE(flags->GetFlagChart(), nullptr);
  using Sets = std::vector<KCX_REPORT_TYPES>;
  // Both events existed before the two views did, so their sets were added later and at the view's
  // place: the new time line goes between the old one and the flag chart.
  EXPECT_EQ(SetTypes(fixture.events), (std::vector<Sets>(2, Sets{KCX_TIMELINE, KCX_TIMELINE, KCX_FLAGCHART})));
  for (int32_t e = 0; e < fixture.events.Length(); ++e)
    for (int view = 0; view < 3; ++view) EXPECT_EQ(fixture.events[e].GetUseable(view), 1u);
}

TEST_F(ChartStackViews, AddRefusesWhatCannotBeAChartAndChangesNothing) {
  for (const KCX_REPORT_TYPES type : {KCX_CHRONOLOGY, KCX_NO_REPORT}) {
    SCOPED_TRACE(type);
    StackWithSlides fixture("+", 2);
    // Taken before the refused calls, so that a set added to an event and left behind would show.
    const auto sets = SetTypes(fixture.events);
    EXPECT_EQ(fixture.stack.Add(type, -1), nullptr);
    // Position 0 is tried as well, because an insertion there would push the working chart from
    // its place.
    EXPECT_EQ(fixture.stack.Add(type, 0), nullptr);
    EXPECT_EQ(fixture.stack.Length(), 2);
    EXPECT_STREQ(fixture.stack[0].GetName(), L"Working");
    EXPECT_EQ(SetTypes(fixture.events), sets);
  }
  // A stack without an event array has no events to give sets to, and it refuses even a valid
  // chart type.
  CChartStack detached(nullptr);
  EXPECT_EQ(detached.Add(KCX_TIMELINE, -1), nullptr);
  EXPECT_EQ(detached.Length(), 0);
}

TEST_F(ChartStackViews, RemoveTakesTheViewItsSlidesAndItsSetsAndRenumbersTheRest) {
  StackWithSlides fixture("+++", 1);
  CChartStack& stack = fixture.stack;
  // View 1 now has two slides, at indexes 0 and 3, and both must go with it.
  stack.InsertSlide(&stack[1], -1);
  // This is the last of the four slides. Two remain after the removal, so index 3 then points past
  // the end and there is no current slide.
  stack.SetCurrentSlide(3);
  stack.Remove(1);
  ASSERT_EQ(stack.Length(), 3);
  EXPECT_EQ(fixture.SlideViews(), L"BC");
  EXPECT_EQ(stack[1].GetIndex(), 1);
  EXPECT_EQ(stack[2].GetIndex(), 2);
  // The chart is asked for its view index too, since it must follow the renumbering along with the
  // view.
  EXPECT_EQ(stack[1].GetActiveChart()->GetViewIndex(), 1);
  // What remains are the sets of the working chart, B and C; the set of the removed time line A
  // came second.
  EXPECT_EQ(SetTypes(fixture.events)[0], (std::vector<KCX_REPORT_TYPES>{KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE}));
  EXPECT_EQ(stack.GetCurrSlide(), nullptr) << "the current index stays 3";

  // With three views left, 3 is one past the end; such indexes are ignored.
  for (const int outside : {-1, 3}) stack.Remove(outside);
  EXPECT_EQ(stack.Length(), 3);
}

TEST_F(ChartStackViews, ANewViewOrSlideStartsFromItsDefaultsWhateverWasRemovedBefore) {
  StackWithSlides fixture("+", 1);
  CChartStack& stack = fixture.stack;
  // The slide belongs to view 1, so this reference is no longer valid after Remove(1) below.
  CChartSlide& old = *stack.GetSlide(0);
  old.m_nHighlight = CChartSlide::kFade;
  old.m_nJustify = CChartSlide::kNoJustify;
  old.m_bFitHeight = true;
  old.m_bInfoPopups = false;
  old.m_nStepOrder = CChartSlide::kByCategory;
  old.m_InfoPopupColumns.Clear();
  stack[1].SetDirty(true);
  stack.Remove(1);

  // The removed view was a time line and this one is a flag chart, so a bar chart found here could
  // only be left over from the old view.
  CChartView* view = stack.Add(KCX_FLAGCHART, -1);
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view->GetName(), L"");
  EXPECT_FALSE(view->IsDirty());
  EXPECT_EQ(view->GetBarChart(), nullptr);
  CChartSlide* slide = stack.InsertSlide(view, -1);
  ASSERT_NE(slide, nullptr);
  // A newly made slide supplies the expected values, so the test keeps working when a default
  // changes.
  const CChartSlide fresh;
  EXPECT_TRUE(slide->m_bInPresentation);
  EXPECT_EQ(slide->m_nHighlight, fresh.m_nHighlight);
  EXPECT_EQ(slide->m_nJustify, fresh.m_nJustify);
  EXPECT_EQ(slide->m_bFitHeight, fresh.m_bFitHeight);
  EXPECT_EQ(slide->m_bInfoPopups, fresh.m_bInfoPopups);
  EXPECT_EQ(slide->m_nStepOrder, fresh.m_nStepOrder);
  EXPECT_FALSE(slide->m_InfoPopupColumns != fresh.m_InfoPopupColumns);
}

TEST_F(ChartStackViews, NamesAreFoundWithoutRegardToCaseAndTheWorkingChartIsNeverRemovedByName) {
  StackWithSlides fixture("++", 0);
  CChartStack& stack = fixture.stack;
  stack[1].SetName(L"Smith v. Jones");
  // This name differs from the working chart's only in case. IndexOf searches from view 0 and
  // finds the working chart, while Remove by name passes over it.
  stack[2].SetName(L"working");
  // The whole name has to match, so "Smith" finds nothing, and neither does a null name.
  const struct {
    const wchar_t* name;
    long index;
  } cases[] = {{L"SMITH V. JONES", 1}, {L"smith v. jones", 1}, {L"Working", 0}, {L"Smith", -1}, {nullptr, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(stack.IndexOf(c.name), c.index);
    EXPECT_EQ(stack.Find(c.name), c.index < 0 ? nullptr : &stack[static_cast<int>(c.index)]);
  }
  EXPECT_EQ(stack.Find(stack[2].GetUniqueId()), &stack[2]);
  EXPECT_EQ(stack.Find(-1L), nullptr);
  EXPECT_EQ(stack.IndexOf(static_cast<const CChartView*>(nullptr)), -1);

  stack.Remove(L"WORKING");  // view 2, the first match from view 1 on
  ASSERT_EQ(stack.Length(), 2);
  EXPECT_STREQ(stack[0].GetName(), L"Working");
  // Finding no other view of that name is not an error; the call just leaves the stack alone.
  stack.Remove(L"working");  // only the working chart is left of that name
  EXPECT_EQ(stack.Length(), 2);
  // An unknown name adds no slide, while a known one in other case is found as in IndexOf.
  EXPECT_EQ(stack.InsertSlide(L"nobody", -1), nullptr);
  EXPECT_EQ(stack.InsertSlide(L"smith V. JONES", 0)->GetChartView(), &stack[1]);
}

TEST_F(ChartStackViews, IdsMadeInTheSameMillisecondFollowOneAnother) {
  // The numbers are joined without padding. 2024, 6, 6, 15, 9, 30, 0, 0 becomes 2024661593000,
  // where the second 6 stands for Saturday.
  const struct {
    LocalDateTime moment;
    const wchar_t* text;  // year, month, day of week, day, hour, minute, second, millisecond
  } cases[] = {
      {{2024, 6, 15, 9, 30, 0, 0}, L"2024661593000"},
      {{2026, 12, 16, 23, 59, 59, 999}, L"202612316235959999"},
      {{2000, 1, 1, 0, 0, 0, 7}, L"20001610007"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    // The checksum is unsigned and the id a signed 32-bit number, so an expected id may be
    // negative.
    const long first = static_cast<int32_t>(TextCrc32(c.text, std::wcslen(c.text)));
    // The clock has to stand still before the fixture is built, because the views take their ids
    // as they are added.
    const ScopedLocalClock clock(c.moment);
    StackWithSlides fixture("++", 0);
    CChartStack& stack = fixture.stack;
    // The sum is narrowed again so that it stays comparable where long is wider than 32 bits.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stack[i].GetUniqueId(), static_cast<int32_t>(first + i)) << i;
    // A removed view's id is free again; the others stay taken.
    stack.Remove(1);
    EXPECT_EQ(stack.Add(KCX_TIMELINE, -1)->GetUniqueId(), static_cast<int32_t>(first + 1));
    // The ids first to first + 2 are all in use again by now, so the search goes on to first + 3.
    EXPECT_EQ(stack.Add(KCX_TIMELINE, -1)->GetUniqueId(), static_cast<int32_t>(first + 3));
  }
}

TEST_F(ChartStackViews, SetChartIdsKeepsTheSavedChartsIdsAndGivesNewOnesWhereNoneIsSet) {
  const ScopedLocalClock clock({2024, 6, 15, 9, 30, 0, 0});
  // The first id tried at the fixed moment; 13 is the length of the text.
  const long made = static_cast<int32_t>(TextCrc32(L"2024661593000", 13));
  StackWithSlides fixture("+++", 0);
  CChartStack& stack = fixture.stack;
  const long ids[] = {made + 1, made, made, -1};  // view 0's id does not count as taken
  for (int i = 0; i < 4; ++i) stack[i].SetUniqueId(ids[i]);
  stack.SetChartIds();
  // Views 1 and 2 keep their ids although they are equal. View 3 has none: made is in use, so it
  // gets made + 1, even though view 0 has that id.
  const long expected[] = {made + 1, made, made, made + 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stack[i].GetUniqueId(), expected[i]) << i;
  // By now made and made + 1 both belong to saved charts, so the next free id is made + 2.
  EXPECT_EQ(stack.Add(KCX_TIMELINE, -1)->GetUniqueId(), made + 2);
}

TEST_F(ChartStackViews, ColumnsOfTheGridReachEverySlideOnceAndEveryChronology) {
  StackWithSlides fixture("++", 0);
  CChartStack& stack = fixture.stack;
  const auto custom = static_cast<EVENT_PROPERTY>(EP_CUSTOM + 2);
  // Slide 1 already lists the column as shown. Adding it again must neither list it twice nor
  // reset that flag, while slide 0 gets it unshown.
  stack.GetSlide(1)->m_InfoPopupColumns.AddColumn(custom, true);
  // The second round shows that repeating the call adds nothing.
  for (int twice = 0; twice < 2; ++twice) stack.ColumnAdded(custom);
  const CInfoPopupColumnsCollection defaults;
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const CInfoPopupColumnsCollection& columns = stack.GetSlide(s)->m_InfoPopupColumns;
    ASSERT_EQ(columns.GetCount(), defaults.GetCount() + 1);
    // A new column goes behind the default ones, so it sits at the index equal to their count.
    EXPECT_EQ(columns.GetAt(defaults.GetCount()).GetProperty(), custom);
    EXPECT_EQ(columns.GetAt(defaults.GetCount()).IsShown(), s == 1) << "a listed column keeps its flag";
  }
  // The loop covers three chronologies for two slides, because the working chart has a chronology
  // but no slide.
  for (int v = 0; v < 3; ++v) {
    const std::vector<EVENT_PROPERTY>& shown = stack[v].GetChron()->ColumnsToShow();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), custom), 1) << v;
  }
  // One removal is enough after two additions, and the slides are then equal to the defaults
  // again.
  stack.ColumnRemoved(custom);
  for (int s = 0; s < 2; ++s) EXPECT_FALSE(stack.GetSlide(s)->m_InfoPopupColumns != defaults) << s;
  for (int v = 0; v < 3; ++v) {
    const std::vector<EVENT_PROPERTY>& shown = stack[v].GetChron()->ColumnsToShow();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), custom), 0) << v;
  }
}

TEST_F(ChartStackViews, CopyingAThreeViewStackGivesNewIdsAndSlidesForTheSavedChartsWithTheSourcesSettings) {
  StackWithSlides source("+-", 3);
  CChartStack& from = source.stack;
  CChartSlide& first = *from.GetSlide(0);
  first.m_nHighlight = CChartSlide::kFade;
  first.m_bFitHeight = true;
  CChartSlide& second = *from.GetSlide(1);
  second.m_nJustify = CChartSlide::kCenterPageStep;
  second.m_bInfoPopups = false;
  second.m_nStepOrder = CChartSlide::kByCategory;
  source.events[2].SetUseable(2, 0);
  // The settings are kept by value, so they do not depend on what the move does to the slides
  // behind the two references.
  const CChartSlide firstSettings = first, secondSettings = second;
  // After the move slide 0 shows B and slide 1 shows A. The copy takes settings by slide position,
  // so its slide for A carries what was set on B's slide, and the other way round.
  from.MoveSlide(1, 0);  // slide 0 now shows view 2: the copy still gives slide i - 1 to view i

  // A moment of its own for the copy, set before the copy is made, since that is when the new ids
  // are created.
  const ScopedLocalClock later({2031, 3, 4, 5, 6, 7, 8});
  EVENT_ARRAY copied(source.events);
  CChartStack& to = *copied.m_ChartStack;
  const struct {
    const wchar_t* name;
    KCX_REPORT_TYPES type;
    const CChartSlide* settings;  // of the copy's slide for this view
  } views[] = {{L"Working", KCX_TIMELINE, nullptr}, {L"A", KCX_TIMELINE, &secondSettings}, {L"B", KCX_FLAGCHART, &firstSettings}};
  ASSERT_EQ(to.Length(), 3);
  ASSERT_EQ(to.GetSlideCount(false), 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CChartView& view = to[i];
    EXPECT_STREQ(view.GetName(), views[i].name);
    EXPECT_EQ(view.GetChartType(), views[i].type);
    EXPECT_NE(view.GetUniqueId(), from[i].GetUniqueId());
    EXPECT_EQ(view.GetEventArray(), &copied);
    EXPECT_EQ(view.GetActiveChart()->GetChartView(), &view);
    // The working chart has no slide, so only its view is checked.
    if (!views[i].settings) continue;
    const CChartSlide& slide = *to.GetSlide(i - 1);
    EXPECT_EQ(slide.GetChartView(), &view);
    EXPECT_EQ(slide.m_bInPresentation, views[i].settings->m_bInPresentation);
    EXPECT_EQ(slide.m_nHighlight, views[i].settings->m_nHighlight);
    EXPECT_EQ(slide.m_nJustify, views[i].settings->m_nJustify);
    EXPECT_EQ(slide.m_bFitHeight, views[i].settings->m_bFitHeight);
    EXPECT_EQ(slide.m_bInfoPopups, views[i].settings->m_bInfoPopups);
    EXPECT_EQ(slide.m_nStepOrder, views[i].settings->m_nStepOrder);
  }
  for (int32_t e = 0; e < copied.Length(); ++e) {
    ASSERT_EQ(copied[e].GetGraphicEventSetCount(), 3);
    // Useable flags are copied for each event and view; only the third event was hidden, and only
    // in view 2.
    for (int v = 0; v < 3; ++v) EXPECT_EQ(copied[e].GetUseable(v), e == 2 && v == 2 ? 0u : 1u) << e << v;
  }
}

TEST_F(ChartStackViews, DirtyFlagsReachEveryViewAndItsCharts) {
  StackWithSlides fixture("+", 1);
  CChartStack& stack = fixture.stack;
  // Both directions are tested, since clearing has to reach the same titles as setting. The
  // chronology's title is checked apart from the active chart's.
  stack.setAllChartsDirty(true);
  for (int v = 0; v < 2; ++v) {
    EXPECT_TRUE(stack[v].IsDirty()) << v;
    EXPECT_TRUE(stack[v].GetChron()->GetTitle().IsDirty()) << v;
    EXPECT_TRUE(stack[v].GetActiveChart()->GetTitle().IsDirty()) << v;
  }
  stack.setAllChartsDirty(false);
  for (int v = 0; v < 2; ++v) {
    EXPECT_FALSE(stack[v].IsDirty()) << v;
    EXPECT_FALSE(stack[v].GetChron()->GetTitle().IsDirty()) << v;
    EXPECT_FALSE(stack[v].GetActiveChart()->GetTitle().IsDirty()) << v;
  }
}

}  // namespace
