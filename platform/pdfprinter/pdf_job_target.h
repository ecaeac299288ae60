// The PDF printer's device context target: pages drawn on a cairo PDF surface of the device mode's
// sheet and resolution, kept in memory until the document ends and is delivered.
#pragma once

#include <string>

#include "platform/gdi/print_doc.h"
#include "platform/pdfprinter/pdf_page.h"
#include "platform/pdfprinter/profile_store.h"

namespace pdfprinter {

class PdfJobTarget : public gdi::JobTarget {
 public:
  // Device pixels of 1/dpi inch; the profiles in profileFile say where the document goes.
  PdfJobTarget(const Page& page, std::string profileFile);
  ~PdfJobTarget() override;
  PdfJobTarget(const PdfJobTarget&) = delete;
  PdfJobTarget& operator=(const PdfJobTarget&) = delete;

  cairo_t* Context() override { return m_cr; }
  const gdi::DeviceCaps& Caps() const override { return m_caps; }

  // One document per context: the surface is finished with it.
  bool StartDoc(const std::wstring& name) override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;

 private:
  enum class State { kBeforeDoc, kInDoc, kDone };

  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length);

  gdi::DeviceCaps m_caps;
  ProfileStore m_profiles;
  std::string m_bytes;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
  State m_state = State::kBeforeDoc;
  bool m_pageOpen = false;
  int m_pages = 0;
  std::wstring m_name;
};

}  // namespace pdfprinter
