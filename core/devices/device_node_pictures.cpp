// CDeviceNode: keeping its fill picture and its foreground picture in line with its settings, and where
// the foreground picture goes.
#include <algorithm>

#include "core/devices/convert_pix.h"
#include "core/devices/device_node.h"
#include "platform/gdi/gdi_constants.h"

namespace {

// The pixel size the fill picture should be decoded at for the box, or (0, 0) for its own size.
CSize WantedSize(const CFillStyle& fill, const CRect& box) {
  // The mode bits are tested in turn and the first match wins, so a tiling bit outranks
  // TILE_KEEP_ASPECT, which outranks TILE_CENTER. With none of them set the picture is stretched
  // to the box.
  const uint32_t mode = fill.m_TileMode;
  const double w = fill.m_Picture.m_nWidth, h = fill.m_Picture.m_nHeight;
  // The path's size numbers are not stored with the fill, so they are often 0: the picture's own size.
  if (mode & (TILE_VERTICAL | TILE_HORIZONTAL)) return w > 0 && h > 0 ? CSize(LONG(w), LONG(h)) : CSize(0, 0);
  if (mode & TILE_KEEP_ASPECT) {
    if (w <= 0 || h <= 0) return CSize(0, 0);
    // The larger ratio makes the picture cover the box, spilling over on one side. A 200 x 100
    // picture in a 300 x 300 box has ratios 1.5 and 3, so it is decoded at 600 x 300.
    const double scale = std::max(box.Width() / w, box.Height() / h);
    return CSize(static_cast<LONG>(w * scale), static_cast<LONG>(h * scale));
  }
  if (mode & TILE_CENTER) return CSize(0, 0);
  return box.Size();
}

bool SamePicture(const LeadImage& loaded, const tagImagePath& wanted) {
  // A wanted length of 0 leaves the length open and matches whatever length was loaded.
  return loaded.m_Path.m_Path == wanted.m_Path && loaded.m_Path.m_nOffset == wanted.m_nOffset &&
         (wanted.m_nLength == 0 || loaded.m_Path.m_nLength == wanted.m_nLength);
}

}  // namespace

// The id a picture made with the node would have taken.
CDeviceNode::PictureSlot::PictureSlot() : m_nId(cKCXobject(KcxTypes::KCX_CDeviceImage, true).getId()) {}

std::unique_ptr<CDeviceImage> CDeviceNode::PictureSlot::Make() const {
  // Built under the slot's stored id with the settings collected so far, so a late picture ends up
  // as if it had existed from the start.
  auto made = std::make_unique<CDeviceImage>(m_nId);
  made->SetTileMode(m_nTileMode);
  made->SetIntensity(m_nIntensity);
  made->SetTransparent(false, m_nTransparentColor);
  return made;
}

// Creates the picture on first use. From then on the picture holds the settings, and the setters
// bypass the slot's own fields.
CDeviceImage& CDeviceNode::PictureSlot::Made() {
  if (!m_pMade) m_pMade = Make();
  return *m_pMade;
}

void CDeviceNode::PictureSlot::SetTileMode(uint32_t mode) {
  if (m_pMade) m_pMade->SetTileMode(mode);
  else m_nTileMode = mode;  // masked as the picture masks it, once made
}

void CDeviceNode::PictureSlot::SetIntensity(uint8_t intensity) {
  if (m_pMade) m_pMade->SetIntensity(intensity);
  else m_nIntensity = intensity;
}

void CDeviceNode::PictureSlot::CloseFile() {
  if (m_pMade) m_pMade->CloseFile();
  else m_nTransparentColor = 0;
}

void CDeviceNode::PictureSlot::AssignFrom(const PictureSlot& other) {
  if (other.m_pMade) {
    // Goes through Made() so that this slot has a picture of its own to copy into; the two slots
    // never share one.
    Made() = *other.m_pMade;
    return;
  }
  // The other stands for an empty picture, so this one becomes one again, keeping its intensity.
  if (m_pMade) m_nIntensity = m_pMade->GetIntensity();
  // The intensity has to be fetched before this, since it lives in the picture being destroyed.
  m_pMade.reset();
  m_nId = other.m_nId;
  m_nTileMode = other.m_nTileMode;
  m_nTransparentColor = other.m_nTransparentColor;
}

// An unmade slot writes a temporary picture built from its settings, so the record holds a picture
// either way and the slot stays unmade.
bool CDeviceNode::PictureSlot::jwrite(uint32_t journal, JOURNAL_OPERATIONS op) const {
  std::unique_ptr<CDeviceImage> unmade = m_pMade ? nullptr : Make();
  CDeviceImage& picture = m_pMade ? *m_pMade : *unmade;
  picture.setJournal(journal);
  return picture.jwrite(op);
}

bool CDeviceNode::PictureSlot::jread(uint32_t journal) {
  CDeviceImage& picture = Made();
  picture.setJournal(journal);
  // The nested record has its own head, so startRead must consume it and fill op before the body
  // is read.
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  return picture.startRead(op, type) && picture.jread(op);
}

