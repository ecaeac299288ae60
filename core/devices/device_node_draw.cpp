// CDeviceNode: the outline paths of the shapes, the device-context preparation and the drawing layers.
#include <cmath>
#include <memory>

#include "core/devices/convert_pix.h"
#include "core/devices/device_node.h"
#include "core/devices/font_helpers.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/devices/pixel_boxes_private.h"
#include "core/devices/saved_dc_states.h"
#include "core/styles/gradient.h"
#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::REAL;

namespace {

// What PrepareDC needs to undo its work. The new pen is owned here and must live as long as it is
// selected; the previous pen and brush are only borrowed and must still exist when they are
// restored.
struct NodeState {
  std::unique_ptr<CPen> made;
  CPen* previousPen = nullptr;
  CBrush* previousBrush = nullptr;
};

// Shared by all nodes, so a token is looked up here and not in the node that issued it.
SavedDCStates<NodeState>& SavedNodeStates() {
  static SavedDCStates<NodeState> states;
  return states;
}

// BuildPath's inset and PrepareDC's pen both take their width from here, so the outline is inset
// by the width it is drawn with.
int NodePenPixels(const CPenStyle& pen) { return ConvertPix::InchToPix(pen.m_dWidth, nullptr, ConvertPix::AXIS_X); }

// A shaft H/7 thick along the middle and a head H/sqrt(2) high and half that long at the right end, and
// at the left end too for a double arrow.
void AddArrow(GraphicsPath& path, const CRect& rect, bool bothEnds) {
  const REAL l = REAL(rect.left), t = REAL(rect.top), r = REAL(rect.right), b = REAL(rect.bottom);
  const REAL h = b - t;
  // For a height of 70, c is about 49.5, a is 30 and g about 24.7: the shaft is 10 high, and the
  // head starts 24.7 before the right edge and leaves about 10 free above and below.
  const REAL c = std::sqrt(2 * (h / 2) * (h / 2));
  const REAL a = h / 7 * 3;
  const REAL g = c / 2;
  const REAL x = r - g;
  const REAL tail = bothEnds ? l + g : l;
  if (!bothEnds) {
    const PointF points[] = {{l, t + a}, {x, t + a}, {x, t + (h - c) / 2}, {r, t + h / 2},
                             {x, b - (h - c) / 2}, {x, b - a}, {l, b - a}, {l, t + a}};
    path.AddLines(points, 8);
    return;
  }
  const PointF points[] = {{tail, t + a}, {x, t + a}, {x, t + (h - c) / 2}, {r, t + h / 2},
                           {x, b - (h - c) / 2}, {x, b - a}, {tail, b - a}, {tail, b - (h - c) / 2},
                           {l, b - h / 2}, {tail, t + (h - c) / 2}, {tail, t + a}};
  path.AddLines(points, 11);
}

}  // namespace

// Without a type the path is left untouched. With NODE_NONE or an unlisted type a figure is opened
// and closed without points, which DrawLayers recognises by the point count.
void CDeviceNode::BuildPath(GraphicsPath& path, CRect rect, bool inset, int lines) const {
  const NODE_TYPE* type = GetNodeType();
  if (!type) return;
  if (lines > 1 && (*type == NODE_ARROW || *type == NODE_DOUBLE_ARROW)) {
    const int h = rect.Height();
    // A height of 40 gives d = 10, leaving the middle 20.
    const int d = static_cast<int>((h - h * 0.5) * 0.5);
    rect.top += d;
    rect.bottom -= d;
  }
  const CPenStyle* pen = GetFgStyle();
  if (inset && pen) {
    // A pen is centred on its path, so half its width would fall outside rect. Odd widths are
    // split unevenly to lose no pixel: for w = 3, left and top move by 1, right and bottom by 2.
    const int w = NodePenPixels(*pen);
    rect.left += static_cast<int>(w * 0.5);
    rect.top += static_cast<int>(w * 0.5);
    rect.right -= static_cast<int>(w * 0.5 + 0.5);
    rect.bottom -= static_cast<int>(w * 0.5 + 0.5);
  }
  path.StartFigure();
  switch (*type) {
    case NODE_ARROW:
    case NODE_DOUBLE_ARROW:
      AddArrow(path, rect, *type == NODE_DOUBLE_ARROW);
      break;
    case NODE_RECTANGLE:
      CGdiPlus::BuildRectanglePath(path, rect);
      break;
    case NODE_ROUNDED_RECTANGLE:
      CGdiPlus::BuildRoundedRectanglePath(path, rect, 7);
      break;
    case NODE_ROUNDER_RECTANGLE:
      CGdiPlus::BuildRoundedRectanglePath(path, rect, 14);
      break;
    case NODE_TAB_SLANTED_LEFT:
      // The 60 here and the 75 in the next case are, in degrees, the angles whose tangents Padding
      // uses; change them together, or the text room no longer fits the slant.
      CGdiPlus::BuildRectPath(path, rect, {0, 60}, {0, 90});
      break;
    case NODE_TAB_SLANTED_RIGHT:
      CGdiPlus::BuildRectPath(path, rect, {7, 90}, {7, 75});
      break;
    case NODE_TAB_UPRIGHT:
      CGdiPlus::BuildRectPath(path, rect, {7, 90}, {7, 90});
      break;
    default:
      break;
  }
  path.CloseFigure();
}

