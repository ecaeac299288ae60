// The document's page settings: its DEVMODE block, its printer DC and the printable area.
#include <cstdlib>
#include <cstring>

#include "app/shell/data_files.h"
#include "app/shell/devmode_blocks.h"
#include "app/shell/yarnlog_doc.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/win/print_flags.h"

namespace {

// Without a printer, charts are laid out for this page.
constexpr double kFallbackWidth = 7.5, kFallbackHeight = 10.0;
// Asking for a printer that is not there can take the spooler a while; once is enough per process.
bool g_bPrinterDCFailed = false;

}  // namespace

DEVMODEW* CYarnlogDoc::EnsureDevMode() {
  if (!m_pDevMode) m_pDevMode = NewDevMode();
  if (!m_pDevMode) return nullptr;
  std::memset(m_pDevMode, 0, sizeof(DEVMODEW));
  m_pDevMode->dmFields = DM_ORIENTATION;
  m_pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
  return m_pDevMode;
}

void CYarnlogDoc::SetDevMode(const DEVMODEW* devMode, bool recompute) {
  if (devMode && devMode != m_pDevMode) {
    // The old block stays when no copy can be had.
    if (DEVMODEW* copy = CopyDevMode(*devMode)) {
      std::free(m_pDevMode);
      m_pDevMode = copy;
    }
  }
  m_printerDC.DeleteDC();
  if (recompute) {
    double width = 0, height = 0;
    GetPrintableAreaInches(width, height);
  }
}

void CYarnlogDoc::GetPrintableAreaInches(double& width, double& height) {
  width = kFallbackWidth;
  height = kFallbackHeight;
  if (!m_printerDC.GetSafeHdc() && !CreateDefaultPrinterDC(m_printerDC)) return;
  const int ppiX = m_printerDC.GetDeviceCaps(LOGPIXELSX), ppiY = m_printerDC.GetDeviceCaps(LOGPIXELSY);
  if (ppiX <= 0 || ppiY <= 0) return;
  const CSize printable = CTilePrintPreview::PrintableArea(&m_printerDC);
  width = static_cast<double>(printable.cx) / ppiX;
  height = static_cast<double>(printable.cy) / ppiY;
}

bool CYarnlogDoc::CreateDefaultPrinterDC(CDC& dc) {
  if (g_bPrinterDCFailed) return false;
  if (CTilePrintPreview::GetDefaultPrinterDC(GetAppIniFilePath(), dc)) return true;
  g_bPrinterDCFailed = true;
  return false;
}

bool CYarnlogDoc::CanPrint() {
  if (m_printerDC.GetSafeHdc()) return true;
  CDC probe;
  const bool made = CreateDefaultPrinterDC(probe);
  probe.DeleteDC();
  return made;
}
