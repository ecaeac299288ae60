// The path helpers: temporary file names, relative paths, status, deletion and the temporary folder.
#include "core/foundations/path_helpers.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/io/wide_file.h"
#include "platform/win/read_write_exception.h"
#include "tests/support/holder_process.h"
#include "tests/support/read_write_error.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::HolderProcess;
using testing_support::ErrorOf;
using testing_support::ScratchFolder;

// Checks the path helpers against fixed strings and against real files in a scratch folder. The
// text tests pin exact results, so a change in hashing, case folding or separator handling shows
// up as a different name or path. The file tests pin two ways of answering: FileExists and
// IsFileLocked return false for a missing path, while IsFolder, GetFileSize and DeleteFileOrFolder
// throw with ENOENT. The lock test needs a second process, and the last test changes the process
// environment and puts it back before it ends.
TEST(TempFileNames, CrcOfTheStoredRelativePath) {
  CString name;
  // The base matches although its case and its slashes differ from those of the path, so only
  // "Case\Exhibit.PDF" is hashed. The extension is carried over with its case unchanged.
  EXPECT_EQ(MakeTempFileName(L"C:\\Docs\\Case\\Exhibit.PDF", L"c:/docs/", name), 0);
  EXPECT_STREQ(name.GetString(), L"de8e4aad.PDF");  // CRC-32 of "Case\Exhibit.PDF"
  // The same relative path under another base gives the same name; no extension, none added.
  MakeTempFileName(L"/home/u/Case\\Exhibit.PDF", L"/home/u/", name);
  EXPECT_STREQ(name.GetString(), L"de8e4aad.PDF");
  // The dot belongs to the folder "a.b", not to the file, so it must not be taken for the start of
  // an extension.
  MakeTempFileName(L"C:\\a.b\\noext", L"D:\\", name);
  EXPECT_EQ(name.Find(L'.'), -1);
}

TEST(TempFileNames, CrcRunsOnUtf16Units) {
  // 0xCBF43926 is the well-known check value of the standard CRC-32 for these nine digits, so it
  // pins both the polynomial and the final inversion.
  EXPECT_EQ(TextCrc32(L"123456789", 9), 0xCBF43926u);
  EXPECT_EQ(TextCrc32(L"Docs\\caf\u00e9.txt", 13), 0x43ffc5bcu);
  // A character beyond U+FFFF is two units, each feeding its low byte.
  EXPECT_EQ(TextCrc32(L"\U0001F600", 1), 0x2b315a41u);
}

TEST(TempFileNames, RelativePaths) {
  // Shared leading folders are dropped whole and nothing is put in for the rest of the base: under
  // "C:\Docs\Other\" the result is "Case\Exhibit.PDF", with no "..\" in front. A path that shares
  // nothing with the base comes back unchanged.
  struct Case {
    const wchar_t *path, *base, *relative;
  } cases[] = {
      {L"C:\\Docs\\Case\\Exhibit.PDF", L"c:/docs/", L"Case\\Exhibit.PDF"},
      {L"C:\\Docs\\Case\\Exhibit.PDF", L"C:\\Docs\\Other\\", L"Case\\Exhibit.PDF"},
      {L"C:\\Docs\\Case\\x", L"C:\\Doc", L"Docs\\Case\\x"},  // a shared prefix that is not a folder
      {L"relative\\file", L"D:\\elsewhere\\", L"relative\\file"},
      {L"\u00c9t\u00e9\\f", L"\u00e9T\u00c9/", L"f"},  // Windows-1252 letters fold too
  };
  for (const Case& c : cases) {
    CString relative;
    RelativePath(c.path, c.base, relative);
    EXPECT_STREQ(relative.GetString(), c.relative) << relative.GetString();
  }
  CString cut;
  // 259 characters and the terminating zero fill a buffer of MAX_PATH (260); a longer path is cut
  // without an error.
  RelativePath(std::wstring(400, L'a').c_str(), L"b", cut);
  EXPECT_EQ(cut.GetLength(), 259);
}

TEST(PathText, StripTrailing) {
  // The result tells whether the target came out shorter than the source, whether through
  // stripping or through the limit: "abcdef" with limit 3 gives "abc" and true. A source made only
  // of separators keeps one, so a root does not become an empty path.
  struct Case {
    const wchar_t* source;
    size_t limit;
    const wchar_t* result;
    bool shorter;
  } cases[] = {
      {L"C:\\dir\\\\", 259, L"C:\\dir", true}, {L"C:\\dir", 259, L"C:\\dir", false},
      {L"\\", 259, L"\\", false},              {L"\\\\\\", 259, L"\\", true},
      {L"abcdef", 3, L"abc", true},
  };
  for (const Case& c : cases) {
    std::wstring target;
    EXPECT_EQ(StripTrailing(L'\\', c.source, target, c.limit), c.shorter) << c.source;
    EXPECT_EQ(target, c.result);
  }
  EXPECT_TRUE(IsPathSeparator(L'/'));
  EXPECT_TRUE(IsPathSeparator(L'\\'));
  EXPECT_FALSE(IsPathSeparator(L':'));
}

