// CFlagEventShape: the outlines of a flag's head and body boxes and how the two relate; nine standard forms.
#pragma once

#include <cstdint>

#include "core/foundations/journal_types.h"
#include "core/styles/device_types.h"

class Stream;
class cKCXobject;

// The standard shapes that the shape pickers number; -1 is none.
enum FLAG_SHAPE : int32_t {
  FLAG_SHAPE_NONE = -1,
  FLAG_SHAPE_RECT = 0,
  FLAG_SHAPE_RECT_FIT = 1,
  FLAG_SHAPE_TAB = 2,
  FLAG_SHAPE_TAB_FIT = 3,
  FLAG_SHAPE_TAB_SLANTED_RIGHT = 4,
  FLAG_SHAPE_TAB_SLANTED_RIGHT_FIT = 5,
  FLAG_SHAPE_TAB_SLANTED_LEFT = 6,
  FLAG_SHAPE_TAB_SLANTED_LEFT_FIT = 7,
  FLAG_SHAPE_ROUNDED_BODY_IN_HEAD = 8,  // what a new flag event gets
};

// Stored as 10 bytes, little-endian: 0 head type (i32), 4 body type (i32), 8 fit head to text (u8),
// 9 body in head (u8).
class CFlagEventShape {
 public:
  static constexpr int kRecordBytes = 10;

  // The empty shape: both types -1, both flags clear.
  constexpr CFlagEventShape() = default;
  constexpr CFlagEventShape(NODE_TYPE head, NODE_TYPE body, bool fitHeadToText, bool bodyInHead)
      : m_HeadType(head), m_BodyType(body), m_bFitHeadToText(fitHeadToText), m_bBodyInHead(bodyInHead) {}
  explicit CFlagEventShape(FLAG_SHAPE shape) : CFlagEventShape(FromShape(shape)) {}

  bool operator==(const CFlagEventShape& other) const { return Order(other) == 0; }
  bool operator!=(const CFlagEventShape& other) const { return Order(other) != 0; }
  // Lexicographic over head type, body type, body in head, then fit head to text.
  bool operator<(const CFlagEventShape& other) const { return Order(other) < 0; }
  bool operator>(const CFlagEventShape& other) const { return Order(other) > 0; }
  bool operator<=(const CFlagEventShape& other) const { return Order(other) <= 0; }
  bool operator>=(const CFlagEventShape& other) const { return Order(other) >= 0; }

  // The number of the first standard shape equal to this one, else FLAG_SHAPE_NONE.
  FLAG_SHAPE AsShape() const;
  // A copy of that standard shape; the empty shape for a number outside 0 to 8.
  static CFlagEventShape FromShape(FLAG_SHAPE shape);
  // The standard shape closest to a bar event's box kind.
  static CFlagEventShape FromShape(NODE_TYPE type);

  // Byte counts; a short transfer throws CReadWriteException and leaves the shape unchanged. Any
  // non-zero flag byte reads as set.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The stream record inside the owner's open journal record; the owner and the operation are not
  // looked at. False (the value as far as it got) when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  NODE_TYPE m_HeadType = static_cast<NODE_TYPE>(-1);  // -1 unset
  NODE_TYPE m_BodyType = static_cast<NODE_TYPE>(-1);
  bool m_bFitHeadToText = false;  // the head narrows to the width its caption needs
  bool m_bBodyInHead = false;     // the event text sits inside the head; no separate pole

 private:
  int Order(const CFlagEventShape& other) const;
};
