// File > Package for Sharing: which linked files go into the package, a never-saved document saved
// first, an old package kept whole when packing is cancelled or fails, and the closing messages.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/shell/doc_manager_ex.h"
#include "app/shell/package_unpack.h"
#include "core/events/attachment.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/shell/documents/file_road_fixture.h"
#include "tests/support/file_size_limit.h"

namespace doc_test {
namespace {

class PackageTest : public FileRoadTest {
 protected:
  // A saved document in its own folder whose one event links to files and web pages.
  std::wstring SavedCaseWithLinks() {
    std::filesystem::create_directories(m_files.Native("case/notes"));
    m_files.Put("case/exhibit.pdf", "exhibit");
    m_files.Put("case/notes/memo.txt", "memo");
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, L"Hearing");
    event.Set(KcxTypes::EP_START_DATE, L"3/4/2001");
    event.AddOrSetLinkList(KcxTypes::EP_SOURCES, {L"Ruling", L"https://court.example/ruling", L"", L"Memo",
                                                  L"notes/memo.txt", L""});
    for (const wchar_t* path : {L"exhibit.pdf", L"http://example.com/photo.png"}) {
      CAttachment attachment;
      attachment.m_szPath = path;
      event.Attachments().Insert(attachment);
    }
    m_doc->m_events.Insert(event);
    const std::wstring path = m_files.Wide("case/case.kcxp");
    EXPECT_TRUE(m_doc->OnSaveDocument(path.c_str()));
    return path;
  }
  // The names of the files a package holds, the main document first.
  std::vector<std::string> Contents(const std::wstring& package) {
    std::filesystem::create_directory(m_files.Native("unpacked"));
    ARRAY<CString> files;
    EXPECT_TRUE(UnpackPackageInto(package.c_str(), m_files.Wide("unpacked").c_str(), files, true));
    std::vector<std::string> names;
    for (int32_t i = 0; i < files.Length(); ++i) {
      const std::string name = std::filesystem::path(text::ToUtf8(files[i].GetString())).filename();
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::filesystem::remove_all(m_files.Native("unpacked"));
    return names;
  }
  ui::ScriptedFileDialog m_dialog;
};

TEST_F(PackageTest, LinkedFilesGoInWithTheDocumentAndWebAddressesStayOut) {
  const std::wstring document = SavedCaseWithLinks();
  m_dialog.Choose(m_files.Wide("shared.kcxz"));
  m_doc->OnPackageForSharing();
  ASSERT_EQ(m_dialog.Requests().size(), 1u);
  const ui::OpenFileRequest& asked = m_dialog.Requests()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, L"Package File for Sharing");
  EXPECT_EQ(asked.filter, L"Kestrane Package File (*.kcxz)|*.kcxz");
  EXPECT_EQ(asked.defaultExtension, L"kcxz");
  EXPECT_EQ(asked.folder, m_files.Wide("case/"));
  EXPECT_EQ(asked.fileName, L"case.kcxz");
  ASSERT_EQ(m_boxes.Shown().size(), 1u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Package for Sharing completed for \"" + m_files.Wide("shared.kcxz") + L"\".");
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_ICONINFORMATION, MB_ICONINFORMATION);
  EXPECT_EQ(Contents(m_files.Wide("shared.kcxz")), (std::vector<std::string>{"case.kcxp", "exhibit.pdf", "memo.txt"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_files.path()), {}), 3);  // no partial package
}

TEST_F(PackageTest, ANeverSavedDocumentIsSavedFirstAndCancellingThatCancelsThePacking) {
  m_app.m_pDocManager = new CDocManagerEx;
  AddEvent(L"Hearing", L"3/4/2001", L"3/4/2001");
  ASSERT_TRUE(m_doc->m_bUntitled);
  m_dialog.Cancel();
  m_doc->OnPackageForSharing();
  EXPECT_EQ(m_dialog.Requests().size(), 1u);
  EXPECT_TRUE(m_boxes.Shown().empty());
  m_dialog.Choose(m_files.Wide("fresh.kcxp"));
  m_dialog.Choose(m_files.Wide("fresh.kcxz"));
  m_doc->OnPackageForSharing();
  ASSERT_EQ(m_dialog.Requests().size(), 3u);
  EXPECT_EQ(m_dialog.Requests()[1].title, L"Save As");
  EXPECT_EQ(std::wstring(m_doc->GetDocumentFilePath()), m_files.Wide("fresh.kcxp"));
  EXPECT_EQ(Contents(m_files.Wide("fresh.kcxz")), std::vector<std::string>{"fresh.kcxp"});
}

TEST_F(PackageTest, ACancelledOrFailedPackKeepsTheOldPackage) {
  SavedCaseWithLinks();
  m_files.Put("shared.kcxz", "the old package");
  // A linked file that cannot be read: nobody chooses to leave it out, so the packing is cancelled.
  std::filesystem::remove(m_files.Native("case/exhibit.pdf"));
  m_dialog.Choose(m_files.Wide("shared.kcxz"));
  m_doc->OnPackageForSharing();
  ASSERT_EQ(m_boxes.Shown().size(), 1u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Package for Sharing canceled for \"" + m_files.Wide("shared.kcxz") + L"\".");
  EXPECT_EQ(m_files.Get("shared.kcxz"), "the old package");
  // Every file there, but no room on the disk for the package.
  m_files.Put("case/exhibit.pdf", "exhibit");
  m_dialog.Choose(m_files.Wide("shared.kcxz"));
  {
    testing_support::ScopedFileSizeLimit limit(64);
    m_doc->OnPackageForSharing();
  }
  ASSERT_EQ(m_boxes.Shown().size(), 2u) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_boxes.Shown()[1].text, L"Package for Sharing encountered an error with \"" + m_files.Wide("shared.kcxz") +
                                         L"\". Process terminated.");
  EXPECT_EQ(m_files.Get("shared.kcxz"), "the old package");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_files.path()), {}), 3);  // case, temp, shared.kcxz
}

}  // namespace
}  // namespace doc_test
