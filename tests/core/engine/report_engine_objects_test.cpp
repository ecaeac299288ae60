// The chart's objects: which it lists, in what order, and the rectangles around them.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/engine/graphic_event_flag.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// Fills a chart with events, annotations and images, then checks the pointer lists it hands out,
// the layer filters and bounding rectangles worked out from its objects, and how the title, footer
// and annotations are replaced, recognised and removed. Events must be added and ShowAll or
// ResetBrosList called before a list is read, since that call fills the chart's order. Objects are
// compared by address, so a list has to point at the chart's own objects, not at copies. Each test
// makes its own chart or arrays.
class ChartObjects : public testing_support::StartedLibrary {};

// Copying the pointers into a vector lets a single EXPECT_EQ check length, order and identity. An
// equal object at another address fails the comparison.
std::vector<CChartObject*> Listed(const ARRAY<CChartObject*>& objects) {
  std::vector<CChartObject*> listed;
  for (int32_t i = 0; i < objects.Length(); ++i) listed.push_back(objects[i]);
  return listed;
}

TEST_F(ChartObjects, EveryListEndsWithTheBackgroundAndAHiddenObjectIsNotMoveable) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.chart.ResetBrosList();
  ARRAY<CChartObject*> objects;
  fixture.chart.GetChartObjects(objects);
  ASSERT_GT(objects.Length(), 0);
  // Length() - 1 is a valid index only because the ASSERT_GT above ends the test on an empty list.
  EXPECT_EQ(objects[objects.Length() - 1], static_cast<CChartObject*>(&fixture.chart.Background()));

  fixture.chart.Legend().Show(false);
  // A fresh array is needed because GetMoveableObjects appends; the earlier array would bring
  // along whatever the full listing put in it.
  ARRAY<CChartObject*> moveable;
  fixture.chart.GetMoveableObjects(moveable);
  for (int32_t i = 0; i < moveable.Length(); ++i) {
    EXPECT_NE(moveable[i], static_cast<CChartObject*>(&fixture.chart.Legend()));
  }
}

TEST_F(ChartObjects, MoveableObjectsComeInLayerOrderAndOmitEveryHiddenOne) {
  ChartOverEvents fixture;
  fixture.Add(L"Shown", L"3/4/2020");
  fixture.Add(L"Hidden", L"3/5/2020");
  fixture.ShowAll();
  SampleChart& chart = fixture.chart;
  // Shown, hidden, shown: the hidden annotation and image land at index 1, between two that must
  // be listed, so the expected list names indices 0 and 2.
  for (bool shown : {true, false, true}) {
    CGAnnotation annotation;
    annotation.Show(shown);
    chart.AddAnnotation(annotation);
    CGImage image;
    image.Show(shown);
    chart.Images().Insert(image);
  }
  // Hidden after ShowAll, so the event has already entered the chart's order and only its
  // visibility can keep it out of the list.
  chart.Gev(1).Show(false);
  // Shown explicitly, so that the expected list does not rest on the default visibility of these
  // four.
  chart.GetTitle().Show(true);
  chart.GetFooter().Show(true);
  chart.Legend().Show(true);
  chart.Axis().Show(true);

  ARRAY<CChartObject*> objects;
  chart.GetMoveableObjects(objects);
  // Nine pointers: two annotations, title, footer, two images, legend, one event and the axis. The
  // background is not among them.
  EXPECT_EQ(Listed(objects), (std::vector<CChartObject*>{
                                 &chart.Annotations()[0], &chart.Annotations()[2], &chart.GetTitle(), &chart.GetFooter(),
                                 &chart.Images()[0], &chart.Images()[2], &chart.Legend(), &chart.Gev(0), &chart.Axis()}));

  chart.GetTitle().Show(false);
  chart.GetFooter().Show(false);
  chart.Legend().Show(false);
  chart.Axis().Show(false);
  chart.GetMoveableObjects(objects);  // appends
  // The first call left nine pointers. With title, footer, legend and axis hidden, the second adds
  // 9 - 4 = 5, at indices 9 to 13: two annotations, two images and, last, the event.
  EXPECT_EQ(objects.Length(), 9 + 5);
  EXPECT_EQ(objects[13], static_cast<CChartObject*>(&chart.Gev(0)));
}

