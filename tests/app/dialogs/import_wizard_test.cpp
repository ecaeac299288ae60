// The delimited-text import wizard driven on small files: the preview of step 1, the naming of the
// columns in step 2 with its checks, and what Finish writes or refuses.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dialogs/import_page1.h"
#include "app/dialogs/import_page3.h"
#include "app/dialogs/wizard_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_messages.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/user_folders.h"

namespace {

// Runs the two-step import wizard on small delimited files and checks the preview, the column
// names, the messages and the fixed file that Finish writes. UseFile writes the input and puts its
// path in m_settings, which both pages share; RunOnStepTwo goes past the first page, Name acts on
// a column there and Finish presses the button. Answers to questions are queued in m_boxes
// beforehand. Written reads the output back from the scratch home folder.
constexpr const wchar_t* kInvalidDates =
    L"This column appears to have invalid dates.\nPlease choose another column header name";

class ImportWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    // The fixed file goes into this folder, which has to exist before Finish can write there.
    std::filesystem::create_directories(Documents());
    m_wizard.AddPage(&m_delimiters);
    m_wizard.AddPage(&m_columns);
    m_wizard.SetWizardMode();
    // Preset so that a test can tell whether Finish replaced it with the path of the written file.
    m_wizard.m_strResult = L"cancel";
  }
  void TearDown() override { mfctest::Pump(10); }

  std::filesystem::path Documents() const { return m_home.Home() / "Documents"; }
  void UseFile(const std::string& bytes) {
    m_home.Scratch().Put("events.csv", bytes);
    m_settings.path = m_home.Scratch().Wide("events.csv").c_str();
  }
  // The tests take an empty result as a sign that Finish wrote nothing.
  std::string Written() const { return m_home.Scratch().Get("home/Documents/fixedImportFile.tab"); }
  // Runs the wizard to its second step, then the script there.
  INT_PTR RunOnStepTwo(const std::function<void()>& script) {
    return mfctest::RunModal(m_wizard, [&] {
      m_wizard.PressButton(PSBTN_NEXT);
      mfctest::Pump(10);
      script();
    });
  }
  void Name(int column, const wchar_t* name) {
    // Must be set before the notification, because the page gives the chosen name to the current
    // column.
    m_settings.currentColumn = column;
    m_columns.m_Names.SetCurSel(m_columns.m_Names.FindStringExact(0, name));
    // Selecting from code sends no notification, so the one that makes the page check and apply
    // the name is sent by hand.
    m_columns.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORT_NAME, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(m_columns.m_Names.m_hWnd));
  }
  CString Heading(int column) const { return m_columns.m_Columns.GetColumnHeading(column); }
  void Finish() {
    m_wizard.PressButton(PSBTN_FINISH);
    mfctest::Pump(10);
  }

  testing_support::UserFolders m_home;
  ui::ScriptedMessageBoxes m_boxes;
  // Declared before the pages because they are given its address, and so it also outlives them.
  ImportFileSettings m_settings;
  CPage1 m_delimiters{&m_settings};
  CPage3 m_columns{&m_settings};
  CWizardDlg m_wizard{L"Import"};
};

TEST_F(ImportWizard, StepOnePreviewsTheFileAgainOnEveryChange) {
  UseFile("a;b,c\n\"x,y\",z\n,\n");
  mfctest::RunModal(m_wizard, [&] {
    CListCtrl& preview = m_delimiters.m_Preview;
    EXPECT_EQ(preview.GetColumnCount(), 2);
    ASSERT_EQ(preview.GetItemCount(), 2) << "the delimiter-only line makes no row";
    EXPECT_EQ(preview.GetItemText(1, 0), L"x,y");
    EXPECT_EQ(preview.GetColumnHeading(0), L"");
    EXPECT_EQ(preview.InsertItem(0, L"own"), -1) << "the preview shows the rows the page keeps";
    // With a semicolon the first line splits into "a" and "b,c" instead of "a;b" and "c", and the
    // line with only a comma becomes a row of its own.
    m_delimiters.m_Delimiter.SetCurSel(m_delimiters.m_Delimiter.FindStringExact(0, L";"));
    m_delimiters.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORT_DELIMITER, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(m_delimiters.m_Delimiter.m_hWnd));
    EXPECT_EQ(m_settings.delimiter, L";");
    EXPECT_EQ(preview.GetItemText(0, 1), L"b,c");
    EXPECT_EQ(preview.GetItemCount(), 3) << "the lone comma is content now";
    mfctest::Click(m_wizard, IDCANCEL);
  });
  EXPECT_EQ(m_wizard.m_strResult, L"cancel");
  EXPECT_TRUE(Written().empty());
}

