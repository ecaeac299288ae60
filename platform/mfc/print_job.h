// Where the pages of a print job go: a PDF file or one of the system's printers. The print loop draws
// each page through a CDC made on the destination's current page.
#pragma once

#include <memory>

#include "platform/gdi/target.h"

class CPrintDialog;

namespace mfc_detail {

class PageDestination {
 public:
  virtual ~PageDestination() = default;
  // The drawing target of the current page; null when the destination failed.
  virtual std::shared_ptr<gdi::Target> Page() = 0;
  // Ends the current page and starts the next; no DC may be open on the old one.
  virtual void NextPage() = 0;
  // Finishes the job; false when its output could not be written.
  virtual bool Finish() = 0;
};

// A PDF file at the dialog's output path; pages are US Letter unless the printer data says otherwise.
std::unique_ptr<PageDestination> OpenPdfDestination(const CPrintDialog& dialog);

// The page geometry of a PDF or preview page in device pixels (used by the preview to match the job).
gdi::DeviceCaps PdfPageCaps();

}  // namespace mfc_detail
