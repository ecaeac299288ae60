// The picture device's life, assignment, display flags, sizing and what it tells of its picture.
#include "core/devices/device_image.h"

#include <algorithm>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"

namespace {

// Keeps a chart picture's own state apart from its pixels: the object holds the rectangle, tile
// bits and look, while the decoded picture sits in a pool record found by comparing image paths.
// Copies refer to the same record, so CloseFile runs before a picture is replaced and when the
// object dies. The accessors reach the record through GetImage and answer null, 1 or a zero size
// when nothing is decoded. The tile bits set here also decide how the two PreProcess methods let
// the box be sized.
int CompareRecords(const LeadImage* const* item, const LeadImage* const* value) {
  return (*item)->m_Path.Compare((*value)->m_Path);
}

}  // namespace

CAttributePool<LeadImage>& GetImagePool() {
  // Built on the first call, so a picture made during static start-up already finds its pool.
  static CAttributePool<LeadImage> pool(true, &CompareRecords);
  return pool;
}

CDeviceImage::CDeviceImage() : BINDING_OBJ(0, 0, 0, 0), cKCXobject(KcxTypes::KCX_CDeviceImage, true) {}

CDeviceImage::CDeviceImage(uint32_t journalId)
    : BINDING_OBJ(0, 0, 0, 0), cKCXobject(KcxTypes::KCX_CDeviceImage, false) {
  id_ = journalId;
}

CDeviceImage::CDeviceImage(const CDeviceImage& other) : CDeviceImage() {
  *this = other;
  // Assignment leaves the target's intensity alone, so a new copy has to take it separately.
  m_nIntensity = other.m_nIntensity;
}

CDeviceImage::~CDeviceImage() { CloseFile(); }

CDeviceImage& CDeviceImage::operator=(const CDeviceImage& other) {
  // Without this test CloseFile would drop the very picture about to be copied.
  if (this == &other) return *this;
  CloseFile();
  if (other.m_Picture.IsValid()) m_Picture = other.m_Picture;
  cKCXobject::operator=(other);
  BINDING_OBJ::operator=(other);
  m_SourceRect = other.m_SourceRect;
  m_bBicubic = other.m_bBicubic;
  m_Bevels = other.m_Bevels;
  m_nTileMode = other.m_nTileMode;
  m_bBevelled = other.m_bBevelled;
  // Copied after CloseFile, which resets both transparency fields.
  m_bTransparent = other.m_bTransparent;
  m_nTransparentColor = other.m_nTransparentColor;
  return *this;
}

CDeviceImage& CDeviceImage::operator=(const CTRect<double>& rect) {
  BINDING_OBJ::operator=(rect);
  return *this;
}

CDeviceImage& CDeviceImage::operator=(const BINDING_OBJ& other) {
  BINDING_OBJ::operator=(other);
  return *this;
}

void CDeviceImage::Clear() {
  CloseFile();
  SetRectEmpty();
  m_SourceRect.SetRectEmpty();
}

bool CDeviceImage::IsVisible() const { return GetImage() && BINDING_OBJ::IsVisible(); }

LeadImage* CDeviceImage::GetImage() const { return GetImagePool().Get(m_Picture); }

_BITMAPHANDLE* CDeviceImage::GetBitmap() const {
  const LeadImage* record = GetImage();
  return record ? record->m_pBitmap : nullptr;
}

const wchar_t* CDeviceImage::GetFileName() const {
  const LeadImage* record = GetImage();
  return record ? record->m_Path.m_Path.GetString() : nullptr;
}

double CDeviceImage::AspectX() const {
  const _BITMAPHANDLE* b = IsOpen() ? GetBitmap() : nullptr;
  return b && b->m_nHeight ? double(b->m_nWidth) / b->m_nHeight : 1;
}

double CDeviceImage::AspectY() const {
  const _BITMAPHANDLE* b = IsOpen() ? GetBitmap() : nullptr;
  return b && b->m_nWidth ? double(b->m_nHeight) / b->m_nWidth : 1;
}

CTSize<double> CDeviceImage::UnscaledSize() const {
  if (!IsOpen()) return CTSize<double>(0, 0);
  const _BITMAPHANDLE* b = GetBitmap();
  return ConvertPix::PixToInch(CSize(b->m_nWidth, b->m_nHeight), nullptr);
}

void CDeviceImage::Center(bool on) {
  // Centring and tiling exclude each other, while both tile directions may be on together.
  // SetTileMode stores its bits without this exclusion.
  if (on) m_nTileMode = (m_nTileMode | TILE_CENTER) & ~uint32_t(TILE_VERTICAL | TILE_HORIZONTAL);
  else m_nTileMode &= ~uint32_t(TILE_CENTER);
}

void CDeviceImage::TileHorizontally(bool on) {
  if (on) m_nTileMode = (m_nTileMode | TILE_HORIZONTAL) & ~uint32_t(TILE_CENTER);
  else m_nTileMode &= ~uint32_t(TILE_HORIZONTAL);
}

void CDeviceImage::TileVertically(bool on) {
  if (on) m_nTileMode = (m_nTileMode | TILE_VERTICAL) & ~uint32_t(TILE_CENTER);
  else m_nTileMode &= ~uint32_t(TILE_VERTICAL);
}

void CDeviceImage::Stretch(bool on) {
  // Stretching has no bit of its own: it is what remains without tiling, so false changes nothing.
  if (on) m_nTileMode &= ~uint32_t(TILE_VERTICAL | TILE_HORIZONTAL);
}

void CDeviceImage::MaintainAspect(bool on) {
  if (on) m_nTileMode = (m_nTileMode | TILE_KEEP_ASPECT) & ~uint32_t(TILE_SHRINK_ASPECT);
  else m_nTileMode &= ~uint32_t(TILE_KEEP_ASPECT);
}

void CDeviceImage::MaintainAspectShrink(bool on) {
  if (on) m_nTileMode = (m_nTileMode | TILE_SHRINK_ASPECT) & ~uint32_t(TILE_KEEP_ASPECT);
  else m_nTileMode &= ~uint32_t(TILE_SHRINK_ASPECT);
}

bool CDeviceImage::PreProcessSizeRequest(int& handles) {
  handles = (m_nTileMode & (TILE_VERTICAL | TILE_HORIZONTAL | TILE_CENTER)) ? 15 : 31;
  return true;
}

bool CDeviceImage::PreProcessDeltaSize(CTPoint<double>& delta) {
  constexpr double kSmallest = 0.2;
  double width = std::max(Width() + delta.x, kSmallest), height = std::max(Height() + delta.y, kSmallest);
  const bool free = m_nTileMode & (TILE_VERTICAL | TILE_HORIZONTAL | TILE_CENTER);
  if (!free && IsOpen()) {
    const double w = GetBitmap()->m_nWidth, h = GetBitmap()->m_nHeight;
    // One side grows to fit the other, so neither falls back under the minimum. A 400 x 200
    // picture sized to 3 x 1 gets height 3 x 200 / 400 = 1.5; sized to 2 x 2 it gets width 4.
    if (w / h < width / height) height = width * h / w;
    else width = height * w / h;
  }
  // Turned back into a change from the present size, the form in which it came.
  delta.x = width - Width();
  delta.y = height - Height();
  return true;
}
