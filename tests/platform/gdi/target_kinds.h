// Test helpers: every drawing target, each with a way to read back the pixels drawn on it.
#pragma once

#include <memory>

#include "platform/gdi/image_target.h"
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

}  // namespace gditest
