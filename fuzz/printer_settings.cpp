// Feeds arbitrary bytes to the tiled preview's printer settings as the host's INI file and reads them
// on scripted printers in both forms: every read must return, and any device mode it makes must be a
// whole one of the printer it names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/printers.h"
#include "platform/ui/scripted_printers.h"

namespace {

struct Reader : CTilePrintPreview {
  using CTilePrintPreview::ReadPrinterSettings;
};

ui::ScriptedPrinters& Printers() {
  static ui::ScriptedPrinters* printers = [] {
    auto* p = new ui::ScriptedPrinters;
    ui::ScriptedPrinters::Printer laser;
    laser.device = L"Laser";
    laser.driver = L"Laser Driver";
    p->Add(laser);
    ui::ScriptedPrinters::Printer wide;
    wide.device = L"Wide";
    wide.paperSize = DMPAPER_USER;
    wide.paperLength = 6000;
    wide.paperWidth = 9000;
    wide.driverExtra = 0;
    p->Add(wide);
    return p;
  }();
  return *printers;
}

void Check(HGLOBAL devMode, HGLOBAL devNames) {
  if (!devMode) return;
  DeviceNames names;
  if (!ReadDevNames(devNames, names)) std::abort();
  GlobalLocked<DEVMODEW> dm(devMode);
  if (!dm.Holds(ui::Printers().DevModeSize(names.device)) || dm->dmSize != sizeof(DEVMODEW)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CWinApp* app = new CWinApp(L"Fuzz");
  static const std::string path = "/tmp/vz_fuzz_printer_settings_" + std::to_string(getpid()) + ".ini";
  static const std::wstring widePath(path.begin(), path.end());  // the path is ASCII
  Printers();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  PAGESETUPDLG psd{};
  Reader::ReadPrinterSettings(widePath.c_str(), psd);
  Check(psd.hDevMode, psd.hDevNames);
  if (!psd.hDevMode) GlobalFree(psd.hDevNames);  // a lone DEVNAMES stays the caller's
  PRINTDLG pd;
  Reader::ReadPrinterSettings(widePath.c_str(), pd);
  Check(pd.hDevMode, pd.hDevNames);
  if (!pd.hDevMode) GlobalFree(pd.hDevNames);
  app->SelectPrinter(nullptr, nullptr);
  return 0;
}
