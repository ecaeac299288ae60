// The messages the document, the progress reporter, the import and the preview send the main window:
// empty status texts without a document, the progress bar with the frame's input held off meanwhile, the
// import log offered and its string freed either way, and the preview's page settings.
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "app/shell/progress.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"
#include "platform/win/print_flags.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

class MainFrameMessages : public MainFrameTest {};

TEST_F(MainFrameMessages, WithoutADocumentEveryStatusTextIsEmpty) {
  Start({SamplePath()});
  Frame().SendMessage(WM_REFRESH_STATUS_TEXTS);
  CString count;
  Frame().GetStatusToolbar().GetEventCount().GetWindowText(count);
  ASSERT_FALSE(count.IsEmpty());
  Doc()->m_nDocumentKind = 0;
  Frame().SendMessage(WM_REFRESH_STATUS_TEXTS);
  for (CWnd* field : {static_cast<CWnd*>(&Frame().GetStatusToolbar().GetEventCount()),
                      static_cast<CWnd*>(&Frame().GetStatusToolbar().GetDateRange()),
                      static_cast<CWnd*>(&Frame().GetStatusToolbar().GetPageCount())}) {
    CString text;
    field->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty()) << text.GetString();
  }
}

TEST_F(MainFrameMessages, ProgressShowsTheBarMovesItAndHidesItWithInputHeldOffMeanwhile) {
  Start();
  CStatusToolbar& status = Frame().GetStatusToolbar();
  const int item = status.CommandToIndex(ID_STATUS_PROGRESS);
  ASSERT_GE(item, 0);
  ReportProgress(0.0f);
  EXPECT_FALSE(status.IsButtonHidden(item));
  EXPECT_EQ(status.GetProgress().GetPos(), 0);
  EXPECT_FALSE(Frame().IsWindowEnabled());
  ReportProgress(0.5f);
  EXPECT_EQ(status.GetProgress().GetPos(), 5000);
  // A click meanwhile reaches no command: the frame takes no input until the work ends.
  EXPECT_FALSE(Frame().IsWindowEnabled());
  ReportProgress(1.0f);
  mfctest::Pump(20);
  EXPECT_TRUE(status.IsButtonHidden(item));
  EXPECT_TRUE(Frame().IsWindowEnabled());
}

TEST_F(MainFrameMessages, TheImportLogOpensOnYesOnlyAndItsStringIsFreedEitherWay) {
  Start();
  const std::string log = m_home.Scratch().Native("import_log.txt").string();
  std::ofstream(log) << "imported\n";
  proc::RecordedPrograms programs;
  for (const int answer : {IDNO, IDYES}) {
    m_boxes.Answer(answer);
    auto* path = new CString(text::FromUtf8(log).c_str());
    Frame().SendMessage(WM_IMPORT_RESULTS, reinterpret_cast<WPARAM>(path));
  }
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Would you like to view import results?");
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_TYPEMASK, MB_YESNO);
  ASSERT_EQ(programs.Started().size(), 1u);
  EXPECT_EQ(programs.Started()[0].back(), log);
}

DEVMODEW Block(const char16_t* device, DWORD fields, SHORT orientation) {
  DEVMODEW mode{};
  std::memcpy(mode.dmDeviceName, device, std::char_traits<char16_t>::length(device) * sizeof(char16_t));
  mode.dmSize = sizeof(DEVMODEW);
  mode.dmSpecVersion = 0x401;
  mode.dmFields = fields;
  mode.dmOrientation = orientation;
  mode.dmPaperSize = 9;
  return mode;
}

TEST_F(MainFrameMessages, ThePreviewsPageSettingsFollowTheDocumentsBlock) {
  Start();
  CYarnlogDoc* doc = Doc();
  ASSERT_NE(doc, nullptr);
  const UINT overrideMessage = pagequilt::DevModeOverrideMessage();
  struct Case {
    const char16_t* previewDevice;
    DWORD documentFields;
    SHORT expectedOrientation;
    short expectedPaper;
  };
  const Case cases[] = {
      {u"Office Laser", DM_ORIENTATION, DMORIENT_LANDSCAPE, 1},  // the same printer: the whole block
      {u"Other Printer", DM_ORIENTATION, DMORIENT_LANDSCAPE, 9},  // another: the orientation only
      {u"Other Printer", 0, DMORIENT_PORTRAIT, 9},                // ... and only when the block sets it
  };
  for (const Case& c : cases) {
    DEVMODEW own = Block(u"Office Laser", c.documentFields, DMORIENT_LANDSCAPE);
    own.dmPaperSize = 1;
    doc->SetDevMode(&own, false);
    DEVMODEW preview = Block(c.previewDevice, DM_PAPERSIZE, DMORIENT_PORTRAIT);
    Frame().SendMessage(overrideMessage, 0, reinterpret_cast<LPARAM>(&preview));
    EXPECT_EQ(preview.dmOrientation, c.expectedOrientation) << c.documentFields;
    EXPECT_EQ(preview.dmPaperSize, c.expectedPaper) << c.documentFields;
  }

  // A user's update becomes the document's block as it is.
  DEVMODEW updated = Block(u"Plotter", DM_ORIENTATION, DMORIENT_PORTRAIT);
  Frame().SendMessage(pagequilt::DevModeUserUpdatedMessage(), 0, reinterpret_cast<LPARAM>(&updated));
  ASSERT_NE(doc->m_pDevMode, nullptr);
  EXPECT_EQ(std::memcmp(doc->m_pDevMode, &updated, sizeof updated), 0);
}

}  // namespace
}  // namespace frametest
