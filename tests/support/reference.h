// Test helper: compares a picture with a stored reference PNG within a tolerance, the one comparison every
// picture test uses.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include <cairo.h>

#include "platform/gdi/image_target.h"
#include "tests/support/test_output.h"

namespace testing_support {

// The share of the pixels of a size-sized area, at aOrigin in a and bOrigin in b, whose channels differ
// by more than 24 levels: the one measure of two pictures' difference.
inline double ShareOfDifferentPixels(const gdi::ImageTarget& a, POINT aOrigin, const gdi::ImageTarget& b, POINT bOrigin,
                                     SIZE size) {
  if (size.cx <= 0 || size.cy <= 0) return 0;
  long different = 0;
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF p = a.Pixel(aOrigin.x + x, aOrigin.y + y), q = b.Pixel(bOrigin.x + x, bOrigin.y + y);
      const int d = std::max({std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                              std::abs(GetBValue(p) - GetBValue(q))});
      different += d > 24;
    }
  return double(different) / (double(size.cx) * size.cy);
}

// The reference is tests/fixtures/<folder>/<name>. Writes the picture to the test output (the folder's
// path joined to the name by dashes, but for the common folder); with VZ_UPDATE_REFERENCES set, also over
// the reference. Answers the share of pixels whose channels differ by more than 24 levels (1 when the
// reference is missing or of another size).
inline double DifferenceFromReference(const gdi::ImageTarget& picture, const std::string& name,
                                      const std::string& folder = "gdi") {
  const std::string reference = std::string(VZ_FIXTURES_DIR) + "/" + folder + "/" + name;
  std::string written = folder == "gdi" ? name : folder + "-" + name;
  std::replace(written.begin(), written.end(), '/', '-');
  picture.WritePng(OutputPath(written));
  if (std::getenv("VZ_UPDATE_REFERENCES")) picture.WritePng(reference);
  cairo_surface_t* stored = cairo_image_surface_create_from_png(reference.c_str());
  const int w = picture.Caps().width, h = picture.Caps().height;
  double share = 1;
  if (cairo_surface_status(stored) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(stored) == w &&
      cairo_image_surface_get_height(stored) == h) {
    gdi::ImageTarget copy(w, h);
    cairo_set_source_surface(copy.Context(), stored, 0, 0);
    cairo_paint(copy.Context());
    share = ShareOfDifferentPixels(picture, {0, 0}, copy, {0, 0}, {w, h});
  }
  cairo_surface_destroy(stored);
  return share;
}

}  // namespace testing_support