TEST_F(ChartObjects, EachKindListsItsOwnObjectsOnlyTimeLinesTheSecondAxisAndOnlyFlagsConnectors) {
  for (KCX_REPORT_TYPES type : {KCX_TIMELINE, KCX_FLAGCHART}) {
    SCOPED_TRACE(type);
    ChartOverEvents fixture(type);
    fixture.Add(L"Filing", L"3/4/2020");
    fixture.Add(L"Hidden", L"3/5/2020");
    fixture.ShowAll();
    SampleChart& chart = fixture.chart;
    // The getter for one kind does not filter by visibility: this annotation is hidden and is
    // still expected in the list, unlike in GetMoveableObjects.
    CGAnnotation hidden;
    hidden.Show(false);
    chart.AddAnnotation(hidden);
    chart.Images().Insert(CGImage());

    ARRAY<CChartObject*> objects;
    // Each getter appends to the same array, so the order of these calls is the order of the
    // expected list.
    chart.GetEvents(objects);
    chart.GetAnnotations(objects);
    chart.GetImages(objects);
    chart.GetLegend(objects);
    chart.GetTitle(objects);
    chart.GetFooter(objects);
    chart.GetBackground(objects);
    chart.GetConnectors(objects);
    std::vector<CChartObject*> expected{&chart.Gev(0),       &chart.Gev(1),     &chart.Annotations()[0],
                                        &chart.Images()[0],  &chart.Legend(),   &chart.GetTitle(),
                                        &chart.GetFooter(),  &chart.Background()};
    // Only flags have connectors, listed in the chart's order.
    if (type == KCX_FLAGCHART) {
      // A dynamic_cast to a reference throws if the event is not a flag, so a wrong event type
      // fails here instead of giving a bad address.
      for (int index : {0, 1}) expected.push_back(&dynamic_cast<CGFlagEvent&>(chart.Gev(index)).GetConnector());
    }
    EXPECT_EQ(Listed(objects), expected);

    objects.Clear();
    chart.GetAxis(objects);
    expected = {&chart.Axis()};
    if (type == KCX_TIMELINE) expected.push_back(&chart.SecondAxis());
    EXPECT_EQ(Listed(objects), expected);
  }
}

TEST_F(ChartObjects, LayerFiltersKeepObjectsReachingTheLineAndNeverTheReference) {
  ChartOverEvents fixture;
  SampleChart& chart = fixture.chart;
  // Keeps the frame objects out of the results, so that the expected lists hold only annotations
  // and the second axis.
  chart.HideFrameObjects();
  const CTRect<double> rects[] = {
      {0, 1, 2, 2},  // above the line
      {0, 2, 2, 3},  // its bottom on the line
      {0, 3, 2, 4},  // its top on the line
      {0, 4, 2, 5},  // below the line
      {0, 2, 2, 4},  // across the line: the reference
  };
  for (const CTRect<double>& rect : rects) {
    CGAnnotation annotation;
    annotation = rect;
    chart.AddAnnotation(annotation);
  }
  // Lies from 0 to 0.5, wholly above the line at 3, so it may appear among the higher objects
  // only.
  chart.SecondAxis() = CTRect<double>(0, 0, 2, 0.5);
  // Taken after the last insertion, so that no later growth of the array can move the element it
  // refers to.
  CGAnnotation& reference = chart.Annotations()[4];

  ARRAY<CChartObject*> objects;
  objects.Insert(&chart.Background());  // replaced, not appended to
  // Tops at 1, 2 and 3 and the axis at 0 pass; the top at 4 does not. The reference, with its top
  // at 2, would pass too but is left out. The count is 4, not 5, because the background pointer
  // was dropped.
  EXPECT_EQ(chart.GetHigherObjects(3, reference, objects), 4);
  EXPECT_EQ(Listed(objects), (std::vector<CChartObject*>{&chart.Annotations()[0], &chart.Annotations()[1],
                                                         &chart.Annotations()[2], &chart.SecondAxis()}));
  // Edges on the line count for both: the second and third pass either filter.
  EXPECT_EQ(chart.GetLowerObjects(3, reference, objects), 3);
  EXPECT_EQ(Listed(objects), (std::vector<CChartObject*>{&chart.Annotations()[1], &chart.Annotations()[2],
                                                         &chart.Annotations()[3]}));
}

