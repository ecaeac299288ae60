// BINDING_OBJ: the placeable rectangle behind every chart object that can be moved and sized, with its
// flags, its anchor in its container, alignment on a reference and its text-file form.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/foundations/journal_types.h"
#include "platform/win/types.h"

class cKCXobject;

// The object's and its container's centres and sizes when the anchor was taken, in chart units, and
// how each axis follows the container. Written to streams as one block:
//   offset  0  f64 object centre x      offset 32  f64 container centre x
//   offset  8  f64 object centre y      offset 40  f64 container centre y
//   offset 16  f64 object width         offset 48  f64 container width
//   offset 24  f64 object height        offset 56  f64 container height
//   offset 64  i32 x mode: 4 keep the left gap, 8 keep the right gap, 16 scale the centre
//   offset 68  i32 y mode: 1 keep the top gap, 2 keep the bottom gap, 16 scale the centre
struct BindingObjAnchor {
  double objectCenterX = 0, objectCenterY = 0;
  double objectWidth = 0, objectHeight = 0;
  double containerCenterX = 0, containerCenterY = 0;
  double containerWidth = 0, containerHeight = 0;
  int32_t xMode = 16, yMode = 16;
};
static_assert(sizeof(BindingObjAnchor) == 72);

// Direction bits (the DIRECTION values): 1 top, 2 bottom, 4 left, 8 right, 16 centre.
class BINDING_OBJ : public CTRect<double> {
 public:
  BINDING_OBJ() { init(); }
  BINDING_OBJ(const CTRect<double>& rect) : CTRect<double>(rect) { init(); }
  BINDING_OBJ(int left, int top, int right, int bottom) : CTRect<double>(left, top, right, bottom) { init(); }
  BINDING_OBJ(const BINDING_OBJ&) = default;
  BINDING_OBJ& operator=(const BINDING_OBJ&) = default;
  virtual ~BINDING_OBJ() = default;

  // True when this rectangle and the given one do not overlap.
  virtual bool CanMove(const CTRect<double>& other) const;
  // The text-file form: the UTF-16LE tag "BO" with its zero (6 bytes), then left, top, right and
  // bottom as raw doubles. Both answer the file's error state (0 when fine); Input answers 0x7FFFFFFF,
  // and leaves the file where it was and the rectangle unchanged, when no whole record follows.
  virtual int Output(FILE* file) const;
  virtual int Input(FILE* file);
  virtual bool IsVisible() const { return m_bVisible; }
  // Drops the parts of a proposed move the lock forbids; true.
  virtual bool PreProcessDeltaMove(CTPoint<double>& delta);
  // Objects that size themselves override these two; the base takes no part in sizing.
  virtual bool PreProcessDeltaSize(CTPoint<double>& delta) { return false; }
  virtual bool PreProcessSizeRequest(int& sizing);

  // The rectangle only; flags and anchor stay.
  BINDING_OBJ& operator=(const CTRect<double>& rect);
  void AbsSize(const CTRect<double>& rect) { *this = rect; }
  void AbsSize(double left, double top, double right, double bottom) { SetRect(left, top, right, bottom); }

  // Visible, sizing 15, no lock, auto-arrange on, relative off, anchor zero with both modes 16.
  void init();

  void Show(bool visible) { m_bVisible = visible; }
  // Bits 0 and 1 block horizontal moves, bits 2 and 3 vertical ones.
  static constexpr int kLockHorizontalMoves = 3;
  static constexpr int kLockVerticalMoves = 12;
  static constexpr int kSizeAllEdges = 15;
  void EnableLock(int lock) { m_nLock = lock; }
  // Which sizing the views permit; 0 for an object that may not be resized.
  void EnableSizing(int sizing) { m_nSizing = static_cast<uint32_t>(sizing); }
  void SetAutoArrange(bool on) { m_bAutoArrange = on; }
  void SetRelativePos(bool on) { m_bRelative = on; }
  int32_t& GetLockingFlag() { return m_nLock; }
  uint32_t& GetSizingFlag() { return m_nSizing; }
  bool& CanAutoArrange() { return m_bAutoArrange; }
  bool CanAutoArrange() const { return m_bAutoArrange; }
  bool& CanRelativelyPos() { return m_bRelative; }
  const BindingObjAnchor& GetAnchor() const { return m_Anchor; }
  void SetAnchor(const BindingObjAnchor& anchor) { m_Anchor = anchor; }
  // Relative positioning is on and the anchor holds non-zero sizes for object and container alike.
  bool IsRelativelyPos() const;

  void Move(int dx, int dy) { OffsetRect(dx, dy); }
  void Resize(double dTop, double dBottom, double dLeft, double dRight);
  // Keeps left and top, takes the size of the argument.
  void MakeSameSize(const CTRect<double>& rect);
  void MakeSameSize(const SIZE& size);

  using CTRect<double>::Union;
  // The smallest rectangle holding this one and every element.
  CTRect<double> Union(const ARRAY<BINDING_OBJ>& objects) const;

  // Aligns the named edges with the reference's (16: centres, on the axes the other bits leave free).
  void Align(const CTRect<double>& reference, int32_t direction);
  // Places the object beside the reference: left of it (4), right of it (8), above (1), below (2).
  void Move(const CTRect<double>& reference, int32_t direction);

  // Both only act with relative positioning on. The first records the anchor in the container; the
  // second moves the object by it into a new container (and, with keepInside, back inside it) and
  // returns the rectangle. Test IsRelativelyPos first: a zero-sized container gives no usable anchor.
  void CalculateRelativeAnchor(const CTRect<double>& container);
  CTRect<double> CalculatePositionFromAnchor(const CTRect<double>& container, bool keepInside);

  // The journal body, inside the record the owner has open (115 bytes): left, right, top, bottom (f64),
  // visible (1), lock (4), sizing (4), auto-arrange (1), relative (1), the anchor's eight doubles and its
  // two modes (4 each). Both answer true; without a journal nothing moves. A short read throws the
  // journal's exception for the owner's jread to catch, and leaves this object unchanged.
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);

 protected:
  bool m_bVisible = true;
  int32_t m_nLock = 0;
  uint32_t m_nSizing = 15;
  bool m_bAutoArrange = true;
  bool m_bRelative = false;
  BindingObjAnchor m_Anchor;

 private:
  // Shared by Align and Move: the offsets are found, then centring may replace them.
  void Place(const CTRect<double>& reference, int32_t direction, double dx, double dy);
  template <typename Visit>
  void EachJournalField(Visit visit);
};
