// The page-setup and print-setup dialogs on the application's printer, their INI forms, and the
// printer DC made from the stored or the default printer.
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/page_setup_dialog.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

// Runs the page-setup and print-setup dialogs on the application's current printer and makes a
// printer DC from the stored or default one. Both dialogs go through one shared run, which hands
// the accepted structure to the caller or puts the earlier printer back on a cancel. The INI forms
// load the stored printer beforehand and pass the choice on only after IDOK. Device handles may be
// shared between the application and these structures, so ownership is checked before one is freed
// here.
constexpr DWORD kPrintSetupFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;

// The dialog failed because its printer handles no longer fit the printers there are.
bool IsDeviceMismatch(DWORD error) {
  return error == PDERR_DNDMMISMATCH || error == PDERR_PRINTERNOTFOUND || error == PDERR_DEFAULTDIFFERENT;
}

// A null handle never counts as the application's, even while its own defaults are null.
bool IsApplicationHandle(HGLOBAL handle) {
  HGLOBAL mode = nullptr, names = nullptr;
  CTilePrintPreview::GetApplicationDefault(mode, names);
  return handle && (handle == mode || handle == names);
}

void FreeUnlessApplications(HGLOBAL& handle) {
  if (handle && !IsApplicationHandle(handle)) GlobalFree(handle);
  // Cleared in both cases, so the structure keeps neither a freed handle nor a shared one.
  handle = nullptr;
}

// The shared run of both dialogs on the application's printer; Record is the dialog's structure. It
// derives from the preview only to reach the preview's protected device-mode operations.
template <class Dialog, class Record>
class PrinterDialogRun : public CTilePrintPreview {
 public:
  // Returns IDOK, IDCANCEL, or 0 when the dialog failed, which leaves the caller's structure
  // untouched.
  static int Run(Dialog& dialog, Record& shown, Record& caller) {
    HGLOBAL appNames = nullptr, appMode = nullptr;
    shown.hDevMode = GetDevMode();
    GetApplicationDefault(appMode, appNames);
    shown.hDevNames = appNames;
    HGLOBAL modeCopy = nullptr, namesCopy = nullptr;
    // Copied before OverrideDevMode and the dialog get the handles, so that a cancel can bring
    // back the printer as it was.
    CopyDevice(shown.hDevMode, shown.hDevNames, modeCopy, namesCopy);
    OverrideDevMode(shown.hDevNames, shown.hDevMode, nullptr);

    INT_PTR result = dialog.DoModal();
    // CommDlgExtendedError reports on the latest common dialog, so it is read before another one
    // runs.
    if (result != IDOK && result != IDCANCEL && IsDeviceMismatch(CommDlgExtendedError())) {
      // Handles that no longer fit go, the application's with them, and the dialog starts afresh.
      FreeUnlessApplications(shown.hDevNames);
      FreeUnlessApplications(shown.hDevMode);
      // This comes after the two frees because they compare with the current defaults; once those
      // are cleared, the application's handles would pass for foreign ones.
      SetApplicationDefault(nullptr, nullptr);
      result = dialog.DoModal();
    }
    if (result != IDOK && result != IDCANCEL) {
      GlobalFree(modeCopy);
      GlobalFree(namesCopy);
      return 0;
    }
    const bool callerHadNames = caller.hDevNames != nullptr;
    if (caller.hDevNames && !IsApplicationHandle(caller.hDevNames)) GlobalFree(caller.hDevNames);
    if (callerHadNames && caller.hDevMode && !IsApplicationHandle(caller.hDevMode)) GlobalFree(caller.hDevMode);
    if (result == IDOK) {
      // The whole structure is taken over, handles included, so the copies are no longer needed.
      caller = shown;
      GlobalFree(modeCopy);
      GlobalFree(namesCopy);
    } else if (modeCopy && namesCopy) {
      // The copies become the application's printer here and must not be freed afterwards.
      SetApplicationDefault(modeCopy, namesCopy);
    } else {
      GlobalFree(modeCopy);
      GlobalFree(namesCopy);
    }
    return static_cast<int>(result);
  }

