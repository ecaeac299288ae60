// PDF output of the print loop.
#include "platform/mfc/print_job.h"

#include "platform/gdi/pdf_target.h"
#include "platform/io/native_path.h"
#include "platform/mfc/print_info.h"

namespace mfc_detail {
namespace {

// Pages of US Letter at a resolution fine enough for charts, coarse enough to stay quick.
constexpr double kWidthInches = 8.5, kHeightInches = 11.0;
constexpr int kDpi = 300;

class PdfDestination : public PageDestination {
 public:
  explicit PdfDestination(const std::string& path) : m_target(std::make_shared<gdi::PdfTarget>(path, kWidthInches, kHeightInches, kDpi)) {}
  std::shared_ptr<gdi::Target> Page() override { return m_target; }
  void NextPage() override { m_target->NextPage(); }
  bool Finish() override { return m_target->Finish(); }

 private:
  std::shared_ptr<gdi::PdfTarget> m_target;
};

}  // namespace

std::unique_ptr<PageDestination> OpenPdfDestination(const CPrintDialog& dialog) {
  return std::make_unique<PdfDestination>(io::NativePath(dialog.m_strOutputPath.str()));
}

gdi::DeviceCaps PdfPageCaps() {
  gdi::DeviceCaps caps;
  caps.width = caps.physicalWidth = static_cast<int>(kWidthInches * kDpi);
  caps.height = caps.physicalHeight = static_cast<int>(kHeightInches * kDpi);
  caps.dpiX = caps.dpiY = kDpi;
  caps.printer = true;
  return caps;
}

}  // namespace mfc_detail
