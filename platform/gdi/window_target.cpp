// The window target: reads the paint region from the context it is given.
#include "platform/gdi/window_target.h"

#include <cmath>

#include "platform/gdi/gdi_constants.h"

namespace gdi {

// Copies the context's clip into whole-pixel rectangles once, at construction, so a clip set on
// the context later does not change BaseClip.
WindowTarget::WindowTarget(cairo_t* cr, int clientWidth, int clientHeight, int bitsPerPixel) : cr_(cr) {
  caps_.width = caps_.physicalWidth = clientWidth;
  caps_.height = caps_.physicalHeight = clientHeight;
  caps_.bitsPerPixel = bitsPerPixel;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  // A clip that is not made of rectangles gives another status; clip_ then stays unset, which
  // means the whole target.
  if (list->status == CAIRO_STATUS_SUCCESS) {
    Region clip;
    for (int i = 0; i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      // Rounding outward keeps partly covered pixels: x 10.4 with width 5.2 becomes 10 to 16.
      RECT pixels{static_cast<LONG>(std::floor(r.x)), static_cast<LONG>(std::floor(r.y)),
                  static_cast<LONG>(std::ceil(r.x + r.width)), static_cast<LONG>(std::ceil(r.y + r.height))};
      clip.Combine(clip, Region(pixels), RGN_OR);
    }
    clip_ = clip;
  }
  cairo_rectangle_list_destroy(list);
}

}  // namespace gdi
