// What each preview list draws for a value: a node, a connector, a flag, a gradient, or a box with its
// shadow, laid out in inches over the canvas.
#include <limits>

#include "app/controls/shape_list_ctrls.h"
#include "core/devices/connector.h"
#include "core/devices/convert_pix.h"
#include "core/devices/device_node.h"
#include "core/engine/graphic_event_flag.h"
#include "core/styles/connector_shape.h"
#include "core/styles/fill_style.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/gradient.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"

namespace {

constexpr double kPoint = 1.0 / 72;
constexpr COLORREF kBlack = 0, kGrey = RGB(128, 128, 128), kLightGrey = 0xC4C4C4, kWhite = 0xFFFFFF;
constexpr double kShadowOffset = 0.08;  // inches
constexpr double kShadowSide = 0.12;    // inches the box keeps free on the side its shadow falls
constexpr double kShadowless = 0.06;    // and on both sides of an axis without a shadow offset

// A node outlined solid black at the width (inches) and filled with one colour.
void SetNodeLook(CDeviceNode& node, double outline, COLORREF fill, bool threeD) {
  node.SetFgColor(&kBlack);
  const CPenStyle pen(0, outline);
  node.SetFgStyle(&pen);
  CFillStyle solid;
  solid.m_nKind = CFillStyle::FILL_SOLID;
  solid.m_Color1 = solid.m_Color2 = fill;
  solid.m_nBevel = threeD ? 1 : 0;
  node.SetFill(&solid, false);
}

// The context's area from its origin to the rectangle's far corner, where a node's drawing starts.
CRect FromOrigin(const CRect& rect) { return CRect(0, 0, rect.right, rect.bottom); }

}  // namespace

void CBasicShapeListCtrl::DrawNodePreview(CDC* dc, NODE_TYPE shape, const CRect& rect, bool threeD) {
  CTRect<double> box = ConvertPix::PixToInch(rect, dc);
  const double quarter = box.Height() / 4;
  box.top += quarter;
  box.bottom -= quarter + kPoint;
  box.right -= kPoint;
  CDeviceNode node(KcxTypes::KCX_CDeviceNode);
  node.SetNodeType(shape);
  SetNodeLook(node, kPoint, kGrey, threeD);
  node = box;
  CRect clip = FromOrigin(rect);
  node.Draw(dc, &clip, &clip, 0);
}

void CBasicShapeListCtrl::DrawPreview(CDC* dc, const CRect& canvas, int, int32_t value) {
  DrawNodePreview(dc, static_cast<NODE_TYPE>(value), canvas, false);
}

void CConnectorShapeCtrl::DrawPreview(CDC* dc, const CRect& canvas, int, int32_t value) {
  CRect grown = canvas;
  grown.InflateRect(2, 2);
  CTRect<double> line = ConvertPix::PixToInch(grown, dc);
  const double eighth = line.Width() / 8;
  line.left += eighth;
  line.top += eighth;
  line.bottom -= eighth;
  line.right -= 2 * eighth;
  CConnector connector;
  const CPenStyle inner(0, kPoint), none(CPenStyle::kNoPen, 0);
  connector.SetInnerPenStyle(&inner);
  connector.SetInnerPenColor(&kBlack);
  connector.SetOuterPenStyle(&none);
  connector.SetShape(CConnectorShape::FromSTD_SHAPE(static_cast<CConnectorShape::STD_SHAPE>(value)));
  constexpr double kUnbounded = std::numeric_limits<double>::max();
  const CTPoint<double> from(line.left, line.top), to(line.right, line.bottom);
  connector.Build(from, to, to, -kUnbounded, kUnbounded, 0, true);
  CRect visible = canvas;
  connector.Draw(dc, &visible, &visible);
}

void CFlagShapeListCtrl::DrawPreview(CDC* dc, const CRect& canvas, int, int32_t value) {
  CGFlagEvent flag;
  const CFlagEventShape shape = CFlagEventShape::FromShape(static_cast<FLAG_SHAPE>(value));
  flag.SetShape(&shape);
  SetNodeLook(flag.Head().m_Node, kPoint, kGrey, false);
  SetNodeLook(flag.Body().m_Node, kPoint, kLightGrey, false);
  const CTRect<double> area = ConvertPix::PixToInch(canvas, dc);
  CTRect<double> room = area;
  room.right -= 2 * kPoint;
  room.bottom -= 2 * kPoint;
  flag.ClearLayout();
  flag.SetInitialLayout(dc, CTSize<double>(room.Width(), room.Height()));
  flag.ReformatLayout(dc, room);
  flag.Offset(kPoint, kPoint);
  flag.DrawCells(dc, area, area);
}

void CGradientListCtrl::DrawPreview(CDC* dc, const CRect& canvas, int, int32_t value) {
  CGradient gradient;
  gradient.Build(canvas, m_StartColor, m_EndColor, static_cast<DIRECTION>(value));
  gradient.FillRect(dc, canvas, canvas);
}

// Tile i of the grid casts its shadow (i mod 3 - 1, i div 3 - 1) offsets of 0.08 inch away.
void CShadowListCtrl::DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t) {
  const int across = index % 3 - 1, down = index / 3 - 1;
  const int dx = ConvertPix::InchToPix(kShadowOffset, dc, ConvertPix::AXIS_X);
  const int dy = ConvertPix::InchToPix(kShadowOffset, dc, ConvertPix::AXIS_Y);
  CShadow shadow;
  shadow.m_nXOffset = dx * across;
  shadow.m_nYOffset = dy * down;
  shadow.m_Color = kGrey;
  shadow.m_fOpacity = 1.0f;
  shadow.m_nBlurSize = across || down ? dx : 0;

  const CTRect<double> area = ConvertPix::PixToInch(canvas, dc);
  CTRect<double> box = area;
  // The box gives way on the side its shadow falls, or a little on both sides of an axis without one.
  auto inset = [](double& low, double& high, int side) {
    if (side < 0) low += kShadowSide;
    else if (side > 0) high -= kShadowSide;
    else low += kShadowless, high -= kShadowless;
  };
  inset(box.left, box.right, across);
  inset(box.top, box.bottom, down);
  CDeviceNode node(KcxTypes::KCX_CDeviceNode);
  node.SetNodeType(NODE_RECTANGLE);
  SetNodeLook(node, 2 * kPoint, kWhite, false);
  node = box;
  shadow.Draw(dc, node, area, area, 0);
  CRect clip = FromOrigin(canvas);
  node.Draw(dc, &clip, &clip, 0);
}
