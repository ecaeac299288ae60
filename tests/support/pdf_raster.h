// Test helper: PDF pages rastered back at 96 dpi (pdftoppm), so that the printed form can be checked at
// the same pixels as the screen form; a drawing made on a page of its own, and the pages of a PDF file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include <cairo.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pdf_target.h"
#include "tests/support/test_output.h"

namespace testing_support {

// Page `page` (from 1) of a PDF file rastered at 96 dpi into a picture of width x height pixels; null
// (with a test failure) when it cannot be rastered or read back.
inline std::unique_ptr<gdi::ImageTarget> RasterOfPdfPage(const std::string& pdf, int page, int width, int height) {
  const std::string raster = pdf + "_page" + std::to_string(page);
  const std::string command = "pdftoppm -r 96 -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) +
                              " '" + pdf + "' '" + raster + "'";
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

// How many pages the PDF file has, counted by its page objects.
inline int PdfPageCount(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// The first page's sheet in points (width, height), from its media box; 0 x 0 when there is none.
inline std::pair<double, double> PdfMediaBox(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch match;
  const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
  if (!std::regex_search(bytes, match, box)) return {0, 0};
  return {std::stod(match[1]), std::stod(match[2])};
}

// Draws on a page of width x height pixels at 96 dpi, kept in the test output as <name>.pdf, and gives
// its raster; null (with a test failure) when the page cannot be made or read back.
inline std::unique_ptr<gdi::ImageTarget> RasterOfPdf(const std::string& name, int width, int height,
                                                     const std::function<void(CDC*)>& draw) {
  const std::string pdf = OutputPath(name + ".pdf");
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
  return RasterOfPdfPage(pdf, 1, width, height);
}

}  // namespace testing_support
