// Finding a stored path's file: separators, drive letters and case.
#include "platform/io/path_finder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// The scratch folder's own path in the stored forms a document from another machine would carry.
std::wstring Windows(const std::wstring& native, const std::wstring& prefix) {
  std::wstring stored = prefix + native;
  for (wchar_t& c : stored) if (c == L'/') c = L'\\';
  return stored;
}

TEST(PathFinder, StoredFormsFindTheFile) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Native("Cases/Smith"));
  folder.Put("Cases/Smith/Exhibit A.pdf", "x");
  const std::string expected = folder.Native("Cases/Smith/Exhibit A.pdf").string();
  const std::wstring native = folder.Wide("Cases/Smith/Exhibit A.pdf");
  const std::wstring upper = folder.Wide("CASES/smith/EXHIBIT a.PDF");

  struct Case {
    const char* what;
    std::wstring stored;
  } cases[] = {
      {"native", native},
      {"backslashes", Windows(native, L"")},
      {"drive letter", Windows(native, L"C:")},
      {"UNC prefix", Windows(native, L"\\\\server\\share")},
      {"letter case of components", upper},
      {"case and drive together", Windows(upper, L"d:")},
      {"doubled separators", Windows(folder.Wide("Cases//Smith\\\\Exhibit A.pdf"), L"")},
  };
  for (const Case& c : cases) {
    std::optional<std::string> found = io::FindPath(c.stored);
    ASSERT_TRUE(found.has_value()) << c.what;
    EXPECT_EQ(*found, expected) << c.what;
  }
  EXPECT_EQ(io::FindPathWide(upper), native);
}

TEST(PathFinder, MissingPathsFindNothing) {
  ScratchFolder folder;
  folder.Put("a.txt", "x");
  for (const std::wstring& stored : {std::wstring(), folder.Wide("b.txt"), folder.Wide("a.txt/inner"),
                                     folder.Wide("missing/a.txt"), std::wstring(L"\\\\server\\share")}) {
    EXPECT_FALSE(io::FindPath(stored).has_value()) << text::ToUtf8(stored);
  }
  EXPECT_EQ(io::FindPathWide(folder.Wide("b.txt")), L"");
}

TEST(PathFinder, ExactNameWinsAndCaseTwinsResolveTheSameWay) {
  ScratchFolder folder;
  folder.Put("Report.doc", "upper");
  folder.Put("report.doc", "lower");
  // Linux folders tell the two apart: an exact name is taken as it is.
  EXPECT_EQ(*io::FindPath(folder.Wide("Report.doc")), folder.Native("Report.doc").string());
  EXPECT_EQ(*io::FindPath(folder.Wide("report.doc")), folder.Native("report.doc").string());
  // A name matching both only without regard to case takes the first in byte order, every time.
  EXPECT_EQ(*io::FindPath(folder.Wide("REPORT.DOC")), folder.Native("Report.doc").string());
}

TEST(PathFinder, DotComponentsAndFoldersResolve) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Native("One/Two"));
  EXPECT_EQ(*io::FindPath(folder.Wide("one/./TWO/..")), folder.Native("One/./Two/..").string());
  EXPECT_EQ(*io::FindPath(Windows(folder.Wide("ONE\\"), L"C:")), folder.Native("One").string());
}

}  // namespace
