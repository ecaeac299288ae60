// CDeviceNode: keeping its fill picture and its foreground picture in line with its settings, and where
// the foreground picture goes.
#include <algorithm>

#include "core/devices/convert_pix.h"
#include "core/devices/device_node.h"
#include "platform/gdi/gdi_constants.h"

namespace {

// The pixel size the fill picture should be decoded at for the box, or (0, 0) for its own size.
CSize WantedSize(const CFillStyle& fill, const CRect& box) {
  const uint32_t mode = fill.m_TileMode;
  const double w = fill.m_Picture.m_nWidth, h = fill.m_Picture.m_nHeight;
  // The path's size numbers are not stored with the fill, so they are often 0: the picture's own size.
  if (mode & (TILE_VERTICAL | TILE_HORIZONTAL)) return w > 0 && h > 0 ? CSize(LONG(w), LONG(h)) : CSize(0, 0);
  if (mode & TILE_KEEP_ASPECT) {
    if (w <= 0 || h <= 0) return CSize(0, 0);
    const double scale = std::max(box.Width() / w, box.Height() / h);
    return CSize(static_cast<LONG>(w * scale), static_cast<LONG>(h * scale));
  }
  if (mode & TILE_CENTER) return CSize(0, 0);
  return box.Size();
}

bool SamePicture(const LeadImage& loaded, const tagImagePath& wanted) {
  return loaded.m_Path.m_Path == wanted.m_Path && loaded.m_Path.m_nOffset == wanted.m_nOffset &&
         (wanted.m_nLength == 0 || loaded.m_Path.m_nLength == wanted.m_nLength);
}

}  // namespace

void CDeviceNode::SetFill(const CFillStyle* fill, bool reload) {
  m_bBgImageFailed = false;
  CDeviceNodePropertiesEx::SetFill(fill);
  if (reload) ReloadImage(ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), nullptr));
}

void CDeviceNode::ReloadImage(const CRect& box) const {
  const CFillStyle* fill = GetFill();
  if (fill) {
    m_BgImage.SetIntensity(fill->m_nFadeLevel);
    m_BgImage.SetTileMode(fill->m_TileMode);
  }
  if (m_bBgImageFailed) return;
  try {
    if (!fill || fill->m_nKind != CFillStyle::FILL_PICTURE || fill->m_Picture.m_Path.IsEmpty()) {
      m_BgImage.CloseFile();
      return;
    }
    const tagImagePath& path = fill->m_Picture;
    const LeadImage* loaded = m_BgImage.GetImage();
    if (!loaded || !SamePicture(*loaded, path)) {
      m_BgImage.LoadFile(path);
      loaded = m_BgImage.GetImage();
    }
    const CSize wanted = WantedSize(*fill, box);
    if (loaded && wanted.cx > 0 && wanted.cy > 0 &&
        (uint32_t(wanted.cx) != loaded->m_Path.m_nWidth || uint32_t(wanted.cy) != loaded->m_Path.m_nHeight)) {
      const tagImagePath from = loaded->m_Path;
      m_BgImage.LoadFile(from.m_Path.GetString(), from.m_nOffset, from.m_nLength, uint32_t(wanted.cx),
                         uint32_t(wanted.cy));
    }
  } catch (CException* e) {
    // Remembered, so that a broken picture costs one attempt and not one per drawing.
    e->Delete();
    m_bBgImageFailed = true;
  }
}

bool CDeviceNode::LoadFGImage() const {
  if (m_bFgImageFailed || !m_bHasFgImage) return false;
  if (m_FgImageFile.m_Path.IsEmpty()) {
    m_FgImage.CloseFile();
    return false;
  }
  const LeadImage* loaded = m_FgImage.GetImage();
  if (loaded && loaded->m_Path.m_Path == m_FgImageFile.m_Path && m_FgImage.IsOpen()) return true;
  try {
    if (m_FgImage.LoadFile(m_FgImageFile.m_Path.GetString(), m_FgImageFile.m_nOffset, m_FgImageFile.m_nLength,
                           m_FgImageFile.m_nWidth, m_FgImageFile.m_nHeight) &&
        m_FgImage.IsOpen())
      return true;
  } catch (CException* e) {
    e->Delete();
  }
  m_bFgImageFailed = true;
  return false;
}

bool CDeviceNode::ForegroundPlace(const CTRect<double>& box, CTRect<double>& place) const {
  if (!LoadFGImage()) return false;
  CTRect<double> inner = box;
  if (const CPenStyle* pen = GetFgStyle(); pen && pen->m_nStyle != PS_NULL)
    inner.InflateRect(-pen->m_dWidth, -pen->m_dWidth);
  const CTSize<double> own = m_FgImage.UnscaledSize();
  if (own.cx <= 0 || own.cy <= 0) return false;
  const double ratio = own.cx / own.cy, width = inner.Width(), height = inner.Height();
  place = inner;
  place.right = std::min({inner.left + height * ratio, inner.left + width / 2 - 0.5, inner.left + own.cx});
  if (place.Width() <= 0) return false;  // a box too narrow to spare room for it
  place.bottom = std::min({inner.top + height, inner.top + own.cy, inner.top + place.Width() / ratio});
  if (height >= place.Height()) place.OffsetRect(0, (height - place.Height()) / 2);
  if (m_FgImagePosition == ANN_POS_CENTER) place.OffsetRect(width / 2 - place.Width() / 2, 0);
  else if (m_FgImagePosition == ANN_POS_RIGHT) place.OffsetRect(width - place.Width(), 0);
  return true;
}

bool CDeviceNode::UpdateFGImageLocation() const {
  CTRect<double> place;
  if (!ForegroundPlace(*this, place)) return false;
  m_FgImage = place;
  m_FgImage.SetTileMode(TILE_SHRINK_ASPECT);
  return true;
}