int CDeviceNode::PrepareDC(CDC* dc, const int* token) const {
  if (token) {
    std::optional<NodeState> saved = SavedNodeStates().Take(*token);
    if (!saved) return -1;
    // The made pen is destroyed with saved on return, so the previous pen has to be selected back
    // before that.
    dc->SelectObject(saved->previousBrush);
    dc->SelectObject(saved->previousPen);
    return *token;
  }
  const COLORREF* fg = GetFgColor();
  const COLORREF color = fg ? *fg : GetSysColor(COLOR_BTNSHADOW);
  int style = PS_SOLID, width = 1;
  if (const CPenStyle* pen = GetFgStyle()) {
    width = NodePenPixels(*pen);
    // GDI draws a solid pen of width 0 one pixel wide, so a pen that rounds down to nothing needs
    // PS_NULL to stay invisible.
    style = width > 0 ? static_cast<int>(pen->m_nStyle) : static_cast<int>(PS_NULL);
  }
  NodeState state;
  state.made = std::make_unique<CPen>();
  CreatePen(*state.made, dc, style, width, color);
  // The brush must be read before NULL_BRUSH replaces it below.
  state.previousBrush = dc->GetCurrentBrush();
  state.previousPen = dc->SelectObject(state.made.get());
  dc->SelectStockObject(NULL_BRUSH);
  // Moving the state hands over the pointer only; the pen object stays where it is, so the
  // context's selection remains valid.
  return SavedNodeStates().Push(std::move(state));
}

bool CDeviceNode::HasShape() const {
  const NODE_TYPE* type = GetNodeType();
  return type && *type != NODE_NONE && !m_bDotOverride;
}

// With clip.left at 100, a box from 120 to 180 becomes 20 to 80 and the shifted clip starts at 0.
// On false the outputs must not be used, though box may already have been written.
bool CDeviceNode::PlaceForDrawing(CDC* dc, const CRect& clip, CRect& box, CRect& shiftedClip) const {
  if (!IsVisible()) return false;
  box = ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), dc);
  if (!MeetsClip(box, clip)) return false;
  box.OffsetRect(-clip.left, -clip.top);
  shiftedClip = clip;
  shiftedClip.OffsetRect(-clip.left, -clip.top);
  return true;
}

// The caller must have checked that there is a fill. An empty path returns before clipping is set,
// so nothing needs restoring; after that, catching the exception ensures the clipping region is
// restored.
void CDeviceNode::DrawFillPicture(CDC* dc, GraphicsPath& path, const CRect& page) const {
  const CFillStyle* fill = GetFill();
  if (fill->m_Picture.m_Path.IsEmpty()) return;
  CGdiPlus::SelectClippingRegion(dc, &path, 1);
  CDeviceImage& picture = m_BgImage.Made();
  picture = static_cast<const CTRect<double>&>(*this);
  try {
    picture.Paint(dc, page, &page, fill->m_Picture.m_Path.GetString());
  } catch (CException* e) {
    e->Delete();  // only a missing context throws, and there is one
  }
  CGdiPlus::RestoreClippingRegion(dc);
}

