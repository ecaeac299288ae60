// CDeviceNode: construction, assignment, settings, text padding and sizing of a boxed node.
#include "core/devices/device_node.h"

#include <algorithm>
#include <cmath>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"

namespace {

// One pixel in inches, horizontally and vertically.
const CTSize<double>& OnePixel() {
  // The conversion runs once, on the first call, and without a device context, so padding and
  // sizing share one pixel size whatever context is later drawn to.
  static const CTSize<double> pixel = ConvertPix::PixToInch(CSize(1, 1), nullptr);
  return pixel;
}

// Measures the font selected in dc at that moment, so the font must be selected before
// SetRectWidth or SetRectHeight is called. dc must not be null.
double TextHeight(CDC* dc) {
  TEXTMETRICW metrics{};
  dc->GetTextMetrics(&metrics);
  return ConvertPix::PixToInch(double(metrics.tmHeight), dc, ConvertPix::AXIS_Y);
}

// One shared empty path lets FgFile answer a reference when no file is kept, and is the value
// KeepFgFile compares with to recognise "no file".
const tagImagePath& NoFile() {
  static const tagImagePath none;
  return none;
}

}  // namespace

CDeviceNode::CDeviceNode(KcxTypes::KCX_CLASS_TYPES type) : cKCXobject(static_cast<uint16_t>(type), true) {}

// The bases start out default and the assignment then fills them, so copying has one list of
// fields: a new field has to be added in operator= to be copied either way.
CDeviceNode::CDeviceNode(const CDeviceNode& other, KcxTypes::KCX_CLASS_TYPES type)
    : BINDING_OBJ(), CDeviceNodePropertiesEx(), cKCXobject(static_cast<uint16_t>(type), true) {
  *this = other;
}

CDeviceNode& CDeviceNode::operator=(const CDeviceNode& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(other);
  CDeviceNodePropertiesEx::operator=(other);
  cKCXobject::operator=(other);
  m_nReserved = other.m_nReserved;
  m_bReserved = other.m_bReserved;
  m_TriLeft = other.m_TriLeft;
  m_TriRight = other.m_TriRight;
  m_bDotOverride = other.m_bDotOverride;
  m_bHasFgImage = other.m_bHasFgImage;
  m_FgImagePosition = other.m_FgImagePosition;
  m_bFgWatermark = other.m_bFgWatermark;
  // The node gets its own copy of the path, so the two nodes can change or drop their files
  // independently.
  if (other.m_pFgImageFile) KeepFgFile(*other.m_pFgImageFile);
  else m_pFgImageFile.reset();
  m_TextPosition = other.m_TextPosition;
  m_BgImage.AssignFrom(other.m_BgImage);
  m_bBgImageFailed = other.m_bBgImageFailed;
  // The foreground picture itself is not copied, only its settings, so this node makes its own
  // attempt to load it. The fill picture is copied, and its failure flag goes with it.
  m_bFgImageFailed = false;
  return *this;
}

CDeviceNode& CDeviceNode::operator=(const CTRect<double>& box) {
  BINDING_OBJ::operator=(box);
  return *this;
}

CDeviceNode& CDeviceNode::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

// Replaces only the CDeviceNodeProperties part; what CDeviceNodePropertiesEx adds to it keeps its
// value, unlike in the overload below.
CDeviceNode& CDeviceNode::operator=(const CDeviceNodeProperties& look) {
  CDeviceNodeProperties::operator=(look);
  return *this;
}

CDeviceNode& CDeviceNode::operator=(const CDeviceNodePropertiesEx& look) {
  CDeviceNodePropertiesEx::operator=(look);
  return *this;
}

void CDeviceNode::Clear() {
  BINDING_OBJ::operator=(CTRect<double>());
  m_nReserved = 0;
  m_bReserved = 0;
  m_TriLeft = CTSize<double>(0, 0);
  m_TriRight = CTSize<double>(0, 0);
  m_bDotOverride = false;
  m_bHasFgImage = false;
  m_bBgImageFailed = false;
  CDeviceNodePropertiesEx::operator=(CDeviceNodePropertiesEx());
}

bool CDeviceNode::PreProcessDeltaSize(CTPoint<double>& delta) {
  BINDING_OBJ::PreProcessDeltaSize(delta);
  return true;
}

bool CDeviceNode::PreProcessSizeRequest(int& sizing) {
  BINDING_OBJ::PreProcessSizeRequest(sizing);
  return true;
}

void CDeviceNode::SetHasForegroundImage(const bool* has) {
  m_bHasFgImage = has && *has;
  m_bFgImageFailed = false;
}

const tagImagePath& CDeviceNode::FgFile() const { return m_pFgImageFile ? *m_pFgImageFile : NoFile(); }

// An existing copy is overwritten in place, so a reference from FgFile survives a change from one
// file to another, but dangles once an empty path drops the copy.
void CDeviceNode::KeepFgFile(const tagImagePath& file) {
  if (file == NoFile()) m_pFgImageFile.reset();
  else if (m_pFgImageFile) *m_pFgImageFile = file;
  else m_pFgImageFile = std::make_unique<tagImagePath>(file);
}

void CDeviceNode::SetForegroundImageFileName(const tagImagePath& file) {
  KeepFgFile(file);
  m_bFgImageFailed = false;
}

void CDeviceNode::SetIsForegroundImageWatermark(const bool* watermark) { m_bFgWatermark = watermark && *watermark; }

void CDeviceNode::SetForegroundImagePosition(const ANN_POSITION* position) {
  m_FgImagePosition = position ? *position : ANN_POS_NONE;
}

