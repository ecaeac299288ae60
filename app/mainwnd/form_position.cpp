// FormPosition and FormAttachment: setting, measuring, arithmetic and comparison of one placement rule.
#include <cfloat>
#include <functional>

#include "app/mainwnd/form_geometry.h"

namespace {
// Keeps a placement rule as a kind, a value in a union and an edge code, and turns it into a
// coordinate between two sides. The setters change the kind together with its value, and the
// getters, arithmetic, comparison and Resolve check the kind before reading the union. Ratios and
// offsets record near or far as left or right even when they are used vertically.
int NearOrFar(bool fromFarEdge) { return fromFarEdge ? kFormEdgeRight : kFormEdgeLeft; }
}  // namespace

void FormPosition::SetRatio(float ratio, bool fromFarEdge) {
  m_nKind = kProportional;
  m_Value.ratio = ratio;
  m_nEdge = NearOrFar(fromFarEdge);
}

void FormPosition::SetOffset(double offset, bool fromFarEdge) {
  m_nKind = kAbsolute;
  m_Value.offset = offset;
  m_nEdge = NearOrFar(fromFarEdge);
}

void FormPosition::SetEdge(int edge) {
  m_nKind = kEdge;
  // The union keeps its old value, which is not read while the kind is an edge.
  m_nEdge = edge;
}

FormPosition& FormPosition::operator=(float ratio) {
  SetRatio(ratio, false);
  return *this;
}

FormPosition& FormPosition::operator=(double offset) {
  SetOffset(offset, false);
  return *this;
}

FormPosition& FormPosition::operator=(int edge) {
  SetEdge(edge);
  return *this;
}

float FormPosition::GetRatio() const { return m_nKind == kProportional ? m_Value.ratio : FLT_MIN; }
double FormPosition::GetOffset() const { return m_nKind == kAbsolute ? m_Value.offset : DBL_MIN; }
int FormPosition::GetEdge() const { return m_nKind == kEdge ? m_nEdge : 0; }

// One body per operator yields both overloads; an edge position matches neither test and stays
// unchanged.
#define VZ_FORM_ARITHMETIC(op)                                          \
  FormPosition& FormPosition::operator op(float f) {                    \
    if (m_nKind == kProportional) m_Value.ratio op f;                   \
    return *this;                                                       \
  }                                                                     \
  FormPosition& FormPosition::operator op(double d) {                   \
    if (m_nKind == kAbsolute) m_Value.offset op d;                      \
    return *this;                                                       \
  }
VZ_FORM_ARITHMETIC(*=)
VZ_FORM_ARITHMETIC(+=)
VZ_FORM_ARITHMETIC(-=)
VZ_FORM_ARITHMETIC(/=)
#undef VZ_FORM_ARITHMETIC

namespace {

// -1, 0 or 1 by the kind's own measure (the edge code, or the value and then its edge); 2 when unordered:
// different kinds or a NaN value.
template <class Value>
int CompareWithinKind(Value a, Value b, int edgeA, int edgeB) {
  if (a < b) return -1;
  if (b < a) return 1;
  // With both less-than tests failed, only a NaN can still fail equality.
  if (!(a == b)) return 2;
  // Equal values are ordered by edge: 10 from the near edge (4) against 10 from the far edge (8)
  // gives 0 - 1 = -1.
  return (edgeA > edgeB) - (edgeA < edgeB);
}

}  // namespace

int FormPosition::Compare(const FormPosition& other) const {
  if (m_nKind != other.m_nKind) return 2;
  switch (m_nKind) {
    // The edge codes are the values here, so the tie-break gets equal zeros.
    case kEdge: return CompareWithinKind(m_nEdge, other.m_nEdge, 0, 0);
    case kProportional: return CompareWithinKind(m_Value.ratio, other.m_Value.ratio, m_nEdge, other.m_nEdge);
    case kAbsolute: return CompareWithinKind(m_Value.offset, other.m_Value.offset, m_nEdge, other.m_nEdge);
    default: return 2;
  }
}

double FormPosition::Resolve(double start, double end) const {
  switch (m_nKind) {
    case kEdge:
      if (m_nEdge == kFormEdgeTop || m_nEdge == kFormEdgeLeft) return start;
      if (m_nEdge == kFormEdgeBottom || m_nEdge == kFormEdgeRight) return end;
      if (m_nEdge == kFormEdgeCentre) return start + (end - start) * 0.5;
      return 0;
    case kProportional: {
      // For a ratio of 0.25 between 100 and 300, c is 50: the result is 150 from the near edge or
      // 250 from the far one.
      const double c = m_Value.ratio * (end - start);
      return IsFromFarEdge() ? end - c : start + c;
    }
    // A positive offset moves inward from either edge: 10 between 100 and 300 gives 110 or 290.
    case kAbsolute: return IsFromFarEdge() ? end - m_Value.offset : start + m_Value.offset;
    default: return 0;
  }
}

FormAttachment& FormAttachment::operator=(int edge) {
  m_Position = edge;
  return *this;
}

bool FormAttachment::operator==(const FormAttachment& other) const {
  return m_pTarget == other.m_pTarget && m_Position == other.m_Position;
}

bool FormAttachment::operator<(const FormAttachment& other) const {
  // std::less gives a consistent order even for addresses of unrelated objects, which a plain <
  // does not promise.
  if (m_pTarget != other.m_pTarget) return std::less<const CFormRect*>()(m_pTarget, other.m_pTarget);
  return m_Position < other.m_Position;
}

bool FormAttachment::operator>(const FormAttachment& other) const { return other < *this; }
