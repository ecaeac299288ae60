// The application's PDF printer: the stand-in listed for the run, and the kit's object made once at
// start-up, released at exit, and a failure to make it told to the user.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/shell/yarnlog_app.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printers.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/user_folders.h"

namespace {

class PdfPrinterObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    m_home.Environment().Set("TEMP", m_home.Scratch().Native("temp").string());
    std::filesystem::create_directories(m_home.Scratch().Native("temp"));
  }
  void Close(CYarnlogApp& app) {
    if (app.m_pMainWnd) app.m_pMainWnd->SendMessage(WM_CLOSE);
    mfctest::Pump(20);
    app.ExitInstance();
  }

  testing_support::UserFolders m_home;
};

TEST_F(PdfPrinterObjectTest, LivesFromStartUpToExitWithThePrinterListed) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CYarnlogApp app;
  app.SetArguments({L"/nosplash"});  // the start screen is modal and nobody here answers it
  EXPECT_EQ(*app.GetPdfPrinterObject(), nullptr);
  ASSERT_TRUE(app.InitInstance());
  pdfprinter::PdfPrinterOptions* object = *app.GetPdfPrinterObject();
  EXPECT_NE(object, nullptr);
  EXPECT_TRUE(ui::Printers().FindPrinter(pdfprinter::kPrinterName));
  app.CreatePdfPrinterObject();  // made once per process
  EXPECT_EQ(*app.GetPdfPrinterObject(), object);
  Close(app);
  EXPECT_EQ(*app.GetPdfPrinterObject(), nullptr);
  EXPECT_FALSE(ui::Printers().FindPrinter(pdfprinter::kPrinterName));
}

TEST_F(PdfPrinterObjectTest, AnObjectThatCannotBeMadeIsToldOnceTheMessagesRun) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CYarnlogApp app;
  app.SetArguments({L"/nosplash"});
  ASSERT_TRUE(app.InitInstance());
  mfctest::Pump(20);
  ui::ScriptedMessageBoxes boxes;
  app.ReleasePdfPrinterObject();
  {
    // No configuration folder to keep the kit's profiles in.
    testing_support::ScopedEnvironment homeless;
    homeless.Set("XDG_CONFIG_HOME", std::nullopt);
    homeless.Set("HOME", std::nullopt);
    app.CreatePdfPrinterObject();
  }
  EXPECT_EQ(*app.GetPdfPrinterObject(), nullptr);
  EXPECT_TRUE(boxes.Shown().empty());  // posted, not shown at once
  mfctest::Pump(20);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"PDF printer initialization failed.");
  EXPECT_EQ(boxes.Shown()[0].type & 0xF0, MB_ICONWARNING);
  Close(app);
}

}  // namespace
