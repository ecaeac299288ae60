// CGFlagCell: one cell of a flag, a boxed shape with its text.
#pragma once

#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "core/foundations/geometry.h"
#include "core/foundations/journal_types.h"

class CDC;
class cKCXobject;

// The node's rectangle is the cell's box and the text's box is its text rectangle, both in inches.
// Record: the node's record, then the text's, each a record of its own carrying the owner's journal number.
class CGFlagCell {
 public:
  CGFlagCell();
  CGFlagCell(const CGFlagCell& other);
  CGFlagCell& operator=(const CGFlagCell& other);

  // Text, then node, back to a new cell's look; both empty.
  void Clear();
  bool IsVisible() const { return m_Node.IsVisible() || m_Text.GetIsVisible(); }
  void Show(bool shown);
  bool CanAutoArrange() const { return m_Node.CanAutoArrange() && m_Text.CanAutoArrange(); }
  void SetAutoArrange(bool autoArrange);
  void Offset(const CTPoint<double>& by);
  // The visible node's box united with the visible text's rectangle; empty when neither shows.
  CTRect<double> GetBoundingRect() const;
  // One blank in the text's font.
  CTSize<double> GetTextPadding(CDC* dc) const { return m_Text.SpaceSize(dc); }

  // Both areas in inches: redraw is where the chart wants painting, visible the part the context shows
  // with its top-left corner at the context's origin.
  void Draw(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible);
  void DrawNode(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible);
  // Only a visible text with laid-out lines that meets the visible area draws.
  static void DrawTextW(CDeviceText& text, CDC* dc, const CTRect<double>& visible);

  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op);
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);

  CDeviceNode m_Node{KcxTypes::KCX_CDeviceNode};
  CDeviceText m_Text{false, false};
};
