// gdi::PrinterTarget: one printer page, drawn on the cairo context the printing system gives for it.
#pragma once

#include "platform/gdi/target.h"

namespace gdi {

class PrinterTarget : public Target {
 public:
  // cr's user space has unitsPerInch units per inch with its origin at the sheet's corner; device
  // pixels are 1/dpi inch with their origin at the printable area (caps.physicalOffsetX/Y from the corner).
  // cr is borrowed and must outlive the target.
  PrinterTarget(cairo_t* cr, const DeviceCaps& caps, double unitsPerInch);
  ~PrinterTarget() override;

  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }

 private:
  DeviceCaps caps_;
  cairo_t* cr_;
};

}  // namespace gdi
