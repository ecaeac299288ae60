// CGImage: a picture placed on a chart, moved and sized by the user; also the icon of a graphic event.
#pragma once

#include "core/devices/chart_object.h"
#include "core/devices/device_node.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"

class CDC;
class CDeviceNodeProperties;

// The picture lives in the node's fill: the fill holds the picture's path, the node's fill picture the
// loaded picture. A new picture is given by a picture fill set on the node with reloading. Sizing goes
// through the picture, whose own rules (proportions kept unless tiled or centred) decide the rectangle.
// A node without a shape shows nothing, so a picture starts, and is cleared to, a rectangle.
// Undo record (type 37): the rectangle's journal data, then the node's own record.
class CGImage : public CChartObject, public BINDING_OBJ, public cKCXobject {
 public:
  CGImage();
  // The rectangle part, the journal identity and the node.
  CGImage(const CGImage& other);
  CGImage& operator=(const CGImage& other);
  CGImage& operator=(const CTRect<double>& rect);
  CGImage& operator=(const BINDING_OBJ& binding);
  // The frame's look; the fill and its picture stay.
  CGImage& operator=(const CDeviceNodeProperties& look);
  ~CGImage() override;

  // An image style gives the frame's look, the fade level and the bevel flag; the picture stays.
  // Any other style changes nothing.
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;
  VZ_CHART_OBJECT_IS_ITS_RECTANGLE
  void Offset(const double& dx, const double& dy) override { OffsetRect(dx, dy); }
  // The rectangle part back to its first state, the node's look dropped but for its rectangle shape.
  void Clear() override;

  // Both copy the rectangle to the node and let the picture rewrite the request; true.
  bool PreProcessDeltaSize(CTPoint<double>& delta) override;
  bool PreProcessSizeRequest(int& handles) override;

  void UpdateNode();
  // The node over the picture's rectangle; as for CDeviceNode::Draw, clip is the part shown, its top-left
  // at the context's origin, and origin takes no part.
  void Draw(CDC* dc, CRect* origin, CRect* clip);
  bool IsAnyDirty() const { return IsDirty() || m_Node.IsAnyDirty(); }
  CDeviceNode& GetNode() { return m_Node; }
  const CDeviceNode& GetNode() const { return m_Node; }

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGImage"; }

 private:
  CDeviceNode m_Node{KcxTypes::KCX_CDeviceNode};
};