void CDeviceNode::SetFill(const CFillStyle* fill, bool reload) {
  // Cleared before the reload, or ReloadImage would return early and never try the new fill.
  m_bBgImageFailed = false;
  CDeviceNodePropertiesEx::SetFill(fill);
  if (reload) ReloadImage(ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), nullptr));
}

void CDeviceNode::ReloadImage(const CRect& box) const {
  const CFillStyle* fill = GetFill();
  if (fill) {
    // Both settings are passed on before the failure check, so they follow the fill even while its
    // picture cannot be loaded.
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
    CDeviceImage& picture = m_BgImage.Made();
    const LeadImage* loaded = picture.GetImage();
    // Loading is skipped when the same picture is already held; the size check below still runs,
    // as the box may have changed.
    if (!loaded || !SamePicture(*loaded, path)) {
      picture.LoadFile(path);
      loaded = picture.GetImage();
    }
    const CSize wanted = WantedSize(*fill, box);
    // A wanted size of (0, 0) keeps the picture as loaded. Otherwise it is decoded again only when
    // its pixel size differs, so redrawing in an unchanged box costs no decoding.
    if (loaded && wanted.cx > 0 && wanted.cy > 0 &&
        (uint32_t(wanted.cx) != loaded->m_Path.m_nWidth || uint32_t(wanted.cy) != loaded->m_Path.m_nHeight)) {
      // Copied because loaded points into the picture that the next call loads anew.
      const tagImagePath from = loaded->m_Path;
      picture.LoadFile(from.m_Path.GetString(), from.m_nOffset, from.m_nLength, uint32_t(wanted.cx),
                       uint32_t(wanted.cy));
    }
  } catch (CException* e) {
    // Remembered, so that a broken picture costs one attempt and not one per drawing.
    e->Delete();
    // Further calls stop at the check above until SetFill or jread clears this.
    m_bBgImageFailed = true;
  }
}

bool CDeviceNode::LoadFGImage() const {
  if (m_bFgImageFailed || !m_bHasFgImage) return false;
  const tagImagePath& file = FgFile();
  // An empty path is not counted as a failure, so a file set later is still tried.
  if (file.m_Path.IsEmpty()) {
    m_FgImage.CloseFile();
    return false;
  }
  CDeviceImage& picture = m_FgImage.Made();
  const LeadImage* loaded = picture.GetImage();
  if (loaded && loaded->m_Path.m_Path == file.m_Path && picture.IsOpen()) return true;
  try {
    if (picture.LoadFile(file.m_Path.GetString(), file.m_nOffset, file.m_nLength, file.m_nWidth, file.m_nHeight) &&
        picture.IsOpen())
      return true;
  } catch (CException* e) {
    e->Delete();
  }
  // Reached both when LoadFile throws and when it returns without an open picture.
  m_bFgImageFailed = true;
  return false;
}

// Works out where the picture goes inside box without moving it. For an inner box 10 wide and 4
// high and a picture of 3 x 2, the width is min(6, 4.5, 3) = 3 and the height 2; centring
// vertically puts the top at 1. place means nothing when the answer is false.
bool CDeviceNode::ForegroundPlace(const CTRect<double>& box, CTRect<double>& place) const {
  if (!LoadFGImage()) return false;
  CTRect<double> inner = box;
  // The negative amounts shrink the box by the full pen width on each side, keeping the picture
  // off the border.
  if (const CPenStyle* pen = GetFgStyle(); pen && pen->m_nStyle != PS_NULL)
    inner.InflateRect(-pen->m_dWidth, -pen->m_dWidth);
  const CTSize<double> own = m_FgImage.Made().UnscaledSize();
  if (own.cx <= 0 || own.cy <= 0) return false;
  const double ratio = own.cx / own.cy, width = inner.Width(), height = inner.Height();
  place = inner;
  // The width is capped by the height at the picture's ratio, by half the box less 0.5, and by the
  // picture's own width, so it is never enlarged.
  place.right = std::min({inner.left + height * ratio, inner.left + width / 2 - 0.5, inner.left + own.cx});
  if (place.Width() <= 0) return false;  // a box too narrow to spare room for it
  place.bottom = std::min({inner.top + height, inner.top + own.cy, inner.top + place.Width() / ratio});
  if (height >= place.Height()) place.OffsetRect(0, (height - place.Height()) / 2);
  // The place starts at the left edge, so other positions need no shift. In the example above,
  // centre moves it by 3.5 and right by 7.
  if (m_FgImagePosition == ANN_POS_CENTER) place.OffsetRect(width / 2 - place.Width() / 2, 0);
  else if (m_FgImagePosition == ANN_POS_RIGHT) place.OffsetRect(width - place.Width(), 0);
  return true;
}

bool CDeviceNode::UpdateFGImageLocation() const {
  CTRect<double> place;
  if (!ForegroundPlace(*this, place)) return false;
  CDeviceImage& picture = m_FgImage.Made();
  // Assigning a rectangle sets only the picture's box. When no place is found, the earlier box and
  // tile mode remain.
  picture = place;
  picture.SetTileMode(TILE_SHRINK_ASPECT);
  return true;
}
