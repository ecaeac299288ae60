// CSelectionCollection: the chart objects selected in a chart view, one address-ordered array per kind.
#pragma once

#include <cstdint>

#include "app/mainwnd/rect_group.h"
#include "core/foundations/array.h"

class CChartObject;
class CDeviceAxis;
class CGAnnotation;
class CGEVENT;
class CGFlagEvent;
class CGImage;
class CGLegend;

// Holds pointers only; the chart owns the objects, and the views drop pointers the chart has deleted.
// Each array grows by one element, is sorted by address and holds a pointer at most once.
class CSelectionCollection {
 public:
  CSelectionCollection();
  virtual ~CSelectionCollection() = default;

  // Absent: inserted in order, the result is its position. Present: with toggle removed and 0, else its
  // position. -1 when the array cannot grow (the collection is then unchanged).
  int32_t SelectFlagEvent(CGFlagEvent* event, bool toggle);
  int32_t SelectBarEvent(CGEVENT* event, bool toggle);
  int32_t SelectAnnotation(CGAnnotation* annotation, bool toggle);
  int32_t SelectPicture(CGImage* picture, bool toggle);
  int32_t SelectAxis(CDeviceAxis* axis, bool toggle);
  int32_t SelectLegend(CGLegend* legend, bool toggle);
  // By the object's type code (0 flag event to 5 legend); any other code selects nothing and answers -1.
  int32_t SelectObject(CChartObject* object, bool toggle);

  // The first position from first on (count < 0: to the end) holding the object; -1 when the range is
  // empty, the array has no comparison or the object is absent.
  template <class T>
  static int32_t Find(const ARRAY<T*>& array, T* object, int32_t first, int32_t count);
  // A position outside the array does nothing; later entries move down one place.
  template <class T>
  static void RemoveAt(ARRAY<T*>& array, int32_t position);

  void Clear();
  void ClearAnnotations() { m_Annotations.Clear(); }
  void ClearPictures() { m_Pictures.Clear(); }
  int32_t GetCount() const;

  // One group per selected object, kind by kind in the order of the arrays, each in stored order; the
  // first rectangle of a group is the one a resize replaces. Answers the number of groups.
  int32_t BuildHandleGroups(ARRAY<RectGroup>& groups) const;
  // The rectangles a keyboard nudge moves: a flag's four cell boxes, a bar event's node and caption, and
  // the rectangle of every other object. Answers their number.
  int32_t GetAllRects(ARRAY<BINDING_OBJ*>& rects) const;
  void GetAllObjects(ARRAY<CChartObject*>& objects) const;

  ARRAY<CGFlagEvent*> m_FlagEvents;
  ARRAY<CGEVENT*> m_BarEvents;
  ARRAY<CGAnnotation*> m_Annotations;
  ARRAY<CGImage*> m_Pictures;
  ARRAY<CDeviceAxis*> m_Axes;
  ARRAY<CGLegend*> m_Legends;

 private:
  template <class T>
  static int32_t Select(ARRAY<T*>& array, T* object, bool toggle);
};

template <class T>
int32_t CSelectionCollection::Find(const ARRAY<T*>& array, T* object, int32_t first, int32_t count) {
  return array.Find(object, first, count);
}

template <class T>
void CSelectionCollection::RemoveAt(ARRAY<T*>& array, int32_t position) {
  array.Remove(position);
}
