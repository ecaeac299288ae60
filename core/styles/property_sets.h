// The property sets: the whole look of one kind of chart object as a plain value of appearance bags.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/axis_properties.h"
#include "core/styles/background_properties.h"
#include "core/styles/legend_item_properties.h"
#include "core/styles/node_properties.h"
#include "core/styles/shadow_bags.h"
#include "core/styles/stored_members.h"
#include "core/styles/text_properties.h"
#include "core/styles/tic_mark_properties.h"

class CDeviceAxis;
class Stream;
class SeekableStream;
class cKCXobject;
class CGAnnotation;
class CGBackground;
class CGEVENT;
class CGFlagEvent;
class CGLegend;
class CGImage;

// Every set: copies share pooled values; comparisons, record and undo record come from its member list
// (CStoredMembers), the record being the members' records one after the other, with nothing of its own.
// GetFills appends one fill per fill slot (an empty fill for a slot without one); SetFills acts only on
// a list of exactly that many fills, unless the set says otherwise. All need the started library.

// Annotations, titles and footers. Compared: annotation, box, text. Record: text, box, annotation; a text
// alignment of 0 reads as 16. Journaled member by member.
class CAnnotationPropertySet : public CStoredMembers<CAnnotationPropertySet, SeekableStream> {
 public:
  CAnnotationPropertySet() = default;
  CAnnotationPropertySet(const CAnnotationPropertySet&) = default;
  CAnnotationPropertySet& operator=(const CAnnotationPropertySet&) = default;
  // The annotation's shadow, its frame's look and its text's look (defined with the annotation).
  explicit CAnnotationPropertySet(const CGAnnotation& annotation);
  CAnnotationPropertySet& operator=(const CGAnnotation& annotation);
  virtual ~CAnnotationPropertySet() = default;
  void GetFills(ARRAY<CFillStyle>& fills) const;  // the box fill
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CDeviceTextProperties m_Text;
  CDeviceNodePropertiesEx m_Node;
  CGAnnotationProperties m_Annotation;
};

// The time axis. Compared: axis, box, major tics, minor tics. Record: axis, minor tics, major tics,
// box. Journaled member by member. A NaN tic length leaves two sets that differ only there unordered
// yet unequal.
class CAxisPropertySet : public CStoredMembers<CAxisPropertySet, SeekableStream> {
 public:
  CAxisPropertySet() = default;
  CAxisPropertySet(const CAxisPropertySet&) = default;
  CAxisPropertySet& operator=(const CAxisPropertySet&) = default;
  // The axis's own properties, its minor and major tic marks and its label box (defined with the axis).
  explicit CAxisPropertySet(const CDeviceAxis& axis);
  CAxisPropertySet& operator=(const CDeviceAxis& axis);
  virtual ~CAxisPropertySet() = default;
  void GetFills(ARRAY<CFillStyle>& fills) const;  // the box fill
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CDeviceAxisProperties m_Axis;
  CTicMarkProperties m_MinorTic;
  CTicMarkProperties m_MajorTic;
  CDeviceNodePropertiesEx m_Node;
};

// The chart background: the bag's record. SetFills takes element 0 of a list of any length (an empty list gives an
// empty fill).
class CBackgroundPropertySet : public CStoredMembers<CBackgroundPropertySet, SeekableStream> {
 public:
  CBackgroundPropertySet() = default;
  CBackgroundPropertySet(const CBackgroundPropertySet&) = default;
  CBackgroundPropertySet& operator=(const CBackgroundPropertySet&) = default;
  // The background's fill.
  explicit CBackgroundPropertySet(const CGBackground& background);
  CBackgroundPropertySet& operator=(const CGBackground& background);
  virtual ~CBackgroundPropertySet() = default;
  void GetFills(ARRAY<CFillStyle>& fills) const;
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CGBackgroundProperties m_Background;
};

class CFlagEventPropertySet;

// An event drawn as a bar. Compared and recorded: event, text, box; a text alignment of 0 reads as 16.
// The map colours are the box fill's two colours.
class CBarEventPropertySet : public CStoredMembers<CBarEventPropertySet, SeekableStream> {
 public:
  CBarEventPropertySet() = default;
  CBarEventPropertySet(const CBarEventPropertySet&) = default;
  CBarEventPropertySet& operator=(const CBarEventPropertySet&) = default;
  // The event's shadow, its caption's text look and its node's box look (defined with the event).
  explicit CBarEventPropertySet(const CGEVENT& event);
  // Overlays a flag event's look: the head box and head text, the shadow, and the body text's font.
  CBarEventPropertySet& operator=(const CFlagEventPropertySet& flag);
  virtual ~CBarEventPropertySet() = default;
  void GetFills(ARRAY<CFillStyle>& fills) const;  // the box fill
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>& colors) const;
  int32_t SetMapColors(const ARRAY<COLORREF>& colors, int32_t index);

  CGEventProperties m_Event;
  CDeviceTextProperties m_Text;
  CDeviceNodePropertiesEx m_Node;
};

