// The application's printer handles and the device-mode operations on them: copies, the driver's
// device mode, its merge, and the host's say before a device mode is used.
#include <algorithm>
#include <cstring>

#include "libs/pagequilt/tile_print_preview.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/page_setup_dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printers.h"
#include "platform/win/dev_names.h"

namespace {

// The device mode's own sizes can be read: the block reaches past dmDriverExtra.
constexpr size_t kDevModeSizes = offsetof(DEVMODEW, dmFields);

// The block holds a whole public device mode and as many bytes as it says it has.
bool HoldsDevMode(const GlobalLocked<DEVMODEW>& dm) { return dm.Holds(sizeof(DEVMODEW)) && dm.Holds(dm->dmSize); }

// A new block with the first bytes of a locked one, no more than it holds.
HGLOBAL CopyBlock(HGLOBAL source, const void* bytes, size_t size) {
  // The copy has the size asked for even when the source is shorter; the bytes past the source's
  // end then stay zero. A failed allocation gives null.
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (GlobalLocked<unsigned char> target(copy); target) std::memcpy(target.get(), bytes, std::min(size, GlobalSize(source)));
  return copy;
}

}  // namespace

void CTilePrintPreview::GetApplicationDefault(HGLOBAL& devMode, HGLOBAL& devNames) {
  // These are the application's own handles, not copies, so the caller must not free them.
  CWinApp* app = AfxGetApp();
  devMode = app ? app->m_hDevMode : nullptr;
  devNames = app ? app->m_hDevNames : nullptr;
}

void CTilePrintPreview::SetApplicationDefault(HGLOBAL devMode, HGLOBAL devNames) {
  // SelectPrinter takes the names first and the mode second, the reverse of this method's order.
  if (CWinApp* app = AfxGetApp()) app->SelectPrinter(devNames, devMode);
}

HGLOBAL CTilePrintPreview::GetDevMode() {
  CWinApp* app = AfxGetApp();
  if (!app) return nullptr;
  if (app->m_hDevMode) return app->m_hDevMode;
  // PSD_RETURNDEFAULT fetches the default printer's handles without showing a dialog. This happens
  // only while the application has no device mode; if it fails, the answer is still null.
  CPageSetupDialog dialog(PSD_RETURNDEFAULT);
  if (dialog.DoModal() == IDOK) SetApplicationDefault(dialog.m_psd.hDevMode, dialog.m_psd.hDevNames);
  return app->m_hDevMode;
}

void CTilePrintPreview::CopyDevice(HGLOBAL devMode, HGLOBAL devNames, HGLOBAL& devModeCopy, HGLOBAL& devNamesCopy) {
  if (GlobalLocked<DEVMODEW> dm(devMode); dm.Holds(kDevModeSizes))
    devModeCopy = CopyBlock(devMode, dm.get(), size_t(dm->dmSize) + dm->dmDriverExtra);
  // The driver's private bytes follow the public part, so the copy above takes both sizes: 220 and
  // 300 make 520 bytes. A device mode that cannot be read leaves the caller's devModeCopy as it
  // was, and the same holds for the names below.
  DeviceNames names;
  if (ReadDevNames(devNames, names)) {
    GlobalLocked<unsigned char> dn(devNames);
    // The size is in bytes and the lengths in characters: names of 8, 10 and 5 characters give 2 *
    // (23 + 11) = 68. CopyBlock reads no further than the source block goes.
    const size_t size = 2 * (names.driver.size() + names.device.size() + names.port.size() + 11);
    devNamesCopy = dn ? CopyBlock(devNames, dn.get(), size) : nullptr;
  }
}

