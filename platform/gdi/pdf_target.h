// gdi::PdfTarget: pages of a PDF file, drawn in device pixels of a chosen resolution.
#pragma once

#include <string>

#include "platform/gdi/target.h"

namespace gdi {

class PdfTarget : public Target {
 public:
  // A page of widthInches x heightInches; one device pixel is 1/dpi inch. Written to path as pages finish.
  PdfTarget(const std::string& path, double widthInches, double heightInches, int dpi);
  ~PdfTarget() override;  // finishes the file
  PdfTarget(const PdfTarget&) = delete;
  PdfTarget& operator=(const PdfTarget&) = delete;

  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }

  // Ends the page and starts the next one; device contexts on this target must not be in use.
  void NextPage();
  // False when the file could not be written.
  bool Finish();

 private:
  DeviceCaps caps_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace gdi
