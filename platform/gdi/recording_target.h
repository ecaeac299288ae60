// gdi::RecordingTarget: a target that records drawing for later replay (and serves for measuring).
#pragma once

#include "platform/gdi/target.h"

namespace gdi {

class RecordingTarget : public Target {
 public:
  RecordingTarget(int width, int height, int dpi = 96);
  ~RecordingTarget() override;
  RecordingTarget(const RecordingTarget&) = delete;
  RecordingTarget& operator=(const RecordingTarget&) = delete;

  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }
  // The recording, to replay onto another surface with cairo_set_source_surface.
  cairo_surface_t* Surface() const { return surface_; }

 private:
  DeviceCaps caps_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace gdi
