// The printer-page target: moves the printing system's context into printer device pixels.
#include "platform/gdi/printer_target.h"

namespace gdi {

PrinterTarget::PrinterTarget(cairo_t* cr, const DeviceCaps& caps, double unitsPerInch) : caps_(caps), cr_(cr) {
  caps_.printer = true;
  cairo_save(cr_);
  cairo_scale(cr_, unitsPerInch / caps_.dpiX, unitsPerInch / caps_.dpiY);
  cairo_translate(cr_, caps_.physicalOffsetX, caps_.physicalOffsetY);
}

PrinterTarget::~PrinterTarget() { cairo_restore(cr_); }

}  // namespace gdi
