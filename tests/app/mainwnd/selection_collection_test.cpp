// The selection of chart objects: its sorted kind arrays, toggling, dispatch by type code, and the handle
// groups and lists it hands out in address order.
#include "app/mainwnd/selection_collection.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/time_line_event.h"
#include "tests/support/started_library.h"
#include "tests/support/test_chart_object.h"

namespace {

using testing_support::StartedLibrary;

// Drives a selection that files chart objects into one array per kind and reads it back as counts,
// handle groups, rectangles and a flat object list. Objects go in through the typed Select calls
// or through SelectObject, which picks the array. Within an array the order is by address, and
// across arrays it is a fixed kind order, so the tests take objects from std::array, where index
// order is address order, and often select them out of order. The library must be started first,
// which the base fixture sees to.
class SelectionCollection : public StartedLibrary {};

// Copies the array into a vector so that a whole sequence, order included, is compared in one
// expectation.
template <class T>
std::vector<T*> Contents(const ARRAY<T*>& array) {
  std::vector<T*> out;
  for (int32_t i = 0; i < array.Length(); ++i) out.push_back(array[i]);
  return out;
}

TEST_F(SelectionCollection, SelectingKeepsOneEntryPerObjectInAddressOrder) {
  // Three pictures side by side in memory: index order is address order.
  std::array<CGImage, 3> pictures;
  // One call on a collection shared by all the steps: each step starts from what the one before
  // left, so reordering or inserting a step changes the later expectations.
  struct Step {
    int picture;
    bool toggle;
    int32_t result;
    std::vector<int> after;  // the pictures held, by index
  };
  const std::vector<Step> steps = {
      {2, false, 0, {2}},        // the first goes to position 0
      {0, false, 0, {0, 2}},     // a lower address goes in front
      {1, false, 1, {0, 1, 2}},  // and one between in the middle
      {1, false, 1, {0, 1, 2}},  // again without toggling: kept once, its position answered
      {2, false, 2, {0, 1, 2}},
      {0, true, 0, {1, 2}},      // toggling removes and answers 0
      {2, true, 0, {1}},
      {2, true, 1, {1, 2}},      // toggling an absent one selects it
  };
  CSelectionCollection selection;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // The answer is the object's position, except that a removal answers 0 wherever the object
    // stood. With {1, 2} held, toggling picture 2 takes it from position 1 and still answers 0;
    // toggling it again puts it back and answers 1.
    EXPECT_EQ(selection.SelectPicture(&pictures[size_t(step.picture)], step.toggle), step.result) << "step " << i;
    std::vector<CGImage*> expected;
    for (int index : step.after) expected.push_back(&pictures[size_t(index)]);
    EXPECT_EQ(Contents(selection.m_Pictures), expected) << "step " << i;
    EXPECT_EQ(selection.GetCount(), int32_t(expected.size())) << "step " << i;
  }
}

TEST_F(SelectionCollection, SelectObjectDispatchesByTypeCodeThroughTheClassHierarchy) {
  CGFlagEvent flag;
  CGEVENT bar;
  CGAnnotation annotation;
  CGImage picture;
  CDeviceAxis axis;
  CGLegend legend;
  testing_support::TestChartObject connector(nullptr, CO_CONNECTOR);
  testing_support::TestChartObject background(nullptr, CO_BACKGROUND);
  CSelectionCollection selection;
  // Annotations and axes have their chart-object part at an offset; the arrays must hold the objects.
  const std::vector<CChartObject*> objects = {&legend, &axis, &picture, &annotation, &bar, &flag};
  // Positions count within one kind's array, so six objects of six kinds all land at 0. They go in
  // against the kind order, which the list read back further down must restore.
  for (CChartObject* object : objects) EXPECT_EQ(selection.SelectObject(object, false), 0);
  EXPECT_EQ(Contents(selection.m_FlagEvents), std::vector<CGFlagEvent*>{&flag});
  EXPECT_EQ(Contents(selection.m_BarEvents), std::vector<CGEVENT*>{&bar});
  EXPECT_EQ(Contents(selection.m_Annotations), std::vector<CGAnnotation*>{&annotation});
  EXPECT_EQ(Contents(selection.m_Pictures), std::vector<CGImage*>{&picture});
  EXPECT_EQ(Contents(selection.m_Axes), std::vector<CDeviceAxis*>{&axis});
  EXPECT_EQ(Contents(selection.m_Legends), std::vector<CGLegend*>{&legend});
  // A connector, a background and null have no array to go to: the answer is -1 whether toggling
  // or not, and the count stays at 6.
  EXPECT_EQ(selection.SelectObject(&connector, false), -1);
  EXPECT_EQ(selection.SelectObject(&background, true), -1);
  EXPECT_EQ(selection.SelectObject(nullptr, false), -1);
  EXPECT_EQ(selection.GetCount(), 6);

  ARRAY<CChartObject*> all;
  selection.GetAllObjects(all);
  ASSERT_EQ(all.Length(), 6);
  const std::vector<CChartObject*> kindOrder = {&flag, &bar, &annotation, &picture, &axis, &legend};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(all[i], kindOrder[size_t(i)]) << i;

  // Clearing one kind leaves the others alone: of six objects five remain after the one picture
  // goes.
  selection.ClearPictures();
  EXPECT_EQ(selection.GetCount(), 5);
  selection.ClearAnnotations();
  selection.Clear();
  EXPECT_EQ(selection.GetCount(), 0);
  selection.Clear();  // emptying an empty collection is harmless
  EXPECT_EQ(selection.GetCount(), 0);
}