TEST(PathStatus, ExistenceFoldersAndSizes) {
  ScratchFolder folder;
  folder.Put("seven.txt", "1234567");
  std::wstring dir = text::FromUtf8(folder.path().string());
  EXPECT_TRUE(FileExists((dir + L"\\").c_str()));
  EXPECT_TRUE(FileExists((dir + L"/").c_str()));
  EXPECT_TRUE(FileExists(folder.Wide("seven.txt").c_str()));
  EXPECT_FALSE(FileExists(folder.Wide("missing").c_str()));
  EXPECT_TRUE(IsFolder((dir + L"\\").c_str()));
  EXPECT_FALSE(IsFolder(folder.Wide("seven.txt").c_str()));
  // A missing path is an error here, not a "no", so callers that are unsure must ask FileExists
  // first.
  EXPECT_EQ(ErrorOf([&] { IsFolder(folder.Wide("missing").c_str()); }), ENOENT);
  EXPECT_EQ(GetFileSize(folder.Wide("seven.txt").c_str()), 7);
  EXPECT_EQ(ErrorOf([&] { GetFileSize(folder.Wide("missing").c_str()); }), ENOENT);

  EXPECT_EQ(CreateEmptyFile(folder.Wide("empty").c_str()), 0);
  EXPECT_EQ(GetFileSize(folder.Wide("empty").c_str()), 0);
  CreateEmptyFile(folder.Wide("seven.txt").c_str());  // an existing file is left alone
  EXPECT_EQ(folder.Get("seven.txt"), "1234567");
}

TEST(PathStatus, LockedWhileAnotherProcessHoldsTheFile) {
  ScratchFolder folder;
  folder.Put("doc.kcx", "x");
  std::wstring path = folder.Wide("doc.kcx");
  // A missing file counts as not locked, and no error is raised.
  EXPECT_FALSE(IsFileLocked(folder.Wide("missing").c_str()));
  EXPECT_FALSE(IsFileLocked(path.c_str()));
  {
    // _SH_DENYRW refuses others both reading and writing while the holder has the file open. The
    // inner braces end the holder, which is why the same question is answered with false right
    // after them.
    HolderProcess holder(path, L"r+b", _SH_DENYRW);
    ASSERT_TRUE(holder.opened());
    EXPECT_TRUE(IsFileLocked(path.c_str()));
  }
  EXPECT_FALSE(IsFileLocked(path.c_str()));
}

TEST(PathDeletion, RemovesOnlyWhatWasAsked) {
  ScratchFolder folder;
  folder.Put("file.txt", "x");
  std::filesystem::create_directories(folder.Native("full/sub"));
  folder.Put("full/sub/keep.txt", "kept");
  std::filesystem::create_directory(folder.Native("empty"));

  EXPECT_EQ(DeleteFileOrFolder(folder.Wide("file.txt").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("file.txt")));
  // A folder may be named with a trailing backslash; it is removed because it is empty.
  EXPECT_EQ(DeleteFileOrFolder((folder.Wide("empty") + L"\\").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("empty")));

  // A folder that cannot be removed is reported, and everything in it stays.
  EXPECT_EQ(ErrorOf([&] { DeleteFileOrFolder(folder.Wide("full").c_str()); }), ENOTEMPTY);
  EXPECT_EQ(folder.Get("full/sub/keep.txt"), "kept");
  EXPECT_EQ(ErrorOf([&] { DeleteFileOrFolder(folder.Wide("gone").c_str()); }), ENOENT);
  EXPECT_EQ(ErrorOf([&] { DeleteFileOrFolder(folder.Wide("gone\\").c_str()); }), ENOENT);

  // Unlike DeleteFileOrFolder, which has just refused this folder with ENOTEMPTY, DeleteTree also
  // removes what is inside it.
  EXPECT_EQ(DeleteTree(folder.Wide("full").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("full")));
}

TEST(PathTempFolder, SkipsVariablesNamingMissingFolders) {
  ScratchFolder tmp;
  const char* names[] = {"TEMP", "TMP", "TEMPORARY", "TMPDIR"};
  std::vector<std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
    // keeps "not set" apart from "set but empty", which matters when restoring.
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  // TEMP names a folder that does not exist, so the answer has to come from TMP, the next
  // variable.
  setenv("TEMP", (tmp.path() / "missing").c_str(), 1);
  setenv("TMP", tmp.path().c_str(), 1);
  wchar_t buffer[MAX_PATH];
  EXPECT_TRUE(GetTempFolder(buffer, MAX_PATH));
  EXPECT_EQ(std::wstring(buffer), text::FromUtf8(tmp.path().string()));
  EXPECT_FALSE(GetTempFolder(buffer, 3));  // does not fit
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this loop and later
  // tests get their environment back. The bound must match the number of names.
  for (size_t i = 0; i < 4; ++i) {
    if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    else unsetenv(names[i]);
  }
}

}  // namespace