  // A structure without both handles is emptied and filled from the INI file.
  template <class Structure>
  static void FillFromSettings(const wchar_t* iniPath, Structure& s) {
    if (s.hDevMode && s.hDevNames) return;
    // A lone handle is dropped too, since the two are read as a pair. This has to precede the
    // read, which zeroes the structure and would lose the handle.
    FreeUnlessApplications(s.hDevMode);
    FreeUnlessApplications(s.hDevNames);
    ReadPrinterSettings(iniPath, s);
  }
};

using PageSetupRun = PrinterDialogRun<CPageSetupDialog, PAGESETUPDLG>;
using PrintSetupRun = PrinterDialogRun<CPrintDialog, PRINTDLG>;

}  // namespace

int CTilePrintPreview::PageSetup(PAGESETUPDLG& psd) {
  CPageSetupDialog dialog(PSD_MARGINS);
  PAGESETUPDLG& shown = dialog.m_psd;
  shown.ptPaperSize = psd.ptPaperSize;
  shown.Flags |= PSD_MINMARGINS | PSD_MARGINS;
  // Both flags are set for the dialog, so the margins must hold defined values: a caller without
  // PSD_MARGINS starts from 0 on each side, whatever its rtMargin contains.
  shown.rtMinMargin = psd.Flags & PSD_MINMARGINS ? psd.rtMinMargin : RECT{};
  shown.rtMargin = psd.Flags & PSD_MARGINS ? psd.rtMargin : RECT{};
  return PageSetupRun::Run(dialog, shown, psd);
}

int CTilePrintPreview::PrintSetup(PRINTDLG& pd) {
  CPrintDialog dialog(TRUE, kPrintSetupFlags);
  // Nothing from pd reaches the dialog; Run shows the application's printer and overwrites pd on
  // IDOK.
  return PrintSetupRun::Run(dialog, dialog.m_pd, pd);
}

int CTilePrintPreview::PageSetup(const wchar_t* iniPath, PAGESETUPDLG& psd) {
  // The stored printer reaches the dialog through the application's default, which the read sets
  // when it has both handles.
  PageSetupRun::FillFromSettings(iniPath, psd);
  // A failed dialog, 0 from Run, is reported as IDCANCEL as well.
  if (PageSetup(psd) != IDOK) return IDCANCEL;
  SetApplicationPrinterDevice(iniPath, psd);
  return IDOK;
}

int CTilePrintPreview::PrintSetup(const wchar_t* iniPath, PRINTDLG& pd) {
  PrintSetupRun::FillFromSettings(iniPath, pd);
  if (PrintSetup(pd) != IDOK) return IDCANCEL;
  SetApplicationPrinterDevice(iniPath, pd);
  return IDOK;
}

BOOL CTilePrintPreview::GetDefaultPrinterDC(const wchar_t* iniPath, CDC& dc) {
  CPageSetupDialog dialog(PSD_MARGINS);
  PAGESETUPDLG& psd = dialog.m_psd;
  ReadPrinterSettings(iniPath, psd);
  if (psd.hDevMode && psd.hDevNames && OverrideDevMode(psd.hDevNames, psd.hDevMode, nullptr)) {
    SetApplicationDefault(psd.hDevMode, psd.hDevNames);
    if (HDC printer = dialog.CreatePrinterDC()) {
      // The old DC goes only once the new one exists, and before Attach, which expects an empty
      // CDC.
      dc.DeleteDC();
      return dc.Attach(printer);
    }
  }
  // The read can give names without a device mode when the driver refuses the merge; such names
  // are freed here. Handles already made the application's stay alive for the fallback.
  FreeUnlessApplications(psd.hDevNames);
  FreeUnlessApplications(psd.hDevMode);
  return GetDefaultPrinterDC(dc);
}

BOOL CTilePrintPreview::GetDefaultPrinterDC(CDC& dc) {
  CWinApp* app = AfxGetApp();
  CPrintDialog dialog(FALSE, kPrintSetupFlags);
  if (!app || !app->GetPrinterDeviceDefaults(&dialog.m_pd)) return FALSE;
  OverrideDevMode(dialog.m_pd.hDevNames, dialog.m_pd.hDevMode, nullptr);
  // CreatePrinterDC works from the application's own handles, so they are set before it is called.
  SetApplicationDefault(dialog.m_pd.hDevMode, dialog.m_pd.hDevNames);
  app->GetPrinterDeviceDefaults(&dialog.m_pd);
  return app->CreatePrinterDC(dc);
}
