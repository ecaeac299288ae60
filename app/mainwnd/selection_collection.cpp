// Selecting chart objects into their kind arrays and handing them out as handle groups and lists.
#include "app/mainwnd/selection_collection.h"

#include <functional>

#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/time_line_event.h"

namespace {

// Orders by address; std::less gives a total order even over unrelated objects.
template <class T>
int CompareAddress(T* const* const* a, T* const* const* b) {
  // Two dereferences reach the stored object pointer. Equal addresses give 0, which is what makes
  // a search find the very same object.
  if (std::less<T*>()(**b, **a)) return 1;
  if (std::less<T*>()(**a, **b)) return -1;
  return 0;
}

template <class T>
void SortByAddress(ARRAY<T*>& array) {
  array.SetCompareFunction(&CompareAddress<T>);
}

// Visits the elements in stored order, which for the selection arrays is address order and not the
// order of selecting.
template <class T, class Add>
void EachOf(const ARRAY<T*>& array, Add add) {
  for (int32_t i = 0; i < array.Length(); ++i) add(array[i]);
}

}  // namespace

// The comparisons go in before any object does, because Select needs them: Find answers -1 on an
// array without one, and every object would then look absent.
CSelectionCollection::CSelectionCollection() {
  SortByAddress(m_FlagEvents);
  SortByAddress(m_BarEvents);
  SortByAddress(m_Annotations);
  SortByAddress(m_Pictures);
  SortByAddress(m_Axes);
  SortByAddress(m_Legends);
}

// With addresses 10 and 30 stored, selecting 20 inserts it and answers 1; selecting it again
// answers 1 without toggle, and with toggle removes it and answers 0. A 0 is therefore ambiguous:
// it also stands for an object stored at the first position, so a caller that must tell the two
// apart has to look in the array.
template <class T>
int32_t CSelectionCollection::Select(ARRAY<T*>& array, T* object, bool toggle) {
  const int32_t found = Find(array, object, 0, -1);
  if (found < 0) return array.InsertInPlace(object);
  if (!toggle) return found;
  RemoveAt(array, found);
  return 0;
}

int32_t CSelectionCollection::SelectFlagEvent(CGFlagEvent* event, bool toggle) {
  return Select(m_FlagEvents, event, toggle);
}
int32_t CSelectionCollection::SelectBarEvent(CGEVENT* event, bool toggle) { return Select(m_BarEvents, event, toggle); }
int32_t CSelectionCollection::SelectAnnotation(CGAnnotation* annotation, bool toggle) {
  return Select(m_Annotations, annotation, toggle);
}
int32_t CSelectionCollection::SelectPicture(CGImage* picture, bool toggle) {
  return Select(m_Pictures, picture, toggle);
}
int32_t CSelectionCollection::SelectAxis(CDeviceAxis* axis, bool toggle) { return Select(m_Axes, axis, toggle); }
int32_t CSelectionCollection::SelectLegend(CGLegend* legend, bool toggle) { return Select(m_Legends, legend, toggle); }

// The casts give the same typed pointer that a direct call to the kind's own method would take, so
// an object selected by both routes is one entry. A -1 can mean a null object, an unknown type
// code or an array that could not grow.
int32_t CSelectionCollection::SelectObject(CChartObject* object, bool toggle) {
  if (!object) return -1;
  // The type code is fixed when an object is made, so it names the object's class.
  switch (object->GetType()) {
    case CO_FLAG_EVENT: return SelectFlagEvent(static_cast<CGFlagEvent*>(object), toggle);
    case CO_BAR_EVENT: return SelectBarEvent(static_cast<CGEVENT*>(object), toggle);
    case CO_ANNOTATION: return SelectAnnotation(static_cast<CGAnnotation*>(object), toggle);
    case CO_PICTURE: return SelectPicture(static_cast<CGImage*>(object), toggle);
    case CO_AXIS: return SelectAxis(static_cast<CDeviceAxis*>(object), toggle);
    case CO_LEGEND: return SelectLegend(static_cast<CGLegend*>(object), toggle);
    default: return -1;
  }
}

void CSelectionCollection::Clear() {
  m_FlagEvents.Clear();
  m_BarEvents.Clear();
  m_Annotations.Clear();
  m_Pictures.Clear();
  m_Axes.Clear();
  m_Legends.Clear();
}