TEST_F(SelectionCollection, FindAndRemoveAtStayWithinTheArray) {
  std::array<CGLegend, 3> legends;
  CSelectionCollection selection;
  // The legends are selected in address order, so legend i sits at position i and the table below
  // can use one number for both.
  for (CGLegend& legend : legends) selection.SelectLegend(&legend, false);
  struct Case {
    int legend;
    int32_t first, count, found;
  };
  // A count of -1 searches to the end of the array. A count of 2 from 0 covers positions 0 and 1,
  // so legend 2 is missed. The last row's starts and counts, a first of 3 (the length), a count of
  // 0 and a first of -1, all find nothing.
  const std::vector<Case> cases = {
      {1, 0, -1, 1}, {2, 1, -1, 2}, {0, 1, -1, -1},  // before the range
      {2, 0, 2, -1},                                 // after it
      {1, 3, -1, -1}, {1, 0, 0, -1}, {1, -1, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CSelectionCollection::Find(selection.m_Legends, &legends[size_t(c.legend)], c.first, c.count), c.found)
        << c.legend << " from " << c.first << " count " << c.count;
  ARRAY<CGLegend*> unordered;  // no comparison: nothing is found
  unordered.Insert(&legends[0]);
  EXPECT_EQ(CSelectionCollection::Find(unordered, &legends[0], 0, -1), -1);

  // With three entries the valid positions are 0 to 2; 3 and -1 are ignored and nothing is
  // removed.
  CSelectionCollection::RemoveAt(selection.m_Legends, 3);
  CSelectionCollection::RemoveAt(selection.m_Legends, -1);
  EXPECT_EQ(selection.m_Legends.Length(), 3);
  CSelectionCollection::RemoveAt(selection.m_Legends, 0);
  EXPECT_EQ(Contents(selection.m_Legends), (std::vector<CGLegend*>{&legends[1], &legends[2]}));
}

TEST_F(SelectionCollection, HandleGroupsCarryKindOwnerAndRectanglesInTheirOrder) {
  std::array<CGFlagEvent, 2> flags;
  std::array<CGEVENT, 2> bars;
  CGAnnotation annotation;
  CGImage picture;
  CDeviceAxis axis;
  CGLegend legend;
  CSelectionCollection selection;
  // Selected against address order and kind order alike.
  selection.SelectLegend(&legend, false);
  selection.SelectBarEvent(&bars[1], false);
  selection.SelectAxis(&axis, false);
  selection.SelectFlagEvent(&flags[1], false);
  selection.SelectPicture(&picture, false);
  selection.SelectBarEvent(&bars[0], false);
  selection.SelectAnnotation(&annotation, false);
  selection.SelectFlagEvent(&flags[0], false);

  // The five rectangles of a flag event in handle order. The document list must stay last, because
  // the nudge list below drops it by cutting off the final element.
  auto flagRects = [](CGFlagEvent& f) {
    return std::vector<BINDING_OBJ*>{&f.Head().m_Node, &f.Head().m_Text, &f.Body().m_Node, &f.Body().m_Text,
                                     &f.GetDocList()};
  };
  auto barRects = [](CGEVENT& e) {
    return std::vector<BINDING_OBJ*>{&e.GetNode(), &e.GetText(), &e.GetDocList(), &e.GetIcon()};
  };
  struct Expected {
    int32_t kind;
    const void* owner;
    std::vector<BINDING_OBJ*> rects;
  };
  // Kinds come in their fixed order and, within a kind, lower addresses first. A picture's owner
  // is its node while its rectangle is the picture itself, so the two pointers differ.
  const std::vector<Expected> expected = {
      {RG_FLAG_EVENT, &flags[0], flagRects(flags[0])},
      {RG_FLAG_EVENT, &flags[1], flagRects(flags[1])},
      {RG_BAR_EVENT, &bars[0], barRects(bars[0])},
      {RG_BAR_EVENT, &bars[1], barRects(bars[1])},
      {RG_ANNOTATION, &annotation, {&annotation}},
      {RG_PICTURE, &picture.GetNode(), {&picture}},
      {RG_AXIS, &axis, {&axis}},
      {RG_LEGEND, &legend, {&legend}},
  };
  ARRAY<RectGroup> groups;
  groups.Insert(RectGroup());  // whatever the list held before is dropped
  ASSERT_EQ(selection.BuildHandleGroups(groups), int32_t(expected.size()));
  ASSERT_EQ(groups.Length(), int32_t(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    const RectGroup& group = groups[int32_t(i)];
    EXPECT_EQ(group.GetKind(), expected[i].kind) << i;
    // Stays null for a kind the switch does not know, which then fails the comparison, as no
    // expected owner is null.
    const void* owner = nullptr;
    switch (group.GetKind()) {
      case RG_FLAG_EVENT: owner = group.GetFlagEvent(); break;
      case RG_BAR_EVENT: owner = group.GetBarEvent(); break;
      case RG_ANNOTATION: owner = group.GetAnnotation(); break;
      case RG_PICTURE: owner = group.GetPictureNode(); break;
      case RG_AXIS: owner = group.GetAxis(); break;
      case RG_LEGEND: owner = group.GetLegend(); break;
      default: break;
    }
    EXPECT_EQ(owner, expected[i].owner) << i;
    EXPECT_EQ(group.GetBarEvent() != nullptr, expected[i].kind == RG_BAR_EVENT) << "typed getters answer one kind";
    EXPECT_EQ(Contents(group.m_Objects), expected[i].rects) << i;
  }

  // The nudge list: cells without the icon row, node and caption, then one rectangle per other object.
  std::vector<BINDING_OBJ*> nudged;
  for (CGFlagEvent& f : flags) {
    std::vector<BINDING_OBJ*> cells = flagRects(f);
    nudged.insert(nudged.end(), cells.begin(), cells.end() - 1);
  }
  // Of a bar's four rectangles, the document list and the icon are left out here.
  for (CGEVENT& e : bars) nudged.insert(nudged.end(), {&e.GetNode(), &e.GetText()});
  nudged.insert(nudged.end(), {&annotation, &picture, &axis, &legend});
  ARRAY<BINDING_OBJ*> rects;
  rects.Insert(nullptr);
  // Two flags give 4 rectangles each, two bars 2 each, and the other four objects one each: 8 + 4
  // + 4 = 16. The null put in beforehand must not be among them.
  EXPECT_EQ(selection.GetAllRects(rects), int32_t(nudged.size()));
  EXPECT_EQ(Contents(rects), nudged);

  ARRAY<CChartObject*> objects;
  selection.GetAllObjects(objects);
  const std::vector<CChartObject*> all = {&flags[0], &flags[1], &bars[0], &bars[1], &annotation, &picture, &axis, &legend};
  EXPECT_EQ(Contents(objects), all);
}

TEST_F(SelectionCollection, AnEmptyCollectionBuildsNothing) {
  CSelectionCollection selection;
  ARRAY<RectGroup> groups;
  ARRAY<BINDING_OBJ*> rects;
  EXPECT_EQ(selection.BuildHandleGroups(groups), 0);
  EXPECT_EQ(selection.GetAllRects(rects), 0);
  EXPECT_EQ(selection.GetCount(), 0);
}

}  // namespace
