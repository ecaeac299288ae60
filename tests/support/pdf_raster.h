// Test helper: a drawing made on a PDF page and rastered back at 96 dpi (pdftoppm), so that the printed
// form can be checked at the same pixels as the screen form.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pdf_target.h"
#include "tests/support/test_output.h"

namespace testing_support {

// Draws on a page of width x height pixels at 96 dpi, kept in the test output as <name>.pdf, and gives
// its raster; null (with a test failure) when the page cannot be made or read back.
inline std::unique_ptr<gdi::ImageTarget> RasterOfPdf(const std::string& name, int width, int height,
                                                     const std::function<void(CDC*)>& draw) {
  const std::string pdf = OutputPath(name + ".pdf"), raster = OutputPath(name + "_pdf");
  {
    auto page = std::make_shared<gdi::PdfTarget>(pdf, width / 96.0, height / 96.0, 96);
    CDC dc;
    dc.CreateOnTarget(page);
    draw(&dc);
    dc.DeleteDC();
    if (!page->Finish()) {
      ADD_FAILURE() << "the page " << pdf << " could not be finished";
      return nullptr;
    }
  }
  const std::string command = "pdftoppm -r 96 -png -singlefile '" + pdf + "' '" + raster + "'";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << command;
    return nullptr;
  }
  cairo_surface_t* png = cairo_image_surface_create_from_png((raster + ".png").c_str());
  std::unique_ptr<gdi::ImageTarget> picture;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    picture = std::make_unique<gdi::ImageTarget>(width, height);
    cairo_set_source_surface(picture->Context(), png, 0, 0);
    cairo_paint(picture->Context());
  } else {
    ADD_FAILURE() << "the raster of " << pdf << " could not be read";
  }
  cairo_surface_destroy(png);
  return picture;
}

}  // namespace testing_support
