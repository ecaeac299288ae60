// The chronology page in its browser: the sample case's report shown, the column toggles as undo
// steps, the context menu's "Copy", where the browser may go, and the export of the report.
#include <gtest/gtest.h>

#include <wx/webview.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <stdlib.h>

#include "app/mainwnd/chronology_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/chronology.h"
#include "platform/mfc/message_ids.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;
using KcxTypes::EVENT_PROPERTY;

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A file that
// cannot be opened reads as empty text.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path NativeOf(const CString& path) { return fs::path(text::ToUtf8(path.GetString())); }

class ChronologyPage : public MainFrameTest {
 protected:
  // The virtual display has no graphics device: the engine draws in software, so a screenshot shows it.
  void SetUp() override {
    // Both variables are set before the base SetUp, so they are in the environment before any
    // browser is created. The last argument replaces a value that is already there.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 1);
    MainFrameTest::SetUp();
  }
  void ShowOn(const std::wstring& document, std::vector<EVENT_PROPERTY> columns = {}) {
    Start({document});
    // The columns are replaced after the document is open and before the command that shows the
    // report, so the first report is already built from them. An empty list keeps the document's
    // own choice.
    if (!columns.empty()) Shown() = columns;
    Frame().SendMessage(WM_COMMAND, ID_VIEW_CHRONOLOGY);
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Frame().GetCurrentPage(), 2);
    WaitForPage();
  }
  HTMLView& Page() { return *Frame().GetChronologyView(); }
  std::vector<EVENT_PROPERTY>& Shown() { return Doc()->GetChronology()->ColumnsToShow(); }
  // The browser loads on the interface thread: the page is there once it is no longer busy.
  void WaitForPage() {
    // The deadline bounds a load that never ends. Running out of time is no failure in itself; the
    // caller's own expectations then have to notice it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Messages are pumped before the first look at IsBusy, because a load that was only just asked
    // for may not have started yet.
    do mfctest::Pump(50);
    while (Page().GetBrowser()->IsBusy() && std::chrono::steady_clock::now() < until);
    mfctest::Pump(200);
  }
  // The command of the offered column with the id.
  UINT CommandOf(EVENT_PROPERTY id) {
    CMenu menu;
    Page().BuildColumnMenu(menu, false);
    const auto& visible = Doc()->m_columns.VisibleColumns();
    // The number is found by counting as the menu does: it starts at the first command and moves
    // on only for columns that are offered. If the second visible column is the attachments, the
    // third one still gets the first command plus 1.
    UINT command = HTMLView::kFirstColumnCommand;
    for (const auto& column : visible) {
      const EVENT_PROPERTY each = column->GetColumnID();
      if (each == KcxTypes::EP_ATTACHMENT || each == KcxTypes::EP_RECURRING || each == KcxTypes::EP_IS_VISIBLE)
        continue;
      if (each == id) return command;
      ++command;
    }
    // Zero means that the column is not visible or is one of the three the menu leaves out.
    return 0;
  }
};

// The sample as it is stored: its chronology shows the document's visible columns with their events.
TEST_F(ChronologyPage, ShowsTheSampleCasesReportFromTheWorkFolder) {
  ShowOn(SamplePath());
  const fs::path report = NativeOf(Page().GetReportPath());
  EXPECT_EQ(report.filename(), "report.htm");
  EXPECT_TRUE(fs::exists(report));
  // The folder text carries a trailing slash, so a relative link can be appended to it directly.
  EXPECT_EQ(text::ToUtf8(Page().GetReportFolder().GetString()), report.parent_path().string() + "/");
  EXPECT_NE(FileText(report).find("<TABLE"), std::string::npos);
  EXPECT_EQ(Page().GetBrowser()->GetCurrentURL().utf8_string(), "file://" + report.string());
  CRect client;
  Page().GetClientRect(&client);
  EXPECT_EQ(Page().GetBrowser()->GetSize(), wxSize(client.Width(), client.Height()));
  wxString text;
  ASSERT_TRUE(Page().GetBrowser()->RunScript("document.body.innerText", &text));
  EXPECT_TRUE(text.Contains("Dorrin Vale")) << text;
  wxString header;
  // The header must be a cell whose trimmed text is exactly the column's name, so the same words
  // inside a longer text do not count. The script's boolean arrives as the text "true".
  ASSERT_TRUE(Page().GetBrowser()->RunScript(
      "Array.from(document.querySelectorAll('th, td')).some(c => c.innerText.trim() == 'Event Name')", &header));
  EXPECT_EQ(header, "true") << text;
  EXPECT_TRUE(text.Contains("Employment begins")) << text;
  EXPECT_TRUE(text.Contains("Mar 01 2021")) << text;
  mfctest::Pump(1000);
  mfctest::Screenshot("chronology_page.png");
}

