// RectGroup: the rectangles of one selected chart object, which the selection handler moves and resizes
// together, with the object they belong to.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/bound_object.h"

class CDeviceAxis;
class CDeviceNode;
class CFormRect;
class CGAnnotation;
class CGEVENT;
class CGFlagEvent;
class CGLegend;

// The kind codes a group's owner carries, shared by the selection, the handler and the views.
enum RECT_GROUP_KIND : int32_t {
  RG_NONE = 0,
  RG_ANNOTATION = 1,  // a title, footer or annotation
  RG_PICTURE = 2,     // a picture's node
  RG_FORM_RECT = 3,   // a rectangle of the form window
  RG_BAR_EVENT = 4,
  RG_FLAG_EVENT = 5,  // decides a resize of the whole group first
  RG_AXIS = 6,
  RG_LEGEND = 7,
};

// Neither the rectangles nor the owner are owned. Offsets are in inches.
class RectGroup {
 public:
  RectGroup() = default;
  RectGroup(const RectGroup&) = default;
  RectGroup& operator=(const RectGroup&) = default;

  // Each setter gives the owner its kind.
  void SetOwner(CGAnnotation* owner) { Set(owner, RG_ANNOTATION); }
  void SetOwner(CDeviceNode* owner) { Set(owner, RG_PICTURE); }
  void SetOwner(CFormRect* owner) { Set(owner, RG_FORM_RECT); }
  void SetOwner(CGEVENT* owner) { Set(owner, RG_BAR_EVENT); }
  void SetOwner(CGFlagEvent* owner) { Set(owner, RG_FLAG_EVENT); }
  void SetOwner(CDeviceAxis* owner) { Set(owner, RG_AXIS); }
  void SetOwner(CGLegend* owner) { Set(owner, RG_LEGEND); }
  int32_t GetKind() const { return m_nKind; }
  // Null unless the owner is of that kind.
  CGAnnotation* GetAnnotation() const { return Get<CGAnnotation>(RG_ANNOTATION); }
  CDeviceNode* GetPictureNode() const { return Get<CDeviceNode>(RG_PICTURE); }
  CFormRect* GetFormRect() const { return Get<CFormRect>(RG_FORM_RECT); }
  CGEVENT* GetBarEvent() const { return Get<CGEVENT>(RG_BAR_EVENT); }
  CGFlagEvent* GetFlagEvent() const { return Get<CGFlagEvent>(RG_FLAG_EVENT); }
  CDeviceAxis* GetAxis() const { return Get<CDeviceAxis>(RG_AXIS); }
  CGLegend* GetLegend() const { return Get<CGLegend>(RG_LEGEND); }

  void AddObject(BINDING_OBJ* object) { m_Objects.Insert(object); }
  // Every object may cut down a proposed move.
  void ConstrainMove(CTPoint<double>& offset) const;
  // A flag event that accepts the offset answers for the whole group; otherwise every object is asked.
  void ConstrainResize(CTPoint<double>& offset) const;
  // The sizing handles every object permits (side bits 1, 2, 4, 8; 16 corners only).
  int GetSizeRequest() const;
  // The union of the rectangles, in inches; empty for a group without any.
  CTRect<double> GetBounds() const;

  ARRAY<BINDING_OBJ*> m_Objects;

 private:
  void Set(void* owner, RECT_GROUP_KIND kind) {
    m_pOwner = owner;
    m_nKind = kind;
  }
  template <class T>
  T* Get(RECT_GROUP_KIND kind) const {
    return m_nKind == kind ? static_cast<T*>(m_pOwner) : nullptr;
  }

  void* m_pOwner = nullptr;
  int32_t m_nKind = RG_NONE;
};