TEST_F(ImportWizard, AFirstRowOfFieldNamesMapsItselfAndFinishWritesTheFixedFile) {
  UseFile("Start Date,Event Name\n1/2/2003,Filed\n");
  // Set before the wizard runs, so that the second step already finds the names in the first line.
  m_settings.firstRowNames = true;
  const INT_PTR result = RunOnStepTwo([&] {
    EXPECT_EQ(Heading(0), L"Start Date");
    EXPECT_EQ(Heading(8), L"[none]") << "nine columns for fewer names";
    m_boxes.Answer(IDYES);
    Finish();
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  ASSERT_EQ(m_boxes.Shown().size(), 1u) << "one question for all the undefined fields";
  EXPECT_EQ(m_wizard.m_strResult.str(), (Documents() / "fixedImportFile.tab").wstring());
  // Event Name comes first whatever the order in the input, and the line of headings is not
  // written as an event.
  EXPECT_EQ(Written(), "\"Filed\"\t\"1/2/2003\"\t\t\t\t\t\t\t\t\r\n");
}

TEST_F(ImportWizard, ANameIsCheckedAgainstTheSampleAndHeldByOneColumnOnly) {
  UseFile("Thr 1/2/2003,soon,x,y,z,c,p,n,s,tenth\n");
  RunOnStepTwo([&] {
    // The sample in column 1 is "soon", which is no date, so the name is refused with a message.
    Name(1, L"Start Date");
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, kInvalidDates);
    EXPECT_EQ(Heading(1), L"[none]") << "the refused name changes nothing";
    Name(0, L"Start Date");
    EXPECT_EQ(Heading(0), L"Start Date") << "the weekday is left out of the check";
    EXPECT_EQ(m_columns.m_Columns.GetColumnWidth(0), 100);
    Name(2, L"Event Name");
    Name(3, L"Event Name");
    EXPECT_EQ(Heading(2), L"[none]") << "the name moved to the later column";
    // Unlike a real field name, the skip choice may be held by several columns at once.
    for (int column : {4, 5, 6}) Name(column, L"Do not import column(skip)");
    for (int column : {4, 5, 6}) EXPECT_EQ(Heading(column), L"Do not import column(skip)");
    // Column 9 is the tenth. The name is given without a message, but the written line has no
    // value from it.
    Name(9, L"Notes");
    m_boxes.Answer(IDYES);
    Finish();
  });
  // The refused date and the question about undefined fields; moving a name to another column
  // shows no box.
  EXPECT_EQ(m_boxes.Shown().size(), 2u);
  // The first field is "y", from column 3, where Event Name ended up. The weekday left out of the
  // check is still written.
  EXPECT_EQ(Written(), "\"y\"\t\"Thr 1/2/2003\"\t\t\t\t\t\t\t\t\r\n") << "the tenth column never reaches the file";
}

TEST_F(ImportWizard, FinishRefusesWithoutAnEventNameAndAnsweringNoKeepsTheWizardOpen) {
  UseFile("1/2/2003,x\n");
  const INT_PTR result = RunOnStepTwo([&] {
    Name(0, L"Start Date");
    // No ends the first attempt at the question. Yes lets the second go on to the check for Event
    // Name, which refuses, so three boxes appear in all.
    m_boxes.Answer(IDNO);
    Finish();
    m_boxes.Answer(IDYES);
    Finish();
    EXPECT_TRUE(m_wizard.IsWindow()) << "still open";
    mfctest::Click(m_wizard, IDCANCEL);
  });
  EXPECT_NE(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(Written().empty());
  ASSERT_EQ(m_boxes.Shown().size(), 3u);
  EXPECT_EQ(m_boxes.Shown()[2].text, L"You must have at least the Event Name field to import a file");
  EXPECT_EQ(m_wizard.m_strResult, L"cancel");
}

TEST_F(ImportWizard, AFixedFileThatCannotBeWrittenShowsTheMessageAndKeepsTheWizardOpen) {
  UseFile("Filed\n");
  // A folder standing under the file's name makes the write fail.
  std::filesystem::create_directory(Documents() / "fixedImportFile.tab");
  bool open = false;
  RunOnStepTwo([&] {
    Name(0, L"Event Name");
    Finish();
    // Noted inside the script, since Cancel closes the window on the next line.
    open = m_wizard.IsWindow() != FALSE;
    mfctest::Click(m_wizard, IDCANCEL);
  });
  EXPECT_TRUE(open);
  // The failure message is the only box; no question comes before it.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  const std::wstring expected =
      L"The import file " + (Documents() / "fixedImportFile.tab").wstring() + L" could not be written.";
  EXPECT_EQ(m_boxes.Shown()[0].text, expected);
  EXPECT_EQ(m_wizard.m_strResult, L"cancel");
}

}  // namespace
