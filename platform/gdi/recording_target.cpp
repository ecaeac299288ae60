// The recording target on a cairo recording surface.
#include "platform/gdi/recording_target.h"

#include <algorithm>

namespace gdi {

// Sets up a bounded cairo recording surface and its context, raising width and height to at least
// 1 so that a zero or negative size still gives a non-empty extent.
RecordingTarget::RecordingTarget(int width, int height, int dpi) {
  caps_.width = caps_.physicalWidth = std::max(width, 1);
  caps_.height = caps_.physicalHeight = std::max(height, 1);
  caps_.dpiX = caps_.dpiY = dpi;
  cairo_rectangle_t extents{0, 0, double(caps_.width), double(caps_.height)};
  surface_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  cr_ = cairo_create(surface_);
}

RecordingTarget::~RecordingTarget() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

}  // namespace gdi
