// Test helper: scripted printers whose page numbers are worked out by hand, an application object,
// a scratch INI file, and a tiled preview whose printer DC is one of those printers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/scripted_printers.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/small_printer.h"

namespace pagequilt_test {

// 3000 dpi makes the screen-to-printer ratio 31.25 and a 0.021-inch strip 63 pixels, both exact.
// Letter, 25500 x 33000; hard margins 300 (0.1 in) all round.
inline ui::ScriptedPrinters::Printer EqualPrinter() {
  ui::ScriptedPrinters::Printer p;
  p.device = L"Equal Margins";
  p.driver = L"Equal Driver";
  p.port = L"LPT1:";
  p.dpiX = p.dpiY = 3000;
  p.paperSize = DMPAPER_LETTER;
  p.marginLeft = p.marginTop = p.marginRight = p.marginBottom = 300;
  return p;
}

// 600 dpi (ratio 6.25); A4, 4960 x 7015 (2100 and 2970 tenths of a millimetre, truncated); hard
// margins left 60 (0.1 in), top 90 (0.15), right 120 (0.2), bottom 210 (0.35).
inline ui::ScriptedPrinters::Printer UnequalPrinter() {
  ui::ScriptedPrinters::Printer p;
  p.device = L"Unequal Margins";
  p.driver = L"Unequal Driver";
  p.port = L"USB001";
  p.dpiX = p.dpiY = 600;
  p.paperSize = DMPAPER_A4;
  p.marginLeft = 60;
  p.marginTop = 90;
  p.marginRight = 120;
  p.marginBottom = 210;
  return p;
}

using testing_support::SmallPrinter;

// Exposes the library's protected members to the tests.
class TestPreview : public CTilePrintPreview {
 public:
  using CTilePrintPreview::GetDevMode;
  using CTilePrintPreview::OverrideDevMode;
  using CTilePrintPreview::ReadPrinterSettings;
  using CTilePrintPreview::SetApplicationPrinterDevice;
  using CTilePrintPreview::WritePrinterSettings;

  // The preview's printer becomes the device, with its driver's settings.
  void UsePrinter(const wchar_t* device) {
    m_dcPrint.DeleteDC();
    m_dcPrint.CreateDC(nullptr, device, nullptr, nullptr);
    m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
  }
  LRESULT Query(WPARAM page, CDC* dc) { return OnQueryTileDesc(page, reinterpret_cast<LPARAM>(dc)); }
};

class PrintersTest : public ::testing::Test {
 protected:
  PrintersTest() {
    m_printers.Add(EqualPrinter());
    m_printers.Add(UnequalPrinter());
    m_printers.Add(SmallPrinter());
  }

  std::wstring Ini() const { return m_folder.Wide("host.ini"); }

  ui::ScriptedPrinters m_printers;
  CWinApp m_app{L"Pagequilt test"};
  testing_support::ScratchFolder m_folder;
};

// The public part of a device mode's bytes, for comparing two printers field by field.
inline DEVMODEW DevModeOf(HGLOBAL block) {
  DEVMODEW dm{};
  if (GlobalLocked<DEVMODEW> locked(block); locked.Holds(sizeof(DEVMODEW))) std::memcpy(&dm, locked.get(), sizeof dm);
  return dm;
}

inline std::wstring DeviceOf(HGLOBAL devNames) {
  DeviceNames names;
  return ReadDevNames(devNames, names) ? names.device : std::wstring();
}

}  // namespace pagequilt_test
