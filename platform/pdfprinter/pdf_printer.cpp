// The stand-in printer's listing, device modes and device contexts.
#include "platform/pdfprinter/pdf_printer.h"

#include "platform/gdi/printer_dc.h"
#include "platform/pdfprinter/pdf_job_target.h"
#include "platform/pdfprinter/pdf_page.h"
#include "platform/pdfprinter/pdf_printer_names.h"

namespace pdfprinter {
namespace {

// Shows the program one PDF printer in two ways: as a listing that answers questions about names,
// device modes and metrics, and as a maker of print targets for the same name. The constructor
// registers both and the destructor withdraws both, so the object must live as long as either is
// in use. Questions about another device name get an empty, zero or false answer.
DeviceNames Names() { return {kDriverName, kPrinterName, kPortName}; }

bool IsOurs(const std::wstring& device) { return device == kPrinterName; }

}  // namespace

InstalledPdfPrinter::InstalledPdfPrinter() {
  ui::SetStandInPrinters(this);
  gdi::SetPrinterTargetMaker(kPrinterName, [](const DEVMODEW* dm) -> std::shared_ptr<gdi::Target> {
    // A null device mode stands for the driver's defaults. Metrics makes the same choice and the
    // same merge, so the page size it reports is the one a job is drawn on; change both together.
    const DEVMODEW merged = dm ? MergedDevMode(*dm) : DefaultDevMode();
    // The profile file is looked up per job: the job goes where the profiles say at that moment.
    return std::make_shared<PdfJobTarget>(PageOf(merged), ProfileStore::DefaultPath());
  });
}

InstalledPdfPrinter::~InstalledPdfPrinter() {
  gdi::SetPrinterTargetMaker(kPrinterName, nullptr);
  ui::SetStandInPrinters(nullptr);
}

std::optional<DeviceNames> InstalledPdfPrinter::DefaultPrinter() { return Names(); }

std::vector<DeviceNames> InstalledPdfPrinter::LocalPrinters() { return {Names()}; }

std::optional<DeviceNames> InstalledPdfPrinter::FindPrinter(const std::wstring& device) {
  if (!IsOurs(device)) return std::nullopt;
  return Names();
}

size_t InstalledPdfPrinter::DevModeSize(const std::wstring& device) { return IsOurs(device) ? sizeof(DEVMODEW) : 0; }

bool InstalledPdfPrinter::GetDevMode(const std::wstring& device, DEVMODEW& out) {
  if (!IsOurs(device)) return false;
  out = DefaultDevMode();
  return true;
}

bool InstalledPdfPrinter::MergeDevMode(const std::wstring& device, DEVMODEW& dm) {
  if (!IsOurs(device)) return false;
  dm = MergedDevMode(dm);
  return true;
}

std::optional<ui::PageMetrics> InstalledPdfPrinter::Metrics(const std::wstring& device, const DEVMODEW* dm) {
  if (!IsOurs(device)) return std::nullopt;
  return MetricsOf(PageOf(dm ? MergedDevMode(*dm) : DefaultDevMode()));
}

}  // namespace pdfprinter
