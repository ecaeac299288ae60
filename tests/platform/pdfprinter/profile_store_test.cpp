// The profile file's sections named in any case: a profile added beside them takes the next free
// number and is found again, and every stored profile is listed and read by the name it is stored under.
#include "platform/pdfprinter/profile_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/pdfprinter/pdf_printer_names.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(ProfileStore, SectionsInAnyCaseAreProfilesAndAnAddedOneIsFoundAgain) {
  const struct Case {
    const char* file;
    std::wstring added;
    std::vector<std::wstring> ids;
  } cases[] = {
      {"[profile 1]\nT22=Lower\n", L"Profile 2", {L"profile 1", L"Profile 2"}},
      {"[PROFILE 2]\nT22=Upper\n[Profile 3]\nT22=Mixed\n", L"Profile 4", {L"PROFILE 2", L"Profile 3", L"Profile 4"}},
      {"[Printer]\nNext=1\n[pRoFiLe 5]\n", L"Profile 6", {L"pRoFiLe 5", L"Profile 6"}},
  };
  for (const Case& c : cases) {
    testing_support::ScratchFolder folder;
    const std::string path = folder.Native("profiles.ini").string();
    std::ofstream(path, std::ios::binary) << c.file;
    pdfprinter::ProfileStore store(path);
    const std::optional<std::wstring> added = store.Add(L"New");
    ASSERT_EQ(added, c.added) << c.file;
    const std::optional<pdfprinter::Profile> profile = store.Load(*added);
    ASSERT_TRUE(profile) << c.file;
    EXPECT_EQ(profile->texts.at(pdfprinter::kOptionProfileName), L"New") << c.file;
    EXPECT_EQ(store.ProfileIds(), c.ids) << c.file;
    for (const std::wstring& id : c.ids) EXPECT_TRUE(store.Load(id)) << c.file;
    EXPECT_TRUE(store.SetActive(L"PROFILE " + added->substr(8))) << c.file;
    EXPECT_EQ(store.ActiveId(), L"PROFILE " + added->substr(8)) << c.file;
  }
}

}  // namespace
