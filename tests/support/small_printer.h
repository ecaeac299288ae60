// A scripted printer small enough to draw whole pages in memory.
#pragma once

#include "platform/ui/scripted_printers.h"

namespace testing_support {

// 100 dpi, a custom 8 x 10 inch sheet (800 x 1000), hard margins left 20, top 10, right 30, bottom 40.
inline ui::ScriptedPrinters::Printer SmallPrinter() {
  ui::ScriptedPrinters::Printer p;
  p.device = L"Small Sheet";
  p.driver = L"Small Driver";
  p.port = L"FILE:";
  p.dpiX = p.dpiY = 100;
  p.paperSize = DMPAPER_USER;
  p.paperLength = 2540;
  p.paperWidth = 2032;
  p.marginLeft = 20;
  p.marginTop = 10;
  p.marginRight = 30;
  p.marginBottom = 40;
  return p;
}

}  // namespace testing_support