TEST_F(ChronologyPage, AColumnToggleIsOneUndoStepThatKeepsTheMenusOrder) {
  Start({SamplePath()});
  HTMLView& page = Page();
  page.BuildContextMenu();
  // An empty list makes the expected orders below depend on the toggles alone.
  Shown().clear();
  page.ToggleColumn(HTMLView::kFirstColumnCommand);
  EXPECT_TRUE(Shown().empty()) << "nothing before the first report";

  Frame().SendMessage(WM_COMMAND, ID_VIEW_CHRONOLOGY);
  std::vector<EVENT_PROPERTY> offered;
  for (const auto& column : Doc()->m_columns.VisibleColumns()) {
    const EVENT_PROPERTY id = column->GetColumnID();
    if (id != KcxTypes::EP_ATTACHMENT && id != KcxTypes::EP_RECURRING && id != KcxTypes::EP_IS_VISIBLE)
      offered.push_back(id);
  }
  ASSERT_GE(offered.size(), 3u);
  const EVENT_PROPERTY a = offered[0], b = offered[1], c = offered[2];
  // The later column is switched on first, so {a, c} can only come from ordering by the menu, and
  // b then has to land between them.
  page.ToggleColumn(CommandOf(c));
  page.ToggleColumn(CommandOf(a));
  EXPECT_EQ(Shown(), (std::vector<EVENT_PROPERTY>{a, c}));
  page.ToggleColumn(CommandOf(b));
  EXPECT_EQ(Shown(), (std::vector<EVENT_PROPERTY>{a, b, c}));
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_NE(FileText(NativeOf(page.GetReportPath())).find("<TD width="), std::string::npos);

  // The undo takes back only the last toggle, the one that added b.
  Frame().SendMessage(WM_COMMAND, ID_UNDO);
  EXPECT_EQ(Shown(), (std::vector<EVENT_PROPERTY>{a, c})) << "one toggle, one undo step";
  // Toggling a shown column removes it. The command is looked up anew for each.
  for (EVENT_PROPERTY id : {a, c}) page.ToggleColumn(CommandOf(id));
  EXPECT_TRUE(Shown().empty());
  page.ToggleColumn(HTMLView::kFirstColumnCommand + 900);
  EXPECT_TRUE(Shown().empty()) << "a command no entry carries";
}