// Counts objects, not rectangles: one flag event and one axis make 2 here, while GetAllRects lists
// 5 entries for them.
int32_t CSelectionCollection::GetCount() const {
  return m_FlagEvents.Length() + m_BarEvents.Length() + m_Annotations.Length() + m_Pictures.Length() +
         m_Axes.Length() + m_Legends.Length();
}

// The groups point at rectangles inside the selected objects, so they must be built again when the
// selection changes or the chart deletes an object.
int32_t CSelectionCollection::BuildHandleGroups(ARRAY<RectGroup>& groups) const {
  groups.Clear();
  // The attachment-icon row is the part of an event that is its own rectangle beside its cells.
  EachOf(m_FlagEvents, [&](CGFlagEvent* flag) {
    RectGroup group;
    group.SetOwner(flag);
    // The head's node has to be added first, since a resize replaces the first rectangle of the
    // group. The same holds for the bar event's node below.
    group.AddObject(&flag->Head().m_Node);
    group.AddObject(&flag->Head().m_Text);
    group.AddObject(&flag->Body().m_Node);
    group.AddObject(&flag->Body().m_Text);
    group.AddObject(&flag->GetDocList());
    groups.Insert(group);
  });
  EachOf(m_BarEvents, [&](CGEVENT* event) {
    RectGroup group;
    group.SetOwner(event);
    group.AddObject(&event->GetNode());
    group.AddObject(&event->GetText());
    group.AddObject(&event->GetDocList());
    group.AddObject(&event->GetIcon());
    groups.Insert(group);
  });
  // The owner parameter is generic so that its static type picks the SetOwner overload, and with
  // it the group's kind. Passing a base class pointer would not find the right one.
  auto single = [&](auto* owner, BINDING_OBJ* rect) {
    RectGroup group;
    group.SetOwner(owner);
    group.AddObject(rect);
    groups.Insert(group);
  };
  EachOf(m_Annotations, [&](CGAnnotation* annotation) { single(annotation, annotation); });
  // The one kind whose owner and rectangle differ: the owner is the picture's node, which
  // GetPictureNode hands back, while the picture itself is the rectangle that gets limited and
  // measured.
  EachOf(m_Pictures, [&](CGImage* picture) { single(&picture->GetNode(), picture); });
  EachOf(m_Axes, [&](CDeviceAxis* axis) { single(axis, axis); });
  EachOf(m_Legends, [&](CGLegend* legend) { single(legend, legend); });
  return groups.Length();
}

// Leaves out the parts that BuildHandleGroups adds for the handles: a flag event gives four
// rectangles here against five there, without its document list, and a bar event two against four,
// without its document list and icon.
int32_t CSelectionCollection::GetAllRects(ARRAY<BINDING_OBJ*>& rects) const {
  rects.Clear();
  EachOf(m_FlagEvents, [&](CGFlagEvent* flag) {
    rects.Insert(&flag->Head().m_Node);
    rects.Insert(&flag->Head().m_Text);
    rects.Insert(&flag->Body().m_Node);
    rects.Insert(&flag->Body().m_Text);
  });
  EachOf(m_BarEvents, [&](CGEVENT* event) {
    rects.Insert(&event->GetNode());
    rects.Insert(&event->GetText());
  });
  EachOf(m_Annotations, [&](CGAnnotation* annotation) { rects.Insert(annotation); });
  EachOf(m_Pictures, [&](CGImage* picture) { rects.Insert(picture); });
  EachOf(m_Axes, [&](CDeviceAxis* axis) { rects.Insert(axis); });
  EachOf(m_Legends, [&](CGLegend* legend) { rects.Insert(legend); });
  return rects.Length();
}

// Walks the kinds in the same order as BuildHandleGroups with one entry per object, so for an
// unchanged selection entry i here and group i there stand for the same object.
void CSelectionCollection::GetAllObjects(ARRAY<CChartObject*>& objects) const {
  objects.Clear();
  EachOf(m_FlagEvents, [&](CGFlagEvent* flag) { objects.Insert(flag); });
  EachOf(m_BarEvents, [&](CGEVENT* event) { objects.Insert(event); });
  EachOf(m_Annotations, [&](CGAnnotation* annotation) { objects.Insert(annotation); });
  EachOf(m_Pictures, [&](CGImage* picture) { objects.Insert(picture); });
  EachOf(m_Axes, [&](CDeviceAxis* axis) { objects.Insert(axis); });
  EachOf(m_Legends, [&](CGLegend* legend) { objects.Insert(legend); });
}