const ANN_POSITION* CDeviceNode::GetForegroundImagePosition() const {
  // ANN_POS_NONE stands for "not set", mirroring the setter's treatment of null. The pointer leads
  // into the node, so it shows later changes and must not outlive the node.
  return m_FgImagePosition == ANN_POS_NONE ? nullptr : &m_FgImagePosition;
}

void CDeviceNode::SetTextPosition(const ANN_POSITION* position) { m_TextPosition = position ? *position : ANN_POS_NONE; }

const ANN_POSITION* CDeviceNode::GetTextPosition() const {
  return m_TextPosition == ANN_POS_NONE ? nullptr : &m_TextPosition;
}

// Starts from 7 pixels left and right (6 here, 1 added at the end) and 3 above and below, then
// widens the sides by shape. Only the sides depend on the shape or on height. A node without a
// type keeps the plain padding.
CTRect<double> CDeviceNode::Padding(double height) const {
  const CTSize<double>& px = OnePixel();
  CTRect<double> pad(6 * px.cx, 3 * px.cy, 6 * px.cx, 3 * px.cy);
  const NODE_TYPE* type = GetNodeType();
  switch (type ? *type : NODE_NONE) {
    case NODE_ARROW:
      pad.right += GetArrowWidth() * 0.5;
      break;
    case NODE_DOUBLE_ARROW:
      pad.left += GetArrowWidth() * 0.5;
      pad.right += GetArrowWidth() * 0.5;
      break;
    case NODE_TAB_SLANTED_LEFT:
      // The slant's run grows with the height: at 1 inch high this reserves about 0.577 inch, and
      // the right-slanted case about 0.268 inch.
      pad.left += height / std::tan(1.04719755);
      break;
    case NODE_TAB_SLANTED_RIGHT:
      pad.left += 2 * px.cx;
      pad.right += height / std::tan(1.3089969375) - 2 * px.cx;
      break;
    case NODE_TAB_UPRIGHT:
      pad.left += 2 * px.cx;
      pad.right += 2 * px.cx;
      break;
    default:
      break;
  }
  pad.left += px.cx;
  pad.right += px.cx;
  return pad;
}

CTRect<double> CDeviceNode::GetInnerTextPadding() const { return Padding(Height()); }

CTRect<double> CDeviceNode::TextArea(const CTRect<double>& box) const {
  CTRect<double> room = box;
  CTRect<double> picture;
  if (ForegroundPlace(box, picture)) {
    // With the text centred, the picture's width comes off both sides to keep the text in the
    // middle: a box from 0 to 4 with a picture 1 wide leaves 1 to 3. For left or right, the text
    // ends or begins at the picture's edge. Other positions let text and picture overlap.
    switch (m_TextPosition) {
      case ANN_POS_CENTER:
        room.left += picture.Width();
        room.right -= picture.Width();
        break;
      case ANN_POS_LEFT:
        room.right = picture.left;
        break;
      case ANN_POS_RIGHT:
        room.left = picture.right;
        break;
      default:
        break;
    }
  }
  const CTRect<double> pad = Padding(box.Height());
  return CTRect<double>(room.left + pad.left, room.top + pad.top, room.right - pad.right, room.bottom - pad.bottom);
}

CTRect<double> CDeviceNode::GetInnerTextArea() const { return TextArea(*this); }

bool CDeviceNode::CanFitInNode(const CTRect<double>& textRect) const {
  // The slanted sides need more room the taller the box, so the box is first made as tall as the text.
  const CTRect<double> pad = Padding(Height());
  // Only pad's top and bottom are used, and these do not depend on the height, so taking them from
  // the present box is enough. TextArea works out the slants again for the new height.
  const CTRect<double> box(left, textRect.top - pad.top, right, textRect.bottom + pad.bottom);
  const double room = TextArea(box).Width();
  return room >= textRect.Width() || textRect.Width() - room < OnePixel().cx;
}

void CDeviceNode::SetRectWidth(CDC* dc, double width, bool triLeft, bool triRight, const CTRect<double>* rect) {
  const double textHeight = TextHeight(dc);
  CTRect<double> box(1.0, 1.0, 1.0, 1.0);
  if (rect) box = CTRect<double>(rect->left, rect->top, rect->left + width + OnePixel().cx, rect->bottom);
  // Each call decides afresh whether the node is a dot, but the NODE_NONE set for a dot is not
  // undone by a later non-zero width.
  m_bDotOverride = false;
  if (width == 0) {
    SetNodeType(NODE_NONE);
    // The type alone would not last, because Draw turns a shapeless node into NODE_RECTANGLE;
    // HasShape also checks this flag, so the dot stays without an outline.
    m_bDotOverride = true;
    const CPenStyle* pen = GetFgStyle();
    // With a box 0.2 high and text 0.17 high, a 0.1 pen gives a width of 0.2, while a 0.3 pen
    // gives 0.17 + 0.15 = 0.32.
    box.right = pen && pen->m_dWidth > box.Height() ? box.left + textHeight + 0.15 : box.left + box.Height();
  }
  // False leaves the triangle at its earlier size rather than clearing it.
  if (triLeft) m_TriLeft = CTSize<double>(0.1, 0.1);
  if (triRight) m_TriRight = CTSize<double>(0.1, 0.1);
  AbsSize(box);
}

void CDeviceNode::SetRectHeight(CDC* dc, double height, const CTRect<double>* rect) {
  const double textHeight = TextHeight(dc);
  CTRect<double> box(1.0, 1.0, 1.0, 1.0);
  if (rect) box = CTRect<double>(rect->left, rect->top, rect->right, rect->top + height + OnePixel().cy);
  // Applies without rect too: the point at (1, 1) becomes as tall as the text but keeps zero
  // width.
  box.bottom = std::max(box.bottom, box.top + textHeight);
  AbsSize(box);
}
