// CGAnnotation: a text box placed on a chart, the shape of free annotations, titles and footers.
#pragma once

#include <cstdint>

#include "core/devices/chart_object.h"
#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/journal_types.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/shadow_bags.h"

class CAnnotationPropertySet;
class CDC;
class CFillStyle;

// The rectangle (inches) is the master: the frame node and the text box are laid over it again at each
// update, wrap and drawing. The frame shows only with a shape and something to paint it with: a fill,
// an outline colour or an outline pen. The shadow is the chart's to paint (CShadow::Draw).
// Undo record (the journal type given at construction): the rectangle's journal data, the shadow bag,
// then the node's record and the text's record, nested.
class CGAnnotation : public CGAnnotationProperties, public CChartObject, public BINDING_OBJ, public cKCXobject {
 public:
  // textFlag: the text expands its "@" functions. Free annotations (the chart's list makes them) take
  // journal type 33.
  explicit CGAnnotation(bool textFlag = true, unsigned short journalType = KcxTypes::KCX_CGAnnotation);
  // The journal type of the source, then everything the assignment copies.
  CGAnnotation(const CGAnnotation& other);
  ~CGAnnotation() override;

  // The rectangle part, the journal identity, node, text and the shadow (shared).
  CGAnnotation& operator=(const CGAnnotation& other);
  // The rectangle; the text box is laid over the frame's inner area again.
  CGAnnotation& operator=(const CTRect<double>& rect);
  CGAnnotation& operator=(const BINDING_OBJ& binding);
  CGAnnotation& operator=(const CGAnnotationProperties& properties);

  // An annotation style gives the shadow, the frame's look and the text's look; any other style
  // changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  VZ_CHART_OBJECT_IS_ITS_RECTANGLE
  // Node and text follow at the next update.
  void Offset(const double& dx, const double& dy) override { OffsetRect(dx, dy); }
  // The rectangle part to its first state (zero, visible, sizing 15); node and text cleared.
  void Clear() override;

  // The user's resizing never leaves a side below 0.2 inch; delta becomes the change that remains.
  bool PreProcessDeltaSize(CTPoint<double>& delta) override;

  // The frame's fill, its picture not loaded until drawn; null when none.
  void SetFill(const CFillStyle* fill) { m_Node.SetFill(fill, false); }
  const CFillStyle* GetFill() const { return m_Node.GetFill(); }
  bool IsBackVisible() const;

  // The node over the rectangle, its foreground picture placed in it.
  void UpdateNode();
  // UpdateNode, then the text box over the room the frame leaves for text.
  void UpdateVisibleText();
  // Wraps the text into the room for it and answers the rectangle the annotation needs for the wrapped
  // text: the same left and top, the frame's right and bottom padding added when the frame shows.
  CTRect<double> WrapText(CDC* dc);
  // The text box's size, with the frame's padding when the frame shows; inches.
  double GetCalculatedWidth();
  double GetCalculatedHeight();
  // The frame (when it shows or has a foreground picture), then the text centred in its room. As for
  // CDeviceNode::Draw, clip is the part shown, its top-left at the context's origin; origin takes no
  // part.
  void Draw(CDC* dc, CRect* origin, CRect* clip);
  bool IsAnyDirty() const { return IsDirty() || m_Node.IsAnyDirty() || m_Text.IsAnyDirty(); }

  CDeviceText& GetText() { return m_Text; }
  const CDeviceText& GetText() const { return m_Text; }
  CDeviceNode& GetNode() { return m_Node; }
  const CDeviceNode& GetNode() const { return m_Node; }

  // A failure of any part, the nested node and text records included, abandons the record and answers
  // false.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGAnnotation"; }

 protected:
  // Titles and footers take a style of their own kind only; the look is the same three parts.
  void TakeLook(const CAnnotationPropertySet& look);
  // The rectangle alone, the text box left where it was.
  void SetRectOnly(const CTRect<double>& rect) { BINDING_OBJ::operator=(rect); }

 private:
  // The room the text is placed in: the frame's inner text area when framed is true, else the rectangle.
  CTRect<double> TextRoom(bool framed) const;

  CDeviceText m_Text;
  CDeviceNode m_Node{KcxTypes::KCX_CDeviceNode};
};
