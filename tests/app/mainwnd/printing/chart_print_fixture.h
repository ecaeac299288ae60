// The printing suite's frame: the time-line view of the sample case in a frame, the application on the
// PDF printer stand-in (the machine's only printer) with the kit's object, run unattended so that the
// print dialog takes its defaults.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/ui/file_dialog.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace chartprint {

class ChartPrintTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override;
  void TearDown() override;
  pdfprinter::PdfPrinterOptions& Kit() { return **m_app.GetPdfPrinterObject(); }
  // The application's printer on a sheet of the size (inches) at the resolution, as the page setup
  // leaves it.
  void UseSheet(double width, double height, int dpi);
  // A profile of the kit's, made active, that saves every PDF to the path without asking.
  void SavePdfsTo(const std::string& path);
  // The chart drawn whole at 100 % on a picture of its size, as a full render shows it.
  std::unique_ptr<gdi::ImageTarget> FullRender();
  static void Settle();

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  pdfprinter::InstalledPdfPrinter m_pdfPrinter;
  CYarnlogApp m_app;
  ui::ScriptedFileDialog m_files;
  std::unique_ptr<CYarnlogDoc> m_doc;
  CFrameWnd* m_frame = nullptr;
  CVuvaZovaView* m_view = nullptr;  // the frame's child; destroyed with it
};

}  // namespace chartprint
