// The program's document manager and the "Publish As" dialog against the scripted file dialog service:
// the proposals they start from, their filters and default extensions, and File New without a template.
#include "app/shell/doc_manager_ex.h"

#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "platform/mfc/doc_template.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/shell/documents/file_road_fixture.h"

namespace doc_test {
namespace {

// Runs the file prompts against a scripted dialog service, which records each request and answers
// with a queued path or, with none queued, cancels. The tests read the latest request to see what
// a prompt proposed, and the returned name to see what became of the answer. FilterCount relies on
// a filter string being label and pattern pairs joined by bars: "PNG Image (*.png)|*.png" has one
// bar, so (1 + 1) / 2 gives 1 filter.
size_t FilterCount(const std::wstring& filter) { return (std::count(filter.begin(), filter.end(), L'|') + 1) / 2; }

class DocManagerTest : public FileRoadTest {
 protected:
  ui::ScriptedFileDialog m_dialog;
  CDocManagerEx m_manager;
};

TEST_F(DocManagerTest, ASaveProposalStartsInItsFolderOrWithItsName) {
  CSingleDocTemplate docTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CYarnlogDoc), nullptr, nullptr);
  // Untitled3 and UNTITLED count as placeholder names, so just their folder is proposed and the
  // name stays empty. "Untitled draft" is a real name and is kept with its path, and "notes;*.txt"
  // is cut at the semicolon.
  const struct {
    const wchar_t* proposal;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"/cases/Untitled3.kcxp", L"/cases/", L""},
      {L"/cases/UNTITLED.kcxp", L"/cases/", L""},
      {L"/cases/Untitled draft.kcxp", L"", L"/cases/Untitled draft.kcxp"},
      {L"notes;*.txt", L"", L"notes"},
      {L"/cases/case.kcxp", L"", L"/cases/case.kcxp"},
  };
  for (const auto& c : cases) {
    CString name = c.proposal;
    // No answer is queued yet, so the prompt is cancelled and returns FALSE, but its request is
    // still recorded.
    EXPECT_FALSE(m_manager.DoPromptFileName(name, 0, 0, FALSE, &docTemplate));
    const ui::OpenFileRequest& asked = m_dialog.Requests().back();
    EXPECT_EQ(asked.folder, c.folder) << text::ToUtf8(c.proposal);
    EXPECT_EQ(asked.fileName, c.name) << text::ToUtf8(c.proposal);
    EXPECT_EQ(asked.filter, L"Kestrane File (*.kcxp)|*.kcxp");
    EXPECT_EQ(asked.defaultExtension, L"kcxp");
    EXPECT_EQ(asked.title, L"Save As");
    EXPECT_EQ(asked.flags, OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN);
    EXPECT_TRUE(asked.save);
  }
  // The queued answer has no extension, so the name comes back with the default one added.
  m_dialog.Choose(L"/cases/new");
  CString name = L"/cases/Untitled1.kcxp";
  ASSERT_TRUE(m_manager.DoPromptFileName(name, 0, 0, FALSE, &docTemplate));
  EXPECT_EQ(std::wstring(name), L"/cases/new.kcxp");
}

TEST_F(DocManagerTest, TheOpenDialogOffersThreeFiltersForDocumentsAloneElseFive) {
  for (bool documentsOnly : {true, false}) {
    m_manager.m_bDocumentsOnly = documentsOnly;
    CString name;
    // The result is ignored because the prompt is cancelled; what counts is the request it left
    // behind.
    m_manager.DoPromptFileName(name, 0, OFN_HIDEREADONLY, TRUE, nullptr);
    const ui::OpenFileRequest& asked = m_dialog.Requests().back();
    EXPECT_EQ(FilterCount(asked.filter), documentsOnly ? 3u : 5u);
    EXPECT_EQ(asked.filter.starts_with(documentsOnly ? L"Kestrane Files (*.kcxp, *.kcxz)|*.kcxp;*.kcxz|"
                                                     : L"Kestrane Files (*.kcxp, *.kcxz, *.kcx)|*.kcxp;*.kcxz;*.kcx|"),
              true);
    EXPECT_EQ(asked.filter.ends_with(documentsOnly ? L"Kestrane Package Files (*.kcxz)|*.kcxz" : L"All Files (*.*)|*.*"),
              true);
    EXPECT_EQ(asked.flags, OFN_EXPLORER | OFN_HIDEREADONLY);
    EXPECT_FALSE(asked.save);
  }
}

TEST_F(DocManagerTest, PublishAsOffersOneFilterAndStartsInTheFolderOfTheBuffer) {
  // The buffer is both the starting proposal and the place for the result. Ending in a slash, it
  // gives a folder and no file name.
  wchar_t buffer[MAX_PATH] = L"/out/";
  m_dialog.Choose(L"/out/chart");
  ASSERT_TRUE(m_doc->PromptPublishFileName(L"PNG Image", L"png", buffer, MAX_PATH));
  const ui::OpenFileRequest& asked = m_dialog.Requests().back();
  EXPECT_EQ(asked.title, L"Publish As");
  EXPECT_EQ(asked.filter, L"PNG Image (*.png)|*.png");
  EXPECT_EQ(asked.folder, L"/out/");
  EXPECT_EQ(asked.fileName, L"");
  EXPECT_EQ(asked.flags, OFN_EXPLORER | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(std::wstring(buffer), L"/out/chart.png");
  EXPECT_FALSE(m_doc->PromptPublishFileName(L"PNG Image", L"png", buffer, MAX_PATH));  // cancelled
}

TEST_F(DocManagerTest, FileNewWithoutATemplateSaysSo) {
  // This manager was given no template, so it has nothing to make a document from.
  m_manager.OnFileNew();
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Failed to create empty document.");
}

}  // namespace
}  // namespace doc_test
