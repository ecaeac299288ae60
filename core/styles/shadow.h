// CShadow: the soft drop shadow a chart object may carry, a pooled value with standard forms.
#pragma once

#include <cstdint>

#include "core/foundations/geometry.h"
#include "core/foundations/journal_types.h"
#include "core/styles/direction.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CDeviceAxis;
class CDeviceImage;
class CDeviceNode;
class CGAnnotation;
class CGEVENT;
class CGFlagEvent;
class CGLegend;
class Stream;
class cKCXobject;

// Stored as 24 bytes, little-endian:
//   0 opacity (f32, 0 to 1)   4 x offset (i32, pixels)   8 y offset (i32, pixels)   12 colour (u32)
//  16 backing colour (u32)   20 blur size (i32, pixels)
class CShadow {
 public:
  static constexpr COLORREF kNoColor = 0xFFFFFFFF;
  static constexpr int kRecordBytes = 24;

  CShadow() { Clear(); }
  virtual ~CShadow() { Clear(); }
  CShadow(const CShadow&) = default;
  CShadow& operator=(const CShadow&) = default;

  // Transparent, no offset, black, no backing, no blur.
  void Clear();

  // -1, 0 or 1 by opacity (a NaN on either side gives -1), x and y offset, colour, blur size, then
  // backing colour.
  int32_t Compare(const CShadow& other) const;
  bool operator==(const CShadow& other) const { return Compare(other) == 0; }
  bool operator!=(const CShadow& other) const { return Compare(other) != 0; }
  bool operator<(const CShadow& other) const { return Compare(other) < 0; }
  bool operator>(const CShadow& other) const { return Compare(other) > 0; }

  // The side the shadow falls on, from the signs of the offsets; 0 (absent) without an offset.
  DIRECTION GetDirection() const;
  // Half-opaque grey (0x8C8C8C) with a blur of 6, moved 7 pixels toward the direction's sides (a left bit
  // wins over a right one, a top bit over a bottom one); without an offset there is no blur either.
  static CShadow GetStandardShadow(DIRECTION direction);
  // The target becomes a copy of the source (or a cleared shadow) with an opaque white backing, so the
  // shadow hides what lies under it.
  static void BuildSolidShadow(const CShadow* source, CShadow& target);
  // Where an object's top-left corner must lie inside an area so that its shadow, which may reach past
  // the object's left or top edge, stays inside; device pixels.
  CPoint GetParentOffset() const;

  // Painting, on the context's own pixels (shadow_painting.cpp). The outline of the count shape paths,
  // grown by the blur on every side and moved by the offsets, is filled with the colour at opacity at
  // its core fading to nearly clear over the blur band, and never over the hole paths (null: none).
  // centre, when given, is where the fade starts. Nothing for a count below 1 or a flat outline. The
  // context's clipping is as it was afterwards.
  void Draw(CDC* dc, Gdiplus::GraphicsPath* shapes, Gdiplus::GraphicsPath* holes, int count, CRect& clip,
            Gdiplus::PointF* centre) const;
  // The shadow of a box: its outline with that shape argument (the text's line count for arrows),
  // sparing the box itself. area, in inches, is the chart area the context shows, its top-left at the
  // context's origin; rect takes no part. Nothing when the box lies outside area.
  void Draw(CDC* dc, const CDeviceNode& node, const CTRect<double>& rect, const CTRect<double>& area, int shape) const;
  // The shadow of a bar event's node, its caption's line count as the shape argument (defined with the event).
  void Draw(CDC* dc, const CGEVENT& event, const CTRect<double>& rect, const CTRect<double>& area) const;
  // The shadow of a flag: the head's outline with the body drawn as a pole below it, sparing both
  // boxes; the head's outline alone when the body lies inside the head. Nothing for a flag without a
  // shape or outside area (defined with the flag).
  void Draw(CDC* dc, const CGFlagEvent& flag, const CTRect<double>& rect, const CTRect<double>& area) const;
  // The axis box's shadow, the box brought up to date first (defined with the axis).
  void Draw(CDC* dc, CDeviceAxis& axis, const CTRect<double>& rect, const CTRect<double>& area) const;
  // The shadow of a picture's rectangle, sparing the rectangle; nothing for a picture that is not
  // visible or lies outside area. rect and area as for a box.
  void Draw(CDC* dc, const CDeviceImage& image, const CTRect<double>& rect, const CTRect<double>& area) const;
  // The box shadow of an annotation's frame, laid over its rectangle first; nothing without a frame.
  void Draw(CDC* dc, CGAnnotation& annotation, const CTRect<double>& rect, const CTRect<double>& area) const;
  // The shadow of the legend's frame, once the frame has the legend's rectangle (with the legend).
  void Draw(CDC* dc, CGLegend& legend, const CTRect<double>& rect, const CTRect<double>& area) const;

  // Byte counts; a short transfer throws CReadWriteException and leaves the shadow unchanged.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The stream record inside the owner's open journal record; the owner and the operation are not
  // looked at. False (the value as far as it got) when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  float m_fOpacity;         // the alpha of the shadow colour at its core
  int32_t m_nXOffset;       // negative to the left
  int32_t m_nYOffset;       // negative upwards
  COLORREF m_Color;
  COLORREF m_BackingColor;  // painted opaque under the soft shadow unless kNoColor
  int32_t m_nBlurSize;      // how far the shadow grows on every side while fading out
};
