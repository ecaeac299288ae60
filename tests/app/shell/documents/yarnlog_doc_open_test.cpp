// The document's open road: the sample case document and a package of it, the stages of its progress,
// the page orientation of old files, and the files it refuses without changing anything.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/shell/data_files.h"
#include "app/shell/temp_files.h"
#include "core/docio/document_objects.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "libs/parcelor/package.h"
#include "platform/win/devmode.h"
#include "platform/win/print_flags.h"
#include "tests/app/shell/documents/file_road_fixture.h"
#include "tests/core/docio/newer_document_fixture.h"

namespace doc_test {
namespace {

class OpenRoadTest : public FileRoadTest {
 protected:
  // The document after a refused open: as it was, one stop box with the expected message (any, when
  // empty), the file unchanged.
  void ExpectRefused(const std::wstring& path, const std::string& bytes, const std::wstring& message) {
    SCOPED_TRACE(text::ToUtf8(path));
    const size_t before = m_boxes.Shown().size();
    const long events = m_doc->m_events.Length();
    const std::wstring name(m_doc->GetPathName());
    EXPECT_FALSE(m_doc->OnOpenDocument(path.c_str()));
    EXPECT_EQ(m_doc->m_events.Length(), events);
    EXPECT_EQ(std::wstring(m_doc->GetPathName()), name);
    EXPECT_EQ(FileBytes(text::ToUtf8(path)), bytes);
    ASSERT_EQ(m_boxes.Shown().size(), before + 1);
    EXPECT_EQ(m_boxes.Shown().back().type & MB_ICONERROR, MB_ICONERROR);
    if (!message.empty()) EXPECT_EQ(m_boxes.Shown().back().text, message);
  }
};

TEST_F(OpenRoadTest, TheSampleCaseOpensWithItsEventsChartsTitleAndLastUsedFile) {
  const std::wstring path = CopyOfSample("Dorrin Vale Employment History Sample.kcxp");
  AddEvent(L"to be replaced", L"1/1/2000", L"1/2/2000");
  m_doc->SetModifiedFlag(TRUE);
  ASSERT_TRUE(m_doc->OnOpenDocument(path.c_str()));
  EXPECT_TRUE(m_boxes.Shown().empty()) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_doc->m_events.Length(), 60);
  EXPECT_EQ(m_doc->m_events.m_Categories.Length(), 4);
  CChartStack& stack = *m_doc->m_events.m_ChartStack;
  ASSERT_EQ(stack.Length(), 3);
  EXPECT_EQ(std::wstring(stack[1].GetName()), L"Employment history");
  // No window: the document took the first slide's chart itself.
  EXPECT_EQ(m_doc->GetCurrentChartIndex(), 1);
  EXPECT_EQ(m_doc->GetCurrentChartView(), &stack[0]);
  EXPECT_EQ(std::wstring(m_doc->GetTitle()), L"[Dorrin Vale Employment History Sample.kcxp]");
  EXPECT_EQ(std::wstring(m_doc->GetPathName()), path);
  EXPECT_EQ(std::wstring(m_doc->GetDocumentFilePath()), path);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_FALSE(m_doc->m_bUntitled);
  EXPECT_TRUE(m_doc->m_bDocumentReady);
  EXPECT_EQ(m_doc->m_nDocumentKind, 2);
  EXPECT_TRUE(HasHint(HINT_OPENED));
  EXPECT_EQ(std::wstring(GetLastUsedFile()), path);
  EXPECT_GT(m_doc->m_columns.VisibleColumns().size(), 0u);
}

TEST_F(OpenRoadTest, ProgressArrivesInItsFixedStagesInOrder) {
  if (!WatchProgress()) GTEST_SKIP() << "no display";
  const std::wstring path = CopyOfSample("case.kcxp");
  ASSERT_TRUE(m_doc->OnOpenDocument(path.c_str()));
  const std::vector<float>& seen = m_progress.m_values;
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_GE(m_progress.m_starts, 1);
  // The reader's share, the fixes, the layout of the three charts, then the end.
  const auto find = [&](float value) { return std::find(seen.begin(), seen.end(), value) != seen.end(); };
  for (float stage : {0.75f, 0.76f, 0.77f, 0.78f, 0.79f, 0.85f, 0.9f}) EXPECT_TRUE(find(stage)) << stage;
  const auto layouts = std::count_if(seen.begin(), seen.end(), [](float v) { return v > 0.8f && v <= 0.85f; });
  EXPECT_EQ(layouts, 3);
}

TEST_F(OpenRoadTest, APackageOpensItsFirstFileWithItsLinkedFilesBesideIt) {
  const std::wstring document = CopyOfSample("Dorrin Vale Employment History Sample.kcxp");
  m_files.Put("exhibit.txt", "exhibit A");
  const std::wstring package = m_files.Wide("shared.kcxz");
  {
    CPackage packer(GetTempWorkFolder());
    packer.SetMainFile(document.c_str());
    packer.AddFile(m_files.Wide("exhibit.txt").c_str());
    ASSERT_EQ(packer.Pack(package.c_str()), 0);
  }
  ASSERT_TRUE(m_doc->OnOpenDocument(package.c_str())) << text::ToUtf8(Boxes());
  EXPECT_EQ(m_doc->m_events.Length(), 60);
  EXPECT_EQ(std::wstring(m_doc->GetTitle()), L"[shared.kcxz]");
  EXPECT_EQ(std::wstring(m_doc->GetPathName()), package);
  const std::filesystem::path unpacked = text::ToUtf8(m_doc->GetDocumentFilePath().GetString());
  EXPECT_EQ(unpacked.filename(), "Dorrin Vale Employment History Sample.kcxp");
  EXPECT_EQ(unpacked.parent_path().parent_path(), text::ToUtf8(GetTempWorkFolder().GetString()));
  EXPECT_EQ(FileBytes(unpacked.parent_path() / "exhibit.txt"), "exhibit A");
  // The unpacked folder is the user's alone, and it goes when the document is replaced.
  const auto permissions = std::filesystem::status(unpacked.parent_path()).permissions();
  EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  EXPECT_EQ(std::wstring(GetLastUsedFile()), package);
  ASSERT_TRUE(m_doc->OnNewDocument());
  EXPECT_FALSE(std::filesystem::exists(unpacked.parent_path()));
}

TEST_F(OpenRoadTest, AnOldFileOpensInLandscapeAndANewerOneKeepsItsOrientation) {
  // The sample saved in portrait; read as a file of version 289 it has no page settings of its own.
  {
    DocumentObjects host;
    DocumentIoBlock block = host.Block();
    ASSERT_EQ(ReadKCXFile(text::FromUtf8(kSample).c_str(), 2, &block, nullptr, 0), 0);
    host.devMode.dmOrientation = DMORIENT_PORTRAIT;
    ASSERT_EQ(WriteKCXFile(m_files.Wide("portrait.kcxp").c_str(), 2, &block, nullptr, 0), 0);
  }
  const struct {
    uint32_t version;
    SHORT orientation;
  } cases[] = {{768, DMORIENT_PORTRAIT}, {290, DMORIENT_PORTRAIT}, {289, DMORIENT_LANDSCAPE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    std::string bytes = FileBytes(m_files.Native("portrait.kcxp"));
    for (int i = 0; i < 4; ++i) bytes[32 + i] = static_cast<char>(c.version >> (8 * i));
    m_files.Put("versioned.kcxp", bytes);
    ASSERT_TRUE(m_doc->OnOpenDocument(m_files.Wide("versioned.kcxp").c_str())) << text::ToUtf8(Boxes());
    ASSERT_NE(m_doc->m_pDevMode, nullptr);
    EXPECT_EQ(m_doc->m_pDevMode->dmOrientation, c.orientation);
    EXPECT_EQ(m_doc->m_pDevMode->dmFields, static_cast<DWORD>(DM_ORIENTATION));
  }
}

TEST_F(OpenRoadTest, ANewerDocumentIsRefusedNamingItsCreatorBeforeAnythingChanges) {
  const std::wstring shown = CopyOfSample("shown.kcxp");
  ASSERT_TRUE(m_doc->OnOpenDocument(shown.c_str()));
  const std::string newer = docio_test::NewerDocumentBytes();
  m_files.Put("newer.kcxp", newer);
  // Then this program's name and version, as its own file tells them.
  const std::wstring creator = L"Cannot open file.  \"newer.kcxp\" was created with Kestrane Chronology 9.1.4077.  You have ";
  ExpectRefused(m_files.Wide("newer.kcxp"), newer, L"");
  const std::wstring message = m_boxes.Shown().back().text;
  EXPECT_TRUE(message.starts_with(creator)) << text::ToUtf8(message);
  EXPECT_EQ(m_doc->m_events.Length(), 60);
  EXPECT_EQ(std::wstring(m_doc->GetDocumentFilePath()), shown);
  EXPECT_EQ(std::wstring(GetLastUsedFile()), shown);
  // A package whose main document is newer is refused in the same words before anything is unpacked.
  {
    CPackage packer(GetTempWorkFolder());
    packer.SetMainFile(m_files.Wide("newer.kcxp").c_str());
    ASSERT_EQ(packer.Pack(m_files.Wide("newer.kcxz").c_str()), 0);
  }
  const std::filesystem::path temp = m_files.path() / "temp";
  const auto entries = [&] { return std::distance(std::filesystem::recursive_directory_iterator(temp), {}); };
  const auto before = entries();
  ExpectRefused(m_files.Wide("newer.kcxz"), FileBytes(m_files.Native("newer.kcxz")), message);
  EXPECT_EQ(entries(), before);
  // One version past what this program reads, in a header this program wrote.
  std::string next = FileBytes(kSample);
  for (int i = 0; i < 4; ++i) next[32 + i] = static_cast<char>(769 >> (8 * i));
  m_files.Put("next.kcxp", next);
  ExpectRefused(m_files.Wide("next.kcxp"), next, L"");
  EXPECT_TRUE(m_boxes.Shown().back().text.starts_with(L"Cannot open file.  \"next.kcxp\" was created with "));
  // Cut inside its header, it is no document at all.
  const std::string cut = newer.substr(0, 0x100);
  m_files.Put("cut.kcxp", cut);
  ExpectRefused(m_files.Wide("cut.kcxp"), cut, m_files.Wide("cut.kcxp") + L": Not a valid Kestrane file.");
  EXPECT_EQ(m_doc->m_events.Length(), 60);
}

TEST_F(OpenRoadTest, FilesThatAreNoDocumentAreRefusedAndLeftAsTheyWere) {
  AddEvent(L"kept", L"1/1/2000", L"1/2/2000");
  m_files.Put("notes.kcxp", "These are plain notes, not a document.");
  ExpectRefused(m_files.Wide("notes.kcxp"), FileBytes(m_files.Native("notes.kcxp")),
                m_files.Wide("notes.kcxp") + L": Not a valid Kestrane file.");
  m_files.Put("empty.kcxp", "");
  ExpectRefused(m_files.Wide("empty.kcxp"), "", m_files.Wide("empty.kcxp") + L": Not a valid Kestrane file.");
  const std::filesystem::path temp = m_files.path() / "temp";
  const auto entries = [&] { return std::distance(std::filesystem::recursive_directory_iterator(temp), {}); };
  GetTempWorkFolder();  // made on first use, so that only what the refusal leaves is counted
  const auto before = entries();
  // A package file that is no ZIP archive unpacks nothing and leaves no folder behind.
  m_files.Put("fake.kcxz", "not a package at all");
  ExpectRefused(m_files.Wide("fake.kcxz"), "not a package at all", L"");
  EXPECT_EQ(entries(), before);
}

TEST_F(OpenRoadTest, DamagedCopiesOfTheSampleAreRefusedAndLeftAsTheyWere) {
  const std::string whole = FileBytes(kSample);
  std::vector<std::pair<std::string, std::string>> damaged;
  for (size_t length : {size_t{16}, size_t{40}, size_t{400}, whole.size() / 2, whole.size() - 1}) {
    damaged.emplace_back("cut at " + std::to_string(length), whole.substr(0, length));
  }
  // The type id, the version, and the header's record count and offsets.
  for (size_t offset : {size_t{0}, size_t{31}, size_t{33}, size_t{36}, size_t{40}, size_t{48}}) {
    std::string patched = whole;
    patched[offset] = static_cast<char>(patched[offset] ^ 0x5A);
    damaged.emplace_back("patched at " + std::to_string(offset), patched);
  }
  for (const auto& [name, bytes] : damaged) {
    m_files.Put("damaged.kcxp", bytes);
    ASSERT_TRUE(m_doc->OnNewDocument());
    const BOOL opened = m_doc->OnOpenDocument(m_files.Wide("damaged.kcxp").c_str());
    EXPECT_EQ(FileBytes(m_files.Native("damaged.kcxp")), bytes) << name;
    // A patch the reader does not notice may still give a document. The reader reports the damage it
    // finds through its own library's message service; what this program refuses it says itself.
    if (!opened) {
      EXPECT_EQ(m_doc->m_events.Length(), 0) << name;
      EXPECT_TRUE(m_doc->m_bDocumentReady) << name;
    }
  }
}

TEST_F(OpenRoadTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
  AddEvent(L"kept", L"1/1/2000", L"1/2/2000");
  EXPECT_FALSE(m_doc->OnOpenDocument(m_files.Wide("missing.kcxp").c_str()));
  EXPECT_EQ(m_doc->m_events.Length(), 1);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Failed to open document.");
}

}  // namespace
}  // namespace doc_test
