// The document's save road: the forced ".kcxp" name and the proposal for other kinds, the backup of a
// replaced file and its restoration after a failed write, the permission question and the probe file.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/path_names.h"
#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "app/shell/doc_manager_ex.h"
#include "platform/mfc/doc_manager.h"
#include "platform/ui/file_dialog.h"
#include "platform/mfc/message_ids.h"
#include "tests/app/shell/documents/file_road_fixture.h"
#include "tests/support/file_size_limit.h"

namespace doc_test {
namespace {

// Notes the name the framework proposes and cancels.
class ProposalRecorder : public CDocManager {
 public:
  BOOL DoPromptFileName(CString& fileName, UINT, DWORD, BOOL, CDocTemplate*) override {
    m_proposals.push_back(fileName.str());
    return FALSE;
  }
  std::vector<std::wstring> m_proposals;
};

class SaveRoadTest : public FileRoadTest {
 protected:
  // The events and version a save wrote, read back through the library.
  uint32_t ReadBack(const std::wstring& path, int32_t& events) {
    DocumentObjects host;
    DocumentIoBlock block = host.Block();
    if (ReadKCXFile(path.c_str(), 2, &block, nullptr, 0) != 0) return 0;
    events = host.events.Length();
    return block.m_Info.m_nFileVersion;
  }
  void AddEvents(int n) {
    for (int i = 0; i < n; ++i) AddEvent((L"event " + std::to_wstring(i)).c_str(), L"3/4/2001", L"5/6/2002");
  }
  // A small document saved at the target, then grown by many events and marked modified; the bytes the
  // file then holds.
  std::string SavedAndGrown(const std::wstring& target) {
    AddEvents(1);
    EXPECT_TRUE(m_doc->OnSaveDocument(target.c_str()));
    AddEvents(500);
    m_doc->SetModifiedFlag(TRUE);
    return FileBytes(text::ToUtf8(target));
  }
};

TEST_F(SaveRoadTest, ASaveWritesAKcxpFileThatReadsBackAndLeavesNoBackup) {
  AddEvents(3);
  m_doc->SetModifiedFlag(TRUE);
  // Asked for another extension, the framework's save writes the document's own.
  ASSERT_TRUE(m_doc->OnSaveDocument(m_files.Wide("report.txt").c_str())) << text::ToUtf8(Boxes());
  EXPECT_FALSE(std::filesystem::exists(m_files.Native("report.txt")));
  const std::wstring written = m_files.Wide("report.kcxp");
  int32_t events = 0;
  EXPECT_EQ(ReadBack(written, events), 768u);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(std::wstring(m_doc->GetPathName()), written);
  EXPECT_EQ(std::wstring(m_doc->GetDocumentFilePath()), written);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_FALSE(m_doc->m_bUntitled);
  EXPECT_TRUE(HasHint(HINT_SAVED));
  EXPECT_EQ(std::wstring(GetLastUsedFile()), written);
  // Saved again over itself: the old file is backed up for the write and the backup goes.
  AddEvents(2);
  ASSERT_TRUE(m_doc->OnSaveDocument(written.c_str()));
  EXPECT_EQ(ReadBack(written, events), 768u);
  EXPECT_EQ(events, 5);
  EXPECT_TRUE(WorkFiles().empty());
  EXPECT_TRUE(m_boxes.Shown().empty()) << text::ToUtf8(Boxes());
}

TEST_F(SaveRoadTest, ADocumentOfTheReducedKindProposesAKcxpNameInTheDocumentsFolder) {
  AddEvents(2);
  m_boxes.Answer(IDYES);  // the question of the reduced kind
  ASSERT_TRUE(m_doc->SaveDocumentAs(m_files.Wide("case.kcx").c_str(), 1));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_NE(m_boxes.Shown()[0].text.find(L"will not be saved to Kestrane Zizared."), std::wstring::npos);
  ASSERT_TRUE(m_doc->OnOpenDocument(m_files.Wide("case.kcx").c_str())) << text::ToUtf8(Boxes());
  auto* recorder = new ProposalRecorder;
  m_app.m_pDocManager = recorder;
  EXPECT_FALSE(m_doc->DoSave(m_doc->GetPathName(), TRUE));
  CString documents = GetVuvazovaPathOption();
  ASSERT_EQ(recorder->m_proposals.size(), 1u);
  EXPECT_EQ(recorder->m_proposals[0], std::wstring(AppendPathComponent(documents, L"case.kcxp")));
  // Cancelled: the document keeps its name.
  EXPECT_EQ(std::wstring(m_doc->GetPathName()), m_files.Wide("case.kcx"));
}

TEST_F(SaveRoadTest, SaveAsToAnotherExtensionNamesTheDocumentAfterTheFileWritten) {
  ui::ScriptedFileDialog dialog;
  m_app.m_pDocManager = new CDocManagerEx;
  AddEvents(1);
  ASSERT_TRUE(m_doc->OnSaveDocument(m_files.Wide("case.kcxp").c_str()));
  dialog.Choose(m_files.Wide("report.txt"));
  ASSERT_TRUE(m_doc->DoSave(nullptr, TRUE));
  EXPECT_TRUE(std::filesystem::exists(m_files.Native("report.kcxp")));
  EXPECT_FALSE(std::filesystem::exists(m_files.Native("report.txt")));
  EXPECT_EQ(std::wstring(m_doc->GetPathName()), m_files.Wide("report.kcxp"));
  EXPECT_EQ(std::wstring(m_doc->GetTitle()), L"[report.kcxp]");
  // The dialog opened on the document's own name and folder.
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(dialog.Requests()[0].fileName, m_files.Wide("case.kcxp"));
}

TEST_F(SaveRoadTest, ReducedKindRefusedWritesNothing) {
  AddEvents(1);
  m_boxes.Answer(IDNO);
  EXPECT_FALSE(m_doc->SaveDocumentAs(m_files.Wide("events.kcx").c_str(), 1));
  EXPECT_FALSE(std::filesystem::exists(m_files.Native("events.kcx")));
}

TEST_F(SaveRoadTest, AFolderThatTakesNoFileAsksAndYesPostsSaveAs) {
  if (!WatchProgress()) GTEST_SKIP() << "no display";
  const std::wstring nowhere = m_files.Wide("no such folder/case.kcxp");
  for (int answer : {IDNO, IDYES}) {
    m_boxes.Answer(answer);
    EXPECT_FALSE(m_doc->OnSaveDocument(nowhere.c_str()));
    mfctest::Pump(20);
  }
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[0].text,
            L"You don't have enough permissions to save in this location.\nWould you like to save in another folder "
            L"instead?");
  EXPECT_EQ(m_boxes.Shown()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
  EXPECT_EQ(m_progress.m_commands, std::vector<WPARAM>{ID_FILE_SAVE_AS});
}

TEST_F(SaveRoadTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
  const std::wstring target = m_files.Wide("case.kcxp");
  const std::string old = SavedAndGrown(target);
  {
    // Room for a copy of the old file, not for the new one.
    testing_support::ScopedFileSizeLimit limit(old.size() + 4096);
    EXPECT_FALSE(m_doc->OnSaveDocument(target.c_str()));
  }
  EXPECT_TRUE(FileBytes(m_files.Native("case.kcxp")) == old);
  ASSERT_EQ(m_boxes.Shown().size(), 1u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Unable to Save File " + target + L".");
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_ICONERROR, MB_ICONERROR);
  EXPECT_TRUE(WorkFiles().empty());
  EXPECT_TRUE(m_doc->IsModified());
}

// With the disk full after the backup was made, the original the writer never replaced is kept as it
// is: no restore is tried, one box says so, and the backup goes.
TEST_F(SaveRoadTest, AFullDiskAfterTheBackupLeavesTheOriginalAndNoBackup) {
  if (!WatchProgress()) GTEST_SKIP() << "no display";
  const std::wstring target = m_files.Wide("case.kcxp");
  const std::string old = SavedAndGrown(target);
  {
    std::optional<testing_support::ScopedFileSizeLimit> full;
    m_progress.m_onValue = [&](float) {
      if (!full) full.emplace(16);
    };
    EXPECT_FALSE(m_doc->OnSaveDocument(target.c_str()));
    m_progress.m_onValue = nullptr;
    EXPECT_TRUE(full) << "the limit came once the backup was there";
  }
  EXPECT_TRUE(FileBytes(m_files.Native("case.kcxp")) == old);
  ASSERT_EQ(m_boxes.Shown().size(), 1u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Unable to Save File " + target + L".");
  EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(SaveRoadTest, ABackupThatCannotBeMadeWritesNothing) {
  // A folder where the file should be: it cannot be copied aside.
  std::filesystem::create_directory(m_files.Native("case.kcxp"));
  AddEvents(1);
  EXPECT_FALSE(m_doc->OnSaveDocument(m_files.Wide("case.kcxp").c_str()));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_TRUE(m_boxes.Shown()[0].text.starts_with(L"Unable to backup " + m_files.Wide("case.kcxp") + L" to "));
  EXPECT_TRUE(std::filesystem::is_empty(m_files.Native("case.kcxp")));
  EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(SaveRoadTest, ThePermissionProbeNeverTouchesAFileOfTheUsers) {
  m_files.Put("tst.tstest", "the user's own");
  EXPECT_TRUE(CYarnlogDoc::CanWriteToFolder(m_files.Wide("case.kcxp").c_str()));
  EXPECT_EQ(m_files.Get("tst.tstest"), "the user's own");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_files.path()), {}), 2);  // with "temp"
  EXPECT_FALSE(CYarnlogDoc::CanWriteToFolder(m_files.Wide("missing/case.kcxp").c_str()));
}

}  // namespace
}  // namespace doc_test
