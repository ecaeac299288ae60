// gdi::WindowTarget: a window's paint context handed over by the user interface (borrowed, not owned).
#pragma once

#include "platform/gdi/target.h"

namespace gdi {

class WindowTarget : public Target {
 public:
  // cr's user space must be the window's client pixels; its clip (the paint region) bounds all drawing.
  // cr must outlive this target and every device context made on it.
  WindowTarget(cairo_t* cr, int clientWidth, int clientHeight, int bitsPerPixel = 24);

  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }
  std::optional<Region> BaseClip() const override { return clip_; }

 private:
  DeviceCaps caps_;
  cairo_t* cr_;
  std::optional<Region> clip_;
};

}  // namespace gdi