void CDeviceNode::DrawForegroundImage(CDC* dc, const CRect& clip) const {
  if (!UpdateFGImageLocation()) return;
  CDeviceImage& picture = m_FgImage.Made();
  // Set before each paint, since the watermark flag can change while the picture stays loaded.
  picture.SetIntensity(m_bFgWatermark ? kWatermarkIntensity : 0);
  try {
    picture.Paint(dc, clip, &clip, FgFile().m_Path.GetString());
  } catch (CException* e) {
    e->Delete();
  }
}

void CDeviceNode::DrawFill(CDC* dc, GraphicsPath& path, const CRect& box, CRect& clip, const CRect& page) const {
  const CFillStyle* fill = GetFill();
  if (!fill || fill->m_nKind == CFillStyle::FILL_NONE) return;
  // Has to come before DrawFillPicture, which paints whatever picture this leaves ready.
  ReloadImage(box);
  if (fill->m_nKind == CFillStyle::FILL_SOLID || fill->m_nKind == CFillStyle::FILL_GRADIENT) {
    const bool solid = fill->m_nKind == CFillStyle::FILL_SOLID;
    CGradient gradient;
    // A solid fill is a gradient with the same colour at both ends and no direction, so both kinds
    // share one way of filling the path.
    gradient.Build(box, fill->m_Color1, solid ? fill->m_Color1 : fill->m_Color2, solid ? DIR_NONE : fill->m_Direction);
    gradient.FillPath(dc, path, clip);
  }
  if (fill->m_nKind == CFillStyle::FILL_PICTURE) DrawFillPicture(dc, path, page);
  const NODE_TYPE* type = GetNodeType();
  // Drawn after the fill so that it lies on top, and only for the plain rectangle, because the
  // bevel follows box and not the path. A fill of kind FILL_NONE has already returned, so it gets
  // no bevel.
  if (fill->m_nBevel && type && *type == NODE_RECTANGLE) {
    CGdiPlus::BEVELS bevels = CGdiPlus::BEVELS::Default();
    CGdiPlus::DrawBevels(dc, bevels, box);
  }
}

void CDeviceNode::DrawOutline(CDC* dc, GraphicsPath& path, CRect& clip) const {
  // PrepareDC selects a one-pixel pen even without a pen style, so this check is what keeps such a
  // node from getting an outline.
  if (!GetFgStyle()) return;
  CGdiPlus::DrawPath(dc, path, clip, nullptr);
}

void CDeviceNode::DrawLayers(CDC* dc, const CRect& clip, int lines, bool fill, bool outline) const {
  CRect box, shiftedClip;
  if (!PlaceForDrawing(dc, clip, box, shiftedClip)) return;
  // As a named local this lasts until the function returns, so it covers both layers and the early
  // returns below.
  const PreparedDC<CDeviceNode> prepared(*this, dc);
  if (!HasShape()) return;
  GraphicsPath path;
  BuildPath(path, box, true, lines);
  if (path.GetPointCount() == 0) return;
  // The fill goes first, so it cannot cover the inner half of the outline.
  if (fill) DrawFill(dc, path, box, shiftedClip, clip);
  if (outline) DrawOutline(dc, path, shiftedClip);
}

void CDeviceNode::Draw(CDC* dc, CRect*, CRect* clip, int lines) {
  CRect box, shiftedClip;
  // Placement is tested here as well as in DrawLayers, so that a hidden node or one outside clip
  // returns before its type is changed.
  if (!clip || !PlaceForDrawing(dc, *clip, box, shiftedClip)) return;
  // Noted before the type changes below: this call draws no outline, while the next one draws a
  // rectangle unless the node is a dot. The foreground picture is drawn last, over the layers, and
  // needs no shape.
  const bool shapeless = !HasShape();
  DrawLayers(dc, *clip, lines, true, true);
  if (shapeless) SetNodeType(NODE_RECTANGLE);
  if (m_bHasFgImage) DrawForegroundImage(dc, *clip);
}

// Passing 0 lines gives an arrow the full height of the box. Unlike Draw, the single-layer calls
// neither change the node type nor paint the foreground picture.
void CDeviceNode::DrawBackground(CDC* dc, const CTRect<double>&, const CTRect<double>& clip) const {
  DrawLayers(dc, ConvertPix::InchToPix(clip, dc), 0, true, false);
}

void CDeviceNode::DrawForeground(CDC* dc, const CTRect<double>&, const CTRect<double>& clip) const {
  DrawLayers(dc, ConvertPix::InchToPix(clip, dc), 0, false, true);
}
