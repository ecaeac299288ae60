// The one reused document: New and Open empty and refill the same object, closing asks through the
// scripted box, update hints reach every view, the title and the recent-file list.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/menu.h>

#include "platform/mfc/recent_file_list.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/programs/appmodel/demo_ids.h"

namespace {

using mfctest::DemoRun;

// Drives a running demo application by commands and compares its document's counters, lines and
// recorded updates before and after. The fixture starts the application for each test and keeps
// the document's address, which stays usable after New or Open only because the same object is
// refilled. WriteCase supplies the files to open. Where a prompt is expected, scripted message
// boxes are put in place before the command, so that they can answer and record it.
std::wstring WriteCase(const std::string& name, const std::string& content) {
  const std::string path = mfctest::OutputPath(name);
  // The temporary stream closes at the end of this statement, so the whole content is on disk
  // before the path is returned.
  std::ofstream(path) << content;
  return text::FromUtf8(path);
}

class Document : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_run.Start());
    m_doc = m_run.Doc();
    ASSERT_NE(m_doc, nullptr);
  }
  DemoRun m_run;
  demo::CDemoDoc* m_doc = nullptr;
};

TEST_F(Document, NewAndOpenReuseTheOneDocumentAndEmptyItFirst) {
  // Counting starts here, so any emptying done during start-up does not matter.
  const int emptied = m_doc->m_nDeleteContents;
  const std::wstring path = WriteCase("reuse.demo", "alpha\nbeta\n");
  EXPECT_EQ(m_run.App().OpenDocumentFile(path.c_str()), m_doc);
  EXPECT_EQ(m_doc->m_nDeleteContents, emptied + 1);
  EXPECT_EQ(m_doc->m_lines, (std::vector<std::wstring>{L"alpha", L"beta"}));
  m_run.Command(ID_FILE_NEW);
  EXPECT_EQ(m_run.Doc(), m_doc);
  EXPECT_EQ(m_doc->m_nDeleteContents, emptied + 2);
  EXPECT_TRUE(m_doc->m_lines.empty());
  EXPECT_TRUE(m_doc->GetPathName().IsEmpty());
  EXPECT_EQ(m_doc->GetTitle(), CString(L"Untitled"));
}

TEST_F(Document, AFailedOpenKeepsTheWindowAndSaysWhy) {
  ui::ScriptedMessageBoxes boxes;
  EXPECT_EQ(m_run.App().OpenDocumentFile(L"/nonexistent/missing.demo"), nullptr);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find(L"missing.demo"), std::wstring::npos);
  EXPECT_EQ(m_run.Doc(), m_doc);
  EXPECT_NE(m_run.Frame(), nullptr);
}

