// Test helpers: every drawing target, each with a way to read back the pixels drawn on it.
#pragma once

#include <unistd.h>

#include <memory>
#include <string>

#include "canvas.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pdf_target.h"
#include "platform/gdi/printer_target.h"
#include "platform/gdi/recording_target.h"
#include "platform/gdi/window_target.h"

namespace gditest {

struct ImageKind {
  ImageKind(int w, int h) : image(std::make_shared<gdi::ImageTarget>(w, h)) {}
  std::shared_ptr<gdi::Target> Target() { return image; }
  const gdi::ImageTarget& Pixels() { return *image; }
  std::shared_ptr<gdi::ImageTarget> image;
};

// Replayed onto a white picture when read.
struct RecordingKind {
  RecordingKind(int w, int h) : recording(std::make_shared<gdi::RecordingTarget>(w, h)), image(w, h) {}
  std::shared_ptr<gdi::Target> Target() { return recording; }
  const gdi::ImageTarget& Pixels() {
    cairo_surface_flush(recording->Surface());
    cairo_set_source_surface(image.Context(), recording->Surface(), 0, 0);
    cairo_paint(image.Context());
    return image;
  }
  std::shared_ptr<gdi::RecordingTarget> recording;
  gdi::ImageTarget image;
};

// A window whose paint region is the whole client area.
struct WindowKind {
  WindowKind(int w, int h) : backing(w, h), window(std::make_shared<gdi::WindowTarget>(backing.Context(), w, h)) {}
  std::shared_ptr<gdi::Target> Target() { return window; }
  const gdi::ImageTarget& Pixels() { return backing; }
  gdi::ImageTarget backing;
  std::shared_ptr<gdi::WindowTarget> window;
};

// A printer page of 96 dots per inch on a context measured in inches.
struct PrinterKind {
  PrinterKind(int w, int h) : backing(w, h) {
    cairo_scale(backing.Context(), 96, 96);  // user space in inches, as a printing system might hand it
    gdi::DeviceCaps caps;
    caps.width = caps.physicalWidth = w;
    caps.height = caps.physicalHeight = h;
    printer = std::make_shared<gdi::PrinterTarget>(backing.Context(), caps, 1.0);
  }
  std::shared_ptr<gdi::Target> Target() { return printer; }
  const gdi::ImageTarget& Pixels() { return backing; }
  gdi::ImageTarget backing;
  std::shared_ptr<gdi::PrinterTarget> printer;
};

// A PDF page of 72 dots per inch, so that a device pixel is one of the page's points; read by replaying
// the page drawn so far onto a white picture. Each page is a file of its own, since suites run in parallel.
struct PdfKind {
  PdfKind(int w, int h) : pdf(std::make_shared<gdi::PdfTarget>(FileName(), w / 72.0, h / 72.0, 72)), image(w, h) {}
  std::shared_ptr<gdi::Target> Target() { return pdf; }
  const gdi::ImageTarget& Pixels() {
    cairo_surface_t* page = cairo_get_target(pdf->Context());
    cairo_surface_flush(page);
    cairo_set_source_surface(image.Context(), page, 0, 0);
    cairo_paint(image.Context());
    return image;
  }
  static std::string FileName() {
    static int pages = 0;
    return OutputPath("every_target_" + std::to_string(getpid()) + "_" + std::to_string(++pages) + ".pdf");
  }
  std::shared_ptr<gdi::PdfTarget> pdf;
  gdi::ImageTarget image;
};

}  // namespace gditest
