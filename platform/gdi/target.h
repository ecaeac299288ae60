// gdi::Target: the contract every drawing target (window, picture in memory, PDF, printer page) fulfils.
#pragma once

#include <optional>

#include <cairo.h>

#include "platform/gdi/region.h"

namespace gdi {

// What GetDeviceCaps answers, in device pixels. The physical sheet and its offset matter for printers;
// other targets report their own size there.
struct DeviceCaps {
  int width = 0;   // HORZRES
  int height = 0;  // VERTRES
  int dpiX = 96;   // LOGPIXELSX
  int dpiY = 96;   // LOGPIXELSY
  int bitsPerPixel = 32;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
  bool printer = false;  // TECHNOLOGY: DT_RASPRINTER rather than DT_RASDISPLAY
};

class Target {
 public:
  virtual ~Target() = default;
  // A cairo context whose user space is device pixels. Device contexts save its state when they start and
  // restore it when they end, so a context handed over by a window keeps its own clip and transform.
  virtual cairo_t* Context() = 0;
  virtual const DeviceCaps& Caps() const = 0;
  // The device pixels drawing may touch at all (a window's paint region); none means the whole target.
  virtual std::optional<Region> BaseClip() const { return std::nullopt; }
};

}  // namespace gdi