HGLOBAL CTilePrintPreview::CreateDevMode(const wchar_t* device) {
  HPRINTER printer = nullptr;
  if (!device || !OpenPrinter(device, &printer, nullptr)) return nullptr;
  // With mode 0 the driver only answers how many bytes its device mode needs, private part
  // included. An error is negative and fails the test below.
  const LONG size = DocumentProperties(nullptr, printer, device, nullptr, nullptr, 0);
  HGLOBAL block = nullptr;
  if (size >= static_cast<LONG>(sizeof(DEVMODEW))) {
    block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(size));
    LONG filled = -1;
    if (GlobalLocked<DEVMODEW> dm(block); dm) {
      dm->dmSize = sizeof(DEVMODEW);
      filled = DocumentProperties(nullptr, printer, device, dm.get(), nullptr, DM_OUT_BUFFER);
    }
    // The lock ended with the if above, so the block can be freed. GlobalFree answers null on
    // success, which makes the result null too.
    if (filled != IDOK) block = GlobalFree(block);
  }
  ClosePrinter(printer);
  return block;
}

HGLOBAL CTilePrintPreview::MergeDevMode(const wchar_t* device, HGLOBAL& devMode) {
  HPRINTER printer = nullptr;
  if (!device || !OpenPrinter(device, &printer, nullptr)) return nullptr;
  const LONG driverSize = DocumentProperties(nullptr, printer, device, nullptr, nullptr, 0);
  HGLOBAL merged = nullptr;
  // The driver writes its whole device mode back: a smaller block is not merged.
  if (GlobalLocked<DEVMODEW> dm(devMode); HoldsDevMode(dm) && driverSize > 0 && dm.Holds(static_cast<size_t>(driverSize))) {
    // The same block is input and output: the driver takes the caller's settings and writes the
    // merged ones over them. The answer is the caller's own handle, not a new block to free.
    if (DocumentProperties(nullptr, printer, device, dm.get(), dm.get(), DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK) merged = devMode;
  }
  ClosePrinter(printer);
  return merged;
}

HGLOBAL CTilePrintPreview::DestroyDevMode(HGLOBAL& devMode) { return GlobalFree(devMode); }

HGLOBAL CTilePrintPreview::OverrideDevMode(HGLOBAL& devMode, DEVMODEW*) {
  if (!devMode) return nullptr;
  GlobalLocked<DEVMODEW> dm(devMode);
  if (!HoldsDevMode(dm)) return nullptr;
  // SendMessage returns only when the main window is done, so the window can change the block in
  // place while it is locked. The pointer must not be kept after the message.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(pagequilt::DevModeOverrideMessage(), 0, reinterpret_cast<LPARAM>(dm.get()));
  return devMode;
}

HGLOBAL CTilePrintPreview::OverrideDevMode(HGLOBAL& devNames, HGLOBAL& devMode, DEVMODEW* reserved) {
  // The host has its say first and the driver merges afterwards, so the host's changes pass
  // through the driver as well. A failure in either step answers null, though the host may already
  // have changed the block.
  if (!devNames || !devMode || !OverrideDevMode(devMode, reserved)) return nullptr;
  DeviceNames names;
  if (!ReadDevNames(devNames, names)) return nullptr;
  return MergeDevMode(names.device.c_str(), devMode);
}

void CTilePrintPreview::SetApplicationPrinterDevice(const wchar_t*, HGLOBAL& devMode, HGLOBAL& devNames) {
  // The lock lasts only for this if, so the block is unlocked again before the application takes
  // the handle. An unreadable device mode skips the message but is still passed on.
  if (GlobalLocked<DEVMODEW> dm(devMode); HoldsDevMode(dm))
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(pagequilt::DevModeUserUpdatedMessage(), 0, reinterpret_cast<LPARAM>(dm.get()));
  SetApplicationDefault(devMode, devNames);
}

void CTilePrintPreview::SetApplicationPrinterDevice(const wchar_t* iniPath, PRINTDLG& pd) {
  // The application gets the handles before the settings are written under iniPath.
  SetApplicationPrinterDevice(iniPath, pd.hDevMode, pd.hDevNames);
  WritePrinterSettings(iniPath, pd);
}

void CTilePrintPreview::SetApplicationPrinterDevice(const wchar_t* iniPath, PAGESETUPDLG& psd) {
  SetApplicationPrinterDevice(iniPath, psd.hDevMode, psd.hDevNames);
  WritePrinterSettings(iniPath, psd);
}