// An event drawn as a flag. Compared and recorded: flag event, head box, body box, head text, body
// text; text alignments of 0 read as 16. The map colours are the head box fill's two colours.
class CFlagEventPropertySet : public CStoredMembers<CFlagEventPropertySet, SeekableStream> {
 public:
  CFlagEventPropertySet() = default;
  CFlagEventPropertySet(const CFlagEventPropertySet&) = default;
  CFlagEventPropertySet& operator=(const CFlagEventPropertySet&) = default;
  // The flag's shadow and shape, its head's and body's box looks and text looks (defined with the flag).
  explicit CFlagEventPropertySet(const CGFlagEvent& flag);
  // Overlays a bar event's look: its box and text become the head's, its shadow the flag's, its font
  // the body text's, and its box kind picks the flag shape and the two boxes' kinds.
  CFlagEventPropertySet& operator=(const CBarEventPropertySet& bar);
  virtual ~CFlagEventPropertySet() = default;
  void GetFills(ARRAY<CFillStyle>& fills) const;  // head box fill, body box fill
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>& colors) const;
  int32_t SetMapColors(const ARRAY<COLORREF>& colors, int32_t index);

  CGFlagEventProperties m_FlagEvent;
  CDeviceNodePropertiesEx m_HeadNode;
  CDeviceNodePropertiesEx m_BodyNode;
  CDeviceTextProperties m_HeadText;
  CDeviceTextProperties m_BodyText;
};

// The legend and its two caps. Compared and recorded: box, left cap, right cap, left cap text, right
// cap text. After reading, a cap without a usable first swatch gets a solid white one, and cap text
// alignments of 0 read as left (left cap) and right (right cap).
class CGLegendPropertySet : public CStoredMembers<CGLegendPropertySet, SeekableStream> {
 public:
  static constexpr COLORREF kDefaultSwatchColor = 0x00FFFFFF;
  // A cap whose first swatch is missing, of no kind or without a colour gets a solid white one instead.
  static void RepairCap(CGLegendItemProperties& cap);

  CGLegendPropertySet() = default;
  CGLegendPropertySet(const CGLegendPropertySet&) = default;
  CGLegendPropertySet& operator=(const CGLegendPropertySet&) = default;
  // The legend's frame, its two caps and their texts (defined with the legend).
  explicit CGLegendPropertySet(const CGLegend& legend);
  CGLegendPropertySet& operator=(const CGLegend& legend);
  virtual ~CGLegendPropertySet() = default;
  // Box fill, first swatch of the left cap, first swatch of the right cap. Setting replaces every swatch
  // of both caps by the one given.
  void GetFills(ARRAY<CFillStyle>& fills) const;
  void SetFills(const ARRAY<CFillStyle>& fills);
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CDeviceNodePropertiesEx m_Node;
  CGLegendItemProperties m_LeftCap;
  CGLegendItemProperties m_RightCap;
  CDeviceTextProperties m_LeftCapText;
  CDeviceTextProperties m_RightCapText;
};

// A picture on the chart. Compared: fade level, bevel flag, frame. Record: the frame's record, then the
// fade level and the bevel flag as one plain byte each. It has no fill slots.
class CImagePropertySet : public CStoredMembers<CImagePropertySet> {
 public:
  CImagePropertySet() = default;
  CImagePropertySet(const CImagePropertySet&) = default;
  CImagePropertySet& operator=(const CImagePropertySet&) = default;
  // The picture's frame and, when its node has a fill, that fill's fade level and bevel flag (else
  // both bytes keep their values).
  explicit CImagePropertySet(const CGImage& image);
  CImagePropertySet& operator=(const CGImage& image);
  virtual ~CImagePropertySet() = default;
  void GetFills(ARRAY<CFillStyle>&) const {}
  void SetFills(const ARRAY<CFillStyle>&) {}
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CDeviceNodeProperties m_Node;
  uint8_t m_PictureLevel = 0;  // a copy of the picture fill's fade level
  uint8_t m_PictureFlag = 0;   // a copy of the picture fill's bevel flag
};

// Instantiated beside the member lists, in property_sets.cpp.
extern template class CStoredMembers<CAnnotationPropertySet, SeekableStream>;
extern template class CStoredMembers<CAxisPropertySet, SeekableStream>;
extern template class CStoredMembers<CBackgroundPropertySet, SeekableStream>;
extern template class CStoredMembers<CBarEventPropertySet, SeekableStream>;
extern template class CStoredMembers<CFlagEventPropertySet, SeekableStream>;
extern template class CStoredMembers<CGLegendPropertySet, SeekableStream>;
extern template class CStoredMembers<CImagePropertySet>;
