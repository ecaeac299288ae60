// Saving, setting and restoring the clip regions that text drawing uses.
#include "core/foundations/text_layout_private.h"

#include <algorithm>

namespace TEXTOUT {

SavedClipRegions::SavedClipRegions(CDC* dc) {
  for (HDC handle : {dc->m_hDC, dc->m_hAttribDC}) {
    if (!handle || (count_ == 1 && saved_[0].dc == handle)) continue;
    Saved& s = saved_[count_++];
    s.dc = handle;
    s.region = ::CreateRectRgn(0, 0, 0, 0);
    if (s.region && ::GetClipRgn(handle, s.region) != 1) {
      ::DeleteObject(s.region);
      s.region = nullptr;
    }
  }
}

SavedClipRegions::~SavedClipRegions() {
  for (int i = 0; i < count_; ++i) {
    if (saved_[i].region) ::DeleteObject(saved_[i].region);
  }
}

void SavedClipRegions::Restore() const {
  for (int i = 0; i < count_; ++i) ::SelectClipRgn(saved_[i].dc, saved_[i].region);
}

void ClipOutputTo(CDC* dc, const RECT& logical) {
  POINT corners[2] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
  ::LPtoDP(dc->m_hDC, corners, 2);
  // A mapping with a negative extent flips the corners.
  HRGN region = ::CreateRectRgn(std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y));
  if (!region) return;
  ::SelectClipRgn(dc->m_hDC, region);  // the context keeps a copy
  ::DeleteObject(region);
}

}  // namespace TEXTOUT
