// The default-printer retry of the PDF printer's context: only the first call of a process may retry,
// and the retry puts the process's default printer back.
#include <gtest/gtest.h>

#include <vector>

#include "app/mainwnd/pdf_printer_dc.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/dc_state.h"
#include "platform/mfc/win_app.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/ui/scripted_printers.h"
#include "utility/printers.h"

namespace {

std::wstring ProcessDefaultPrinter() {
  wchar_t name[256] = {};
  DWORD room = 256;
  return GetDefaultPrinterName(name, &room) ? name : L"(none)";
}

TEST(PdfPrinterDcRetry, OnlyTheFirstFailingCallRetriesAndTheDefaultComesBack) {
  CWinApp app(L"PDF printer retry test");
  ui::ScriptedPrinters system;
  system.Add({.device = L"Office"});
  int settingChanges = 0;
  ui::SetSettingChangeBroadcaster([&] { ++settingChanges; });
  std::vector<unsigned char> info(kPrinterInfoCapacity, 0);
  void* block = info.data();
  // No PDF printer yet: the retry makes it the default (which fails), puts "Office" back and tries again.
  EXPECT_EQ(GetPdfPrinterDC(&block), nullptr);
  EXPECT_EQ(settingChanges, 1);
  EXPECT_EQ(ProcessDefaultPrinter(), L"Office");
  EXPECT_EQ(GetPdfPrinterDC(&block), nullptr);
  EXPECT_EQ(settingChanges, 1);  // no second retry
  {
    pdfprinter::InstalledPdfPrinter pdf;
    HDC dc = GetPdfPrinterDC(&block);
    EXPECT_NE(dc, nullptr);
    DeleteDC(dc);
    EXPECT_EQ(settingChanges, 1);
    EXPECT_EQ(ProcessDefaultPrinter(), L"Office");
  }
  ui::SetSettingChangeBroadcaster(nullptr);
}

}  // namespace
