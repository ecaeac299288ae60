// A PDF job: pages shown on the surface as they end, the file delivered when the document ends.
#include "platform/pdfprinter/pdf_job_target.h"

#include <cairo-pdf.h>

#include "platform/gdi/printer_dc.h"
#include "platform/pdfprinter/pdf_delivery.h"

namespace pdfprinter {

PdfJobTarget::PdfJobTarget(const Page& page, std::string profileFile)
    : m_caps(gdi::PrinterCaps(MetricsOf(page))), m_profiles(std::move(profileFile)) {
  m_caps.bitsPerPixel = 24;
  m_surface = cairo_pdf_surface_create_for_stream(&PdfJobTarget::Append, this, page.widthTenths / 254.0 * 72.0,
                                                  page.heightTenths / 254.0 * 72.0);
  m_cr = cairo_create(m_surface);
  cairo_scale(m_cr, 72.0 / page.dpiX, 72.0 / page.dpiY);
}

PdfJobTarget::~PdfJobTarget() {
  // An unfinished document is dropped: the stream must not write into a target that is going.
  AbortDoc();
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

cairo_status_t PdfJobTarget::Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<PdfJobTarget*>(closure)->m_bytes.append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool PdfJobTarget::StartDoc(const std::wstring& name) {
  if (m_state != State::kBeforeDoc) return false;
  m_state = State::kInDoc;
  m_name = name;
  return true;
}

bool PdfJobTarget::StartPage() {
  if (m_state != State::kInDoc || m_pageOpen) return false;
  m_pageOpen = true;
  return true;
}

bool PdfJobTarget::EndPage() {
  if (m_state != State::kInDoc || !m_pageOpen) return false;
  cairo_show_page(m_cr);
  m_pageOpen = false;
  ++m_pages;
  return true;
}

bool PdfJobTarget::EndDoc() {
  if (m_state != State::kInDoc) return false;
  if (m_pageOpen) EndPage();
  m_state = State::kDone;
  cairo_surface_finish(m_surface);
  if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) return false;
  // A document without pages prints nothing.
  return m_pages == 0 || DeliverPdf(m_bytes, m_name, m_profiles);
}

void PdfJobTarget::AbortDoc() {
  if (m_state == State::kDone) return;
  m_state = State::kDone;
  cairo_surface_finish(m_surface);
  m_bytes.clear();
}

}  // namespace pdfprinter