TEST_F(Document, AModifiedDocumentAsksBeforeItIsReplaced) {
  struct Case {
    int answer;
    bool replaced;
    bool saved;
  };
  // Cancel stops the command, No drops the change, and Yes saves to the document's own path before
  // it is emptied.
  const Case cases[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
  const std::wstring path = WriteCase("asked.demo", "one\n");
  for (const Case& c : cases) {
    ASSERT_TRUE(m_run.App().OpenDocumentFile(path.c_str()));
    m_doc->AddLine(L"changed");
    // Only saves made by this round's command may count in the comparison below.
    m_doc->m_saved.clear();
    ui::ScriptedMessageBoxes boxes;
    boxes.Answer(c.answer);
    const int emptied = m_doc->m_nDeleteContents;
    m_run.Command(ID_FILE_NEW);
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.answer;
    // The mask strips the icon and default-button flags, leaving just the set of buttons.
    EXPECT_EQ(boxes.Shown()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_NE(boxes.Shown()[0].text.find(L"asked.demo"), std::wstring::npos);
    EXPECT_EQ(m_doc->m_nDeleteContents, emptied + (c.replaced ? 1 : 0)) << c.answer;
    EXPECT_EQ(m_doc->m_saved, c.saved ? std::vector<std::wstring>{path} : std::vector<std::wstring>{}) << c.answer;
    EXPECT_EQ(m_doc->IsModified(), !c.replaced) << c.answer;
  }
}

TEST_F(Document, ClosingTheFrameOfAModifiedDocumentAsksAndCancelKeepsIt) {
  m_doc->AddLine(L"unsaved");
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  m_run.Frame()->SendMessage(WM_CLOSE);
  // A closing frame may be destroyed later from the event loop, so events are run before checking
  // that it is still there.
  mfctest::Pump(20);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  ASSERT_NE(m_run.Frame(), nullptr);
  EXPECT_TRUE(m_run.Frame()->IsWindowVisible());
}

TEST_F(Document, UpdateHintsReachEveryViewButTheSender) {
  demo::CDemoListView* list = m_run.Frame()->ListView();
  demo::CDemoPageView* page = m_run.Frame()->PageView();
  // Clears what the views recorded while the application started, so the lists below hold only
  // this test's updates.
  list->m_updates = {};
  page->m_updates = {};
  m_doc->AddLine(L"x");
  // The list view is named as the sender and misses hint 12; the line added before had no such
  // exception and reached both views.
  m_doc->UpdateAllViews(list, 12);
  EXPECT_EQ(list->m_updates.hints, (std::vector<LPARAM>{demo::kHintLineAdded}));
  EXPECT_EQ(page->m_updates.hints, (std::vector<LPARAM>{demo::kHintLineAdded, 12}));
  // No boxes are scripted here, so the change is marked as saved to keep New from asking.
  m_doc->SetModifiedFlag(FALSE);
  m_run.Command(ID_FILE_NEW);
  m_run.App().OpenDocumentFile(WriteCase("hints.demo", "a\n").c_str());
  // Each new or opened document reaches the views as its hint and then as a fresh initial update.
  EXPECT_EQ(page->m_updates.initialUpdates, 2);
  EXPECT_EQ(list->m_updates.initialUpdates, 2);
}

TEST_F(Document, OpenedFilesNameTheWindowAndJoinTheRecentFiles) {
  const std::wstring first = WriteCase("first.demo", "1\n"), second = WriteCase("second.demo", "2\n");
  m_run.App().OpenDocumentFile(first.c_str());
  m_run.App().OpenDocumentFile(second.c_str());
  // Opening the first file again moves it to the front instead of adding a third entry, hence a
  // size of 2 with first before second.
  m_run.App().OpenDocumentFile(first.c_str());
  EXPECT_EQ(m_run.Frame()->GetWindowTextString(), CString(L"Appmodel Demo - first.demo"));
  CRecentFileList& recent = *m_run.App().m_pRecentFileList;
  ASSERT_EQ(recent.GetSize(), 2);
  EXPECT_EQ(recent[0], CString(first));
  EXPECT_EQ(recent[1], CString(second));
  // The recent files are put into the menu by this update, so the labels are read only after it.
  m_run.Frame()->UpdateMenus();
  EXPECT_EQ(m_run.Frame()->GetMenuBar()->FindItem(WxId(ID_FILE_MRU_FILE1))->GetItemLabelText(), "1 first.demo");
  EXPECT_EQ(m_run.Frame()->GetMenuBar()->FindItem(WxId(ID_FILE_MRU_FILE1 + 1))->GetItemLabelText(), "2 second.demo");
  // The list outlives the run in the profile.
  recent.WriteList();
  // A separate list with the same section and entry format, so what it holds can only have come
  // from the profile.
  CRecentFileList reread(ID_FILE_MRU_FILE1, L"Recent File List", L"File%d", 6);
  reread.ReadList();
  ASSERT_EQ(reread.GetSize(), 2);
  EXPECT_EQ(reread[1], CString(second));
  // Choosing the second entry opens it.
  m_run.Command(ID_FILE_MRU_FILE1 + 1);
  EXPECT_EQ(m_doc->GetPathName(), CString(second));
}

}  // namespace
