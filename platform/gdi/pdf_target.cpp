// The PDF target on a cairo PDF surface, scaled so that user space is device pixels.
#include "platform/gdi/pdf_target.h"

#include <cmath>

#include <cairo-pdf.h>

namespace gdi {

PdfTarget::PdfTarget(const std::string& path, double widthInches, double heightInches, int dpi) {
  caps_.dpiX = caps_.dpiY = dpi;
  caps_.width = caps_.physicalWidth = static_cast<int>(std::lround(widthInches * dpi));
  caps_.height = caps_.physicalHeight = static_cast<int>(std::lround(heightInches * dpi));
  caps_.bitsPerPixel = 24;
  caps_.printer = true;
  surface_ = cairo_pdf_surface_create(path.c_str(), widthInches * 72.0, heightInches * 72.0);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, 72.0 / dpi, 72.0 / dpi);
}

PdfTarget::~PdfTarget() {
  Finish();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PdfTarget::NextPage() { cairo_show_page(cr_); }

bool PdfTarget::Finish() {
  cairo_surface_finish(surface_);
  return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
}

}  // namespace gdi