TEST_F(ChronologyPage, TheColumnMenuOffersNeitherAttachmentsNorRecurrenceNorTheCheckBoxColumn) {
  Start({SamplePath()});
  // Two of the columns that are not offered are put into the shown list on purpose: building the
  // menu has to take them out of it and keep the name.
  Shown() = {KcxTypes::EP_NAME, KcxTypes::EP_ATTACHMENT, KcxTypes::EP_IS_VISIBLE};
  CMenu menu;
  Frame().GetChronologyView()->BuildColumnMenu(menu, true);
  for (EVENT_PROPERTY hidden : {KcxTypes::EP_ATTACHMENT, KcxTypes::EP_RECURRING, KcxTypes::EP_IS_VISIBLE})
    EXPECT_EQ(std::count(Shown().begin(), Shown().end(), hidden), 0);
  ASSERT_GT(menu.GetMenuItemCount(), 0);
  EXPECT_EQ(menu.GetMenuItemID(0), HTMLView::kFirstColumnCommand);
  const UINT shown = CommandOf(Shown().front());
  EXPECT_EQ(menu.GetMenuState(shown, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
}

TEST_F(ChronologyPage, TheContextMenuOffersCopyOnlyWhileTextIsSelected) {
  ShowOn(SamplePath());
  HTMLView& page = Page();
  page.PrepareContextMenu();
  // A position of -1 means that the menu has no such entry.
  EXPECT_EQ(page.GetContextMenu().GetMenuItemPosition(ID_EDIT_COPY), -1);
  page.RunContextCommand(HTMLView::kSelectAllCommand);
  // The selection is made in the browser, so messages are pumped before the page is asked whether
  // text is selected.
  mfctest::Pump(200);
  ASSERT_TRUE(page.HasSelectedText());
  page.PrepareContextMenu();
  const int selectAll = page.GetContextMenu().GetMenuItemPosition(HTMLView::kSelectAllCommand);
  // Copy is placed directly above Select All, so its position is one less.
  EXPECT_EQ(page.GetContextMenu().GetMenuItemPosition(ID_EDIT_COPY), selectAll - 1);
  page.PrepareContextMenu();
  EXPECT_EQ(page.GetContextMenu().GetMenuItemCount(), 4) << "Copy is not added twice";
}

TEST_F(ChronologyPage, OnlyTheReportIsBrowsedAndALinkInItsFolderOpensThatFile) {
  // A copy is used because the test creates a docs folder beside the document.
  const std::wstring document = SampleCopy();
  ShowOn(document);
  HTMLView& page = Page();
  const fs::path linked = fs::path(text::ToUtf8(document)).parent_path() / "docs" / "a b.txt";
  fs::create_directories(linked.parent_path());
  std::ofstream(linked) << "linked";
  // The recorder has to exist before the first navigation, so that each program start below is
  // counted.
  proc::RecordedPrograms started;
  EXPECT_TRUE(page.OnBeforeNavigate2(page.GetReportPath()));
  EXPECT_FALSE(page.OnBeforeNavigate2(L"https://example.com/"));
  EXPECT_TRUE(started.Started().empty());
  // The navigation is refused even though the file is opened: the browser stays on the report and
  // a program gets the file. The blank in the name must survive into the program's last argument.
  EXPECT_FALSE(page.OnBeforeNavigate2(page.GetReportFolder() + L"docs/a b.txt"));
  ASSERT_EQ(started.Started().size(), 1u);
  EXPECT_EQ(started.Started()[0].back(), linked.string());

  // A link clicked in the page arrives as an escaped file address.
  page.GetBrowser()->RunScript("window.location.href = 'file://" +
                               wxString::FromUTF8(NativeOf(page.GetReportFolder()).string()) + "docs/a%20b.txt';");
  mfctest::Pump(300);
  // The second start shows that "%20" was turned back into a blank's file name on the way, and the
  // address below shows that the page did not move.
  EXPECT_EQ(started.Started().size(), 2u);
  EXPECT_EQ(page.GetBrowser()->GetCurrentURL().utf8_string(), "file://" + NativeOf(page.GetReportPath()).string());
}

TEST_F(ChronologyPage, ExportCopiesTheReportOnlyToAnHtmlName) {
  ShowOn(SamplePath());
  const fs::path folder = m_home.Scratch().Native("out");
  fs::create_directories(folder);
  // The upper-case extension is accepted, so the check ignores case. The ".txt" name is passed
  // over without a file and without a message box.
  Page().ExportReport(text::FromUtf8((folder / "x.HTM").string()).c_str());
  Page().ExportReport(text::FromUtf8((folder / "x.txt").string()).c_str());
  EXPECT_EQ(FileText(folder / "x.HTM"), FileText(NativeOf(Page().GetReportPath())));
  EXPECT_FALSE(fs::exists(folder / "x.txt"));
  EXPECT_TRUE(m_boxes.Shown().empty());
  // The name is acceptable here but its folder does not exist, so the copy itself fails and
  // exactly one box reports it.
  Page().ExportReport(text::FromUtf8((folder / "missing" / "x.html").string()).c_str());
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"An error occured while exporting the chart to an image.\n\n0: ");
}

}  // namespace
}  // namespace frametest
