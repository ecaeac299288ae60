// Version strings and numbers read from files' version resources and from the program's own.
#include "utility/version_info.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/elf_file.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ElfWithSections;
using testing_support::ScratchFolder;
using testing_support::VersionSection;

// Writes small ELF files with a version section into a scratch folder and asks the version
// functions about them by path. One helper builds such a file and returns its wide path, the other
// fetches a single string and turns failure into a marker text. The last test also uses numbers
// set for the browser engine, which no file supplies.
std::wstring WithVersion(const ScratchFolder& folder, const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& strings) {
  folder.Put(name, ElfWithSections({{".text", "code"}, {".vz_version", VersionSection(strings)}}));
  return folder.Wide(name);
}

std::wstring VersionString(const std::wstring& path, const wchar_t* name) {
  wchar_t* text = nullptr;
  if (!GetVersionString(path.c_str(), name, &text)) return L"<none>";
  std::wstring copy(text);
  // The caller owns the text and releases it with free, so it is copied first.
  std::free(text);
  return copy;
}

TEST(VersionInfoTest, ProductVersionNeedsFourNumbersAndStoresThoseItFound) {
  ScratchFolder folder;
  struct Case {
    const char* text;
    int result;
    DWORD major, minor, build, revision;
  };
  // A fifth number is ignored, and fewer than four give 0 though the ones found are stored.
  const Case cases[] = {
      {"1, 2, 3, 4", 1, 1, 2, 3, 4},
      {"1.2.3", 0, 1, 2, 3, 99},
      {"10.20.30.40.50", 1, 10, 20, 30, 40},
      {"7,8.9", 0, 7, 8, 99, 99},  // a comma wins: "8.9" is one piece
  };
  for (const Case& c : cases) {
    const std::wstring path = WithVersion(folder, "lib.so", {{"ProductVersion", c.text}});
    // 99 marks an output that was not written: "1.2.3" sets three numbers and leaves the revision
    // at 99.
    DWORD major = 99, minor = 99, build = 99, revision = 99;
    EXPECT_EQ(GetProductVersion(path.c_str(), &major, &minor, &build, &revision), c.result) << c.text;
    EXPECT_EQ(std::vector<DWORD>({major, minor, build, revision}), std::vector<DWORD>({c.major, c.minor, c.build, c.revision}))
        << c.text;
  }
}

TEST(VersionInfoTest, StringsAreReadFromTheFileAtAPath) {
  ScratchFolder folder;
  const std::wstring path = WithVersion(folder, "Patchwarden", {{"ProductName", "Vuruzudo"}, {"LegalCopyright", "(C) 2026 \xc3\xa9"}});
  EXPECT_EQ(VersionString(path, L"ProductName"), L"Vuruzudo");
  EXPECT_EQ(VersionString(path, L"Missing"), L"<none>");
  wchar_t notice[6];
  // The size is given in bytes: room for six characters, so five of the notice and the terminating
  // zero fit.
  EXPECT_EQ(GetFileLegalNotice(path.c_str(), notice, sizeof notice), 1);
  EXPECT_STREQ(notice, L"(C) 2");
  folder.Put("plain", "not a program");
  folder.Put("no-section", ElfWithSections({{".text", "code"}}));
  // Three ways to have no version: a file that is no ELF file, one without the section, and no
  // file at all.
  for (const char* name : {"plain", "no-section", "missing"}) {
    DWORD major = 0, minor = 0, build = 0;
    EXPECT_EQ(VersionString(folder.Wide(name), L"ProductName"), L"<none>") << name;
    EXPECT_EQ(GetDllVersion(folder.Wide(name).c_str(), &major, &minor, &build), 0) << name;
  }
}

TEST(VersionInfoTest, TheProgramCarriesItsOwnVersionResource) {
  DWORD major = 99, minor = 99, build = 99;
  EXPECT_TRUE(GetModuleVersion(&major, &minor, &build));
  EXPECT_EQ(major, 1u);
  EXPECT_EQ(minor, 0u);
  EXPECT_EQ(build, 0u);
  // On Linux this path leads to the running executable, so the reader by path finds the test
  // program's own resource.
  EXPECT_EQ(VersionString(L"/proc/self/exe", L"ProductName"), L"Utility tests");
}

TEST(VersionInfoTest, DllVersionsComeFromTheFileAndTheBrowserEngineIsUnknownUntilNamed) {
  ScratchFolder folder;
  const std::wstring path = WithVersion(folder, "Showdeck.so", {{"ProductVersion", "3, 1, 4, 1"}});
  DWORD major = 0, minor = 0, build = 0;
  EXPECT_EQ(GetDllVersion(path.c_str(), &major, &minor, &build), 1);
  // The fourth number of the resource has no output here.
  EXPECT_EQ(std::vector<DWORD>({major, minor, build}), std::vector<DWORD>({3, 1, 4}));
  EXPECT_FALSE(GetShdocvwVersion(&major, &minor, &build));
  EXPECT_EQ(GetDllVersion(L"SHDOCVW.DLL", &major, &minor, &build), 0);
  // The checks for the unknown state must come before this call, since nothing here takes the
  // numbers back. Afterwards the bare DLL name is answered from them too.
  SetBrowserEngineVersion(4, 2, 7);
  ASSERT_TRUE(GetShdocvwVersion(&major, &minor, &build));
  EXPECT_EQ(std::vector<DWORD>({major, minor, build}), std::vector<DWORD>({4, 2, 7}));
  EXPECT_EQ(GetDllVersion(L"SHDOCVW.DLL", &major, &minor, &build), 1);
}

}  // namespace
