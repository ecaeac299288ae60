// Linked files: web addresses, finding a moved document's files and the verb that opens them.
#include "core/events/linked_file_path.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/proc/shell_execute.h"
#include "platform/proc/start_program.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

std::wstring Backslashed(std::wstring path) {
  for (wchar_t& c : path) if (c == L'/') c = L'\\';
  return path;
}

TEST(LinkedFilePath, WebAddresses) {
  struct Case {
    const wchar_t* stored;
    bool web;
  } cases[] = {
      {L"http://example.org", true}, {L"HTTPS://example.org", true}, {L"Ftp://host/f", true},
      {L"https:/example.org", false}, {L"httpx://example.org", false}, {L"http", false},
      {L"httpdocs\\a.doc", false},   {L"mailto:a@b.c", false},        {L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.stored), c.web) << c.stored;
}

// A document moved from where it was saved: its linked file now lies beside it, under its packaged
// name, its own name, or both.
class MovedDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.Native("Moved"));
    document_ = folder_.Wide("Moved/case.kcxp");
    // Saved with the exhibit in a sub-folder beside the document; the package keeps it under the
    // CRC-32 of "Case\Exhibit.PDF".
    stored_ = folder_.Wide("Moved/Case\\Exhibit.PDF");
  }
  std::wstring Resolve(const std::wstring& stored, bool withDocument = true) {
    return ResolveLinkedFile(stored, withDocument ? document_.c_str() : nullptr);
  }

  ScratchFolder folder_;
  std::wstring document_, stored_;
};

TEST_F(MovedDocument, CandidatesInTheirOrder) {
  EXPECT_EQ(Resolve(stored_), stored_) << "nothing found: the stored path";
  folder_.Put("Moved/Exhibit.PDF", "own name");
  EXPECT_EQ(Resolve(stored_), folder_.Wide("Moved/Exhibit.PDF"));
  folder_.Put("Moved/de8e4aad.PDF", "packaged");
  EXPECT_EQ(Resolve(stored_), folder_.Wide("Moved/de8e4aad.PDF")) << "the packaged name comes first";
  std::filesystem::create_directories(folder_.Native("Moved/Case"));
  folder_.Put("Moved/Case/Exhibit.PDF", "where it was");
  EXPECT_EQ(Resolve(stored_), folder_.Wide("Moved/Case/Exhibit.PDF")) << "the stored path itself first";
}

TEST_F(MovedDocument, StoredFormsAndNamesThatAreNotAddresses) {
  folder_.Put("Moved/Notes.txt", "x");
  folder_.Put("Moved/httpdocs.txt", "x");
  // Saved on another machine: drive, backslashes and other letter case all find the file.
  EXPECT_EQ(Resolve(L"C:" + Backslashed(folder_.Wide("MOVED/notes.TXT"))), folder_.Wide("Moved/Notes.txt"));
  EXPECT_EQ(Resolve(L"D:\\Old\\Place\\notes.txt"), folder_.Wide("Moved/Notes.txt"));
  EXPECT_EQ(Resolve(L"httpdocs.txt"), folder_.Wide("Moved/httpdocs.txt"));
}

TEST_F(MovedDocument, AnswersWithoutLooking) {
  folder_.Put("Moved/Exhibit.PDF", "own name");
  EXPECT_EQ(Resolve(stored_, false), stored_) << "no document";
  EXPECT_EQ(Resolve(L""), L"");
  EXPECT_EQ(Resolve(L"HTTPS://Example.org/Exhibit.PDF"), L"HTTPS://Example.org/Exhibit.PDF");
  EXPECT_EQ(Resolve(L"ftp://host/Exhibit.PDF"), L"ftp://host/Exhibit.PDF");
}

TEST_F(MovedDocument, LaunchingPicksTheVerbByExtension) {
  folder_.Put("Moved/Exhibit.PDF", "pdf");
  folder_.Put("Moved/slides.kcxz", "PK");
  folder_.Put("Moved/other.KCXP", "doc");
  proc::RecordedPrograms programs;
  EXPECT_EQ(LaunchLinkedFile(L"C:\\gone\\Exhibit.PDF", document_.c_str()), kShellSuccess);
  ASSERT_EQ(programs.Started().size(), 1u);
  EXPECT_EQ(programs.Started()[0], (std::vector<std::string>{"xdg-open", folder_.Native("Moved/Exhibit.PDF").string()}));
  // The program's own documents are presented by the main program, which tests do not have beside them.
  EXPECT_EQ(LaunchLinkedFile(folder_.Wide("Moved/slides.kcxz"), nullptr), SE_ERR_NOASSOC);
  EXPECT_EQ(LaunchLinkedFile(folder_.Wide("Moved/other.KCXP"), nullptr), SE_ERR_NOASSOC);
  EXPECT_EQ(programs.Started().size(), 1u);
  EXPECT_EQ(LaunchLinkedFile(L"C:\\gone\\missing.doc", document_.c_str()), SE_ERR_FNF);
}

}  // namespace
