// The attachment model of the form layout: a rule that places one side of a rectangle (FormPosition), the
// rule with the rectangle it refers to (FormAttachment), and a window's rectangle of four such sides that
// resolves in pixels on demand (CFormRect).
#pragma once

#include "platform/win/rect.h"

class CWnd;
class CFormRect;

// Edge codes; 1 and 4 are the near edges of their axes, 2 and 8 the far ones.
inline constexpr int kFormEdgeTop = 1, kFormEdgeBottom = 2, kFormEdgeLeft = 4, kFormEdgeRight = 8,
                     kFormEdgeCentre = 16;

// One rule: an edge (kind 0), a ratio of the target's extent (kind 1) or an offset in pixels (kind 2),
// the latter two measured from the near (4) or far (8) edge.
class FormPosition {
 public:
  enum Kind : int32_t { kEdge = 0, kProportional = 1, kAbsolute = 2 };

  FormPosition() = default;
  FormPosition(float ratio, bool fromFarEdge) { SetRatio(ratio, fromFarEdge); }
  FormPosition(double offset, bool fromFarEdge) { SetOffset(offset, fromFarEdge); }
  explicit FormPosition(int edge) { SetEdge(edge); }

  void SetRatio(float ratio, bool fromFarEdge);
  void SetOffset(double offset, bool fromFarEdge);
  void SetEdge(int edge);
  FormPosition& operator=(float ratio);
  FormPosition& operator=(double offset);
  FormPosition& operator=(int edge);

  int32_t GetKind() const { return m_nKind; }
  // FLT_MIN unless proportional.
  float GetRatio() const;
  // DBL_MIN unless absolute.
  double GetOffset() const;
  // 0 unless an edge.
  int GetEdge() const;
  bool IsFromFarEdge() const { return m_nEdge == kFormEdgeRight || m_nEdge == kFormEdgeBottom; }

  // A float changes only a proportional position, a double only an absolute one.
  FormPosition& operator*=(float f);
  FormPosition& operator+=(float f);
  FormPosition& operator-=(float f);
  FormPosition& operator/=(float f);
  FormPosition& operator*=(double d);
  FormPosition& operator+=(double d);
  FormPosition& operator-=(double d);
  FormPosition& operator/=(double d);
  template <class Number>
  FormPosition operator*(Number n) const { return FormPosition(*this) *= n; }
  template <class Number>
  FormPosition operator+(Number n) const { return FormPosition(*this) += n; }
  template <class Number>
  FormPosition operator-(Number n) const { return FormPosition(*this) -= n; }
  template <class Number>
  FormPosition operator/(Number n) const { return FormPosition(*this) /= n; }

  // Within one kind, by the edge code, or by the value and then the edge it is measured from. Positions
  // of different kinds are neither equal, less nor greater, and so is a NaN value with anything.
  bool operator==(const FormPosition& other) const { return Compare(other) == 0; }
  bool operator!=(const FormPosition& other) const { return !(*this == other); }
  bool operator<(const FormPosition& other) const { return Compare(other) == -1; }
  bool operator>(const FormPosition& other) const { return Compare(other) == 1; }
  bool operator<=(const FormPosition& other) const { return *this < other || *this == other; }
  bool operator>=(const FormPosition& other) const { return *this > other || *this == other; }

  // The place between start and end (the target's near and far sides) that the rule gives.
  double Resolve(double start, double end) const;

 private:
  // -1, 0, 1, or 2 when the two are unordered.
  int Compare(const FormPosition& other) const;

  int32_t m_nKind = kAbsolute;
  union {
    float ratio;
    double offset;
  } m_Value{.offset = 0};
  int32_t m_nEdge = kFormEdgeLeft;
};

// A rule and the rectangle it measures against; no target means the rectangle's own window.
class FormAttachment {
 public:
  FormAttachment() = default;
  FormAttachment(int edge, CFormRect* target) : m_Position(edge), m_pTarget(target) {}
  FormAttachment(const FormPosition& position, CFormRect* target) : m_Position(position), m_pTarget(target) {}

  const FormPosition& GetPosition() const { return m_Position; }
  FormAttachment& operator=(int edge);

  bool operator==(const FormAttachment& other) const;
  bool operator!=(const FormAttachment& other) const { return !(*this == other); }
  bool operator<(const FormAttachment& other) const;
  bool operator>(const FormAttachment& other) const;
  bool operator>=(const FormAttachment& other) const { return !(*this < other); }
  bool operator<=(const FormAttachment& other) const { return !(*this > other); }

  FormPosition m_Position;
  CFormRect* m_pTarget = nullptr;  // not owned
};

// One-shot side flags of a CFormRect.
inline constexpr UINT kFormOneShotLeft = 1, kFormOneShotRight = 2, kFormOneShotTop = 4, kFormOneShotBottom = 8;

// A window's rectangle made of four attachments. Every getter answers pixels in the client coordinates of
// the container window. A side whose resolution comes back to itself through its targets answers 0 (a
// side measured from another side of its own rectangle is no such loop).
class CFormRect {
 public:
  explicit CFormRect(CWnd* wnd = nullptr) { SetWindow(wnd); }
  // The window and the four attachments; no one-shot flags.
  CFormRect(const CFormRect& other);
  CFormRect& operator=(const CFormRect& other);

  // Follows the window: plain edges without targets, no one-shot flags.
  void SetWindow(CWnd* wnd);
  CWnd* GetWindow() const { return m_pWnd; }
  // The next query of each flagged side answers 0 and clears its flag.
  void SetOneShotSides(UINT sides) { m_nOneShot |= sides; }

  virtual int GetLeft(CWnd* container);
  virtual int GetRight(CWnd* container);
  virtual int GetTop(CWnd* container);
  virtual int GetBottom(CWnd* container);
  virtual int GetHeight(CWnd* container);
  virtual int GetWidth(CWnd* container);
  virtual CRect GetRect(CWnd* container);
  // The window's rectangle in the container's client coordinates (the window's own without one); all
  // zero without a window.
  CRect GetWindowRectIn(CWnd* container) const;

  bool operator==(const CFormRect& other) const;
  bool operator!=(const CFormRect& other) const { return !(*this == other); }
  bool operator<(const CFormRect& other) const;
  bool operator>(const CFormRect& other) const { return other < *this; }

  FormAttachment m_Left, m_Right, m_Top, m_Bottom;

 private:
  int ResolveSide(UINT side, CWnd* container);
  int ResolveAttachment(UINT side, CWnd* container);

  UINT m_nOneShot = 0;
  CWnd* m_pWnd = nullptr;  // not owned
  UINT m_nResolving = 0;   // sides being resolved now
  UINT m_nLooped = 0;      // sides whose resolution came back to them
};