TEST_F(ChartObjects, BoundingRectanglesCountEveryObjectNotEmptyBothWays) {
  ChartOverEvents fixture;
  SampleChart& chart = fixture.chart;
  chart.HideFrameObjects();
  CGAnnotation box;
  box = CTRect<double>(1, 1, 2, 2);
  chart.AddAnnotation(box);
  CGAnnotation line;  // no height, yet it widens the result
  line = CTRect<double>(3, 5, 6, 5);
  chart.AddAnnotation(line);
  CGAnnotation point;  // empty both ways: passed over
  point = CTRect<double>(-4, -4, -4, -4);
  chart.AddAnnotation(point);

  // Box and line together give left 1, top 1, right max(2, 6) = 6 and bottom max(2, 5) = 5. Had
  // the point counted, left and top would be -4.
  EXPECT_EQ(chart.GetBoundingRect(nullptr, 0), CTRect<double>(1, 1, 6, 5));
  CChartObject* excluded[] = {&chart.Annotations()[1]};
  EXPECT_EQ(chart.GetBoundingRect(excluded, 1), CTRect<double>(1, 1, 2, 2));

  ARRAY<CChartObject*> all;
  chart.GetChartObjects(all);
  std::vector<CChartObject*> every = Listed(all);
  // With every object excluded nothing is left to enclose, and the result is the zero rectangle,
  // not an error. The event rectangle below is zero because no event was added.
  EXPECT_EQ(chart.GetBoundingRect(every.data(), static_cast<int>(every.size())), CTRect<double>(0, 0, 0, 0));
  EXPECT_EQ(chart.GetEventBoundingRect(), CTRect<double>(0, 0, 0, 0));
}

