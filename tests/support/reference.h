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
    int different = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const COLORREF a = picture.Pixel(x, y), b = copy.Pixel(x, y);
        const int d = std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                                std::abs(GetBValue(a) - GetBValue(b))});
        different += d > 24;
      }
    share = double(different) / (w * h);
  }
  cairo_surface_destroy(stored);
  return share;
}

}  // namespace testing_support
