// CConnectorShape: the arrowhead of a connector, a pooled value with six standard forms.
#pragma once

#include <cstdint>

#include "core/foundations/geometry.h"
#include "core/foundations/journal_types.h"

class Stream;
class cKCXobject;

// Stored as 26 bytes, little-endian:
//   0 head width (f64, inches)   8 head length (f64, inches)   16 notch (f64, inches)
//  24 filled (u8, 0 or 1)       25 square corners (u8, 0 or 1)
class CConnectorShape {
 public:
  enum STD_SHAPE : int32_t {
    STD_SHAPE_NONE = 0,
    STD_SHAPE_FILLED_NOTCHED = 1,
    STD_SHAPE_FILLED_NOTCHED_ROUND = 2,
    STD_SHAPE_OPEN = 3,
    STD_SHAPE_OPEN_ROUND = 4,
    STD_SHAPE_FILLED = 5,
    STD_SHAPE_FILLED_ROUND = 6,
  };
  static constexpr int kRecordBytes = 26;

  CConnectorShape() { Clear(); }
  CConnectorShape(const CTSize<double>& headSize, double notch, bool filled, bool squareCorners)
      : m_HeadSize(headSize), m_dNotch(notch), m_bFilled(filled), m_bSquareCorners(squareCorners) {}

  // No head: width, length and notch 0, open, square corners.
  void Clear();

  // Exact comparisons of the doubles. The order is lexicographic over width, length, notch, filled and
  // square corners; a NaN in a compared length makes neither < nor > hold.
  bool operator==(const CConnectorShape& other) const;
  bool operator!=(const CConnectorShape& other) const { return !(*this == other); }
  bool operator<(const CConnectorShape& other) const { return Less(*this, other); }
  bool operator>(const CConnectorShape& other) const { return Less(other, *this); }
  bool operator<=(const CConnectorShape& other) const { return !(*this > other); }
  bool operator>=(const CConnectorShape& other) const { return !(*this < other); }

  // 1 to 6 for the first standard arrowhead equal to this one, else 0.
  STD_SHAPE AsSTD_SHAPE() const;
  // The table entry for 1 to 6; null for any other number.
  static const CConnectorShape* FromSTD_SHAPE(STD_SHAPE shape);

  // Byte counts; a short transfer throws CReadWriteException and leaves the shape unchanged.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The stream record inside the owner's open journal record; the owner and the operation are not
  // looked at. False (the value as far as it got) when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  CTSize<double> m_HeadSize;  // cx across the back, cy from the tip to the centre of the back; inches
  double m_dNotch = 0;        // how far the barbs reach back beyond the centre of the back; inches
  bool m_bFilled = false;     // closed and filled, else an open V
  bool m_bSquareCorners = true;  // the connector's corners stay sharp, else they are rounded

  // Entry 0 has no head; entries 1 to 6 are the standard arrowheads.
  static const CConnectorShape m_StdShapes[7];

 private:
  static bool Less(const CConnectorShape& a, const CConnectorShape& b);
};