TEST_F(ChartObjects, TitleAndFooterAreReplacedByNewTextBoxes) {
  struct Case {
    const char* name;
    const wchar_t* text;
    bool show;
    bool visible;
  };
  const Case cases[] = {
      {"shown", L"Smith v. Jones", true, true},
      {"hidden on request", L"Smith v. Jones", false, false},
      {"empty text stays hidden", L"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleChart chart;
    // Gives the old title a position and a lock of 0, so the zero rectangle and the lock of 12
    // expected below prove that AddHeader put a new box in its place.
    chart.GetTitle() = CTRect<double>(1, 1, 3, 2);
    chart.GetTitle().EnableLock(0);
    chart.AddHeader(c.text, c.show);
    chart.AddFooter(c.text, c.show);
    for (CGAnnotation* box : {&chart.GetTitle(), &chart.GetFooter()}) {
      EXPECT_EQ(box->IsVisible(), c.visible);
      EXPECT_EQ(box->GetText().GetText(), c.text);
      EXPECT_EQ(box->GetLockingFlag(), 12);
      EXPECT_EQ(box->GetSizingFlag(), 15u);
      EXPECT_FALSE(box->CanRelativelyPos());
    }
    EXPECT_EQ(static_cast<CTRect<double>>(chart.GetTitle()), CTRect<double>(0, 0, 0, 0));
    // Asserted because the next line dereferences the pointer. The footer differs here: its node
    // has no type at all.
    ASSERT_NE(chart.GetTitle().GetNode().GetNodeType(), nullptr);
    EXPECT_EQ(*chart.GetTitle().GetNode().GetNodeType(), NODE_RECTANGLE);
    EXPECT_EQ(chart.GetFooter().GetNode().GetNodeType(), nullptr);
  }

  SampleChart chart;
  // Both boxes start placed and hidden, so clearing has to reset the rectangle and the visibility,
  // leaving an empty box that counts as visible.
  for (CGAnnotation* box : {&chart.GetTitle(), &chart.GetFooter()}) {
    *box = CTRect<double>(1, 1, 3, 2);
    box->Show(false);
  }
  chart.ClearHeaders();
  chart.ClearFooters();
  for (CGAnnotation* box : {&chart.GetTitle(), &chart.GetFooter()}) {
    EXPECT_EQ(static_cast<CTRect<double>>(*box), CTRect<double>(0, 0, 0, 0));
    EXPECT_TRUE(box->IsVisible());
  }
}

TEST_F(ChartObjects, TheTitleAndFooterAreKnownByIdentityNotContent) {
  SampleChart chart;
  chart.AddHeader(L"Title", true);
  // Same text at another address: a comparison by content would take it for the title. Both the
  // reference and the pointer overload are tried.
  const CGAnnotation copy = chart.GetTitle();
  EXPECT_TRUE(chart.IsTitle(chart.GetTitle()));
  EXPECT_TRUE(chart.IsTitle(&chart.GetTitle()));
  EXPECT_FALSE(chart.IsTitle(copy));
  EXPECT_FALSE(chart.IsTitle(&chart.GetFooter()));
  EXPECT_TRUE(chart.IsFooter(chart.GetFooter()));
  EXPECT_FALSE(chart.IsFooter(&copy));
}

TEST_F(ChartObjects, AnnotationsAreAddedAndRemovedByIndex) {
  SampleChart chart;
  const wchar_t* texts[] = {L"First", L"Second", L"Third"};
  for (long i = 0; i < 3; ++i) {
    CGAnnotation annotation;
    annotation.GetText().SetText(texts[i]);
    EXPECT_EQ(chart.AddAnnotation(annotation), i);
  }
  // Three annotations have indices 0 to 2, so 3 is one past the end. Both calls must be ignored
  // without touching the array.
  chart.RemoveAnnotation(3);
  chart.RemoveAnnotation(-1);
  ASSERT_EQ(chart.Annotations().Length(), 3);
  chart.RemoveAnnotation(0);
  ASSERT_EQ(chart.Annotations().Length(), 2);
  // Removal closes the gap, so an index that AddAnnotation returned earlier no longer fits the
  // later annotations.
  EXPECT_EQ(chart.Annotations()[0].GetText().GetText(), L"Second");
  EXPECT_EQ(chart.Annotations()[1].GetText().GetText(), L"Third");
}

TEST_F(ChartObjects, SortCallbacksOrderAnnotationsByTextWithoutCaseAndLongsByValue) {
  CGAnnotation annotations[3];
  const wchar_t* texts[] = {L"beta", L"Alpha", L"ALPHA"};
  ARRAY<CGAnnotation*> list;
  for (int i = 0; i < 3; ++i) {
    annotations[i].GetText().SetText(texts[i]);
    list.Insert(&annotations[i]);
  }
  list.SetCompareFunction(&CReportEngine::ComparePtrAnnotation);
  list.Sort();
  // Alpha and ALPHA tie without case and keep their insertion order. A comparison with case would
  // swap them, as L sorts before l.
  EXPECT_EQ(list[0], &annotations[1]);
  EXPECT_EQ(list[1], &annotations[2]);
  EXPECT_EQ(list[2], &annotations[0]);

  ARRAY<long> values;
  // The extremes catch a comparison done by subtraction: LONG_MIN - 2 does not fit in a long and
  // could come out with the wrong sign.
  for (long value : {2L, LONG_MIN, LONG_MAX, -1L, 0L}) values.Insert(value);
  values.SetCompareFunction(&CReportEngine::CompareLongs);
  values.Sort();
  const long sorted[] = {LONG_MIN, -1, 0, 2, LONG_MAX};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(values[i], sorted[i]);
}

}  // namespace
