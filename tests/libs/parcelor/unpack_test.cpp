// Unpacking packages written by Python's zipfile: placement, the comment's checks, the main-only run and
// the lists it leaves.
#include <gtest/gtest.h>

#include <vector>

#include "libs/parcelor/package.h"
#include "platform/ui/message_box.h"
#include "tests/libs/parcelor/package_sandbox.h"

namespace {

using namespace packagetest;

struct UnpackCase {
  const char* name;
  bool unpackAll;
  int result;
  // Error text with %s for the package path (and the version for text 6); empty when unchanged.
  const wchar_t* error;
  // The files placed (path below the target and content) and the file list, in its order.
  std::vector<std::pair<std::string, std::string>> placed;
  std::vector<std::string> list;
  std::string mainFile;
};

// The CRC-32 of the second picture's proposal relative to the main document, "b/img.png" (reflected
// polynomial 0xEDB88320, all ones at the start, complemented), is 0x09287116.
const UnpackCase kUnpackCases[] = {
    {"two_pictures", true, 0, L"", {{"img.png", "first"}, {"9287116.png", "second"}},
     {"9287116.png", "doc.kcxp", "img.png"}, "doc.kcxp"},
    // Names stored with "\": the CRC-32 of "b\img.png" is 0x2bf7e765.
    {"two_pictures_backslash", true, 0, L"", {{"img.png", "first"}, {"2bf7e765.png", "second"}},
     {"2bf7e765.png", "doc.kcxp", "img.png"}, "doc.kcxp"},
    // The third comes to the taken CRC-32 name, and is numbered.
    {"third_picture", true, 0, L"", {{"img.png", "first"}, {"9287116.png", "second"}, {"9287116-2.png", "third"}},
     {"9287116-2.png", "9287116.png", "doc.kcxp", "img.png"}, "doc.kcxp"},
    {"dir_subtree", true, 0, L"", {{"doc.kcxp.dir/notes/n.txt", "note"}, {"o.txt", "other"}},
     {"doc.kcxp", "doc.kcxp.dir/notes/n.txt", "o.txt"}, "doc.kcxp"},
    {"backslash_subtree", true, 0, L"", {{"doc.kcxp.dir/notes/n.txt", "note"}},
     {"doc.kcxp", "doc.kcxp.dir/notes/n.txt"}, "doc.kcxp"},
    {"version_3", true, -1, L"Unrecognized version (%ld) of KCXZ file (%s).", {}, {}, ""},
    {"no_space", true, -1, L"\"%s\" is not a valid KCXZ file.", {}, {}, ""},
    {"no_comment", true, -1, L"\"%s\" is not a valid KCXZ file.", {}, {}, ""},
    // Only the entry named as the comment names the main document, whatever its case; the main file is
    // reported where it was written.
    {"main_only", false, 0, L"", {{"Doc.KCXP", "main"}}, {"Doc.KCXP"}, "Doc.KCXP"},
    {"main_other_case", true, 0, L"", {{"DOC.KCXP", "main"}, {"x.txt", "x"}}, {"DOC.KCXP", "x.txt"}, "DOC.KCXP"},
    {"utf8_names", true, 0, L"", {{"Größe.kcxp.dir/ü/é.txt", "accent"}}, {"Größe.kcxp", "Größe.kcxp.dir/ü/é.txt"},
     "Größe.kcxp"},
    {"windows_1252_name", true, 0, L"", {{"café.txt", "coffee"}}, {"café.txt", "doc.kcxp"}, "doc.kcxp"},
    // A comment that is not UTF-8 is an older package's Windows-1252.
    {"windows_1252_comment", true, 0, L"", {{"x.txt", "x"}}, {"x.txt"}, "café.kcxp"},
    {"quote_in_name", true, 0, L"", {{"say \"hi\".txt", "quote"}}, {"doc.kcxp", "say \"hi\".txt"}, "doc.kcxp"},
};

class Unpacking : public ::testing::TestWithParam<UnpackCase> {
 protected:
  void SetUp() override { KCXPACK_Startup(); }
  Sandbox m_box;
  ui::ScriptedMessageBoxes m_messages;
};

TEST_P(Unpacking, PlacesWhatThePackageHoldsOrRefusesItsComment) {
  const UnpackCase& c = GetParam();
  const fs::path package = m_box.Root() / "case.kcxz";
  ASSERT_TRUE(PythonWrites(c.name, package));
  const fs::path target = m_box.Root() / "target";
  fs::create_directory(target);

  CPackage pack(L"");
  pack.m_bUnpackAll = c.unpackAll;
  CString error = L"unchanged";
  ASSERT_EQ(pack.UnPack(Wide(package).c_str(), (Wide(target) + L"/").c_str(), error), c.result);

  CString expected = L"unchanged";
  if (c.name == std::string("version_3")) {
    expected.Format(c.error, 3, Wide(package).c_str());
  } else if (*c.error) {
    expected.Format(c.error, Wide(package).c_str());
  }
  EXPECT_EQ(error, expected);
  for (const auto& [path, content] : c.placed) EXPECT_EQ(Read(target / path), content) << path;

  std::vector<std::string> list;
  wchar_t buffer[259];
  for (int i = 0; pack.GetFile(i, buffer, 259) == i; ++i)
    list.push_back(fs::relative(text::ToUtf8(buffer), target).string());
  EXPECT_EQ(list, c.list);
  pack.GetMainFile(buffer, 259);
  EXPECT_EQ(text::ToUtf8(buffer), c.mainFile.empty() ? "" : (target / c.mainFile).string());
  EXPECT_TRUE(m_messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Packages, Unpacking, ::testing::ValuesIn(kUnpackCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PackageLists : public ::testing::Test {
 protected:
  void SetUp() override { KCXPACK_Startup(); }
  Sandbox m_box;
};

TEST_F(PackageLists, GetFileAnswersMinusOneAtTheCountAndCutsToTheBuffer) {
  CPackage pack(L"");
  pack.AddFile(L"/cases/harbour/exhibit.pdf");
  wchar_t buffer[10];
  std::wmemcpy(buffer, L"untouched", 10);
  EXPECT_EQ(pack.GetFile(pack.GetFileCount(), buffer, 10), -1);
  EXPECT_EQ(pack.GetFile(-1, buffer, 10), -1);
  EXPECT_STREQ(buffer, L"untouched");
  EXPECT_EQ(pack.GetFile(0, buffer, 10), 0);
  EXPECT_STREQ(buffer, L"/cases/ha");
}

TEST_F(PackageLists, ACopyKeepsTheListsBindsItsOwnEngineAndStartsUnpackingAll) {
  const fs::path main = m_box.Write("doc.kcxp", "main");
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage* first = new CPackage(Wide(m_box.Root()).c_str());
  first->m_bUnpackAll = false;
  first->SetMainFile(Wide(main).c_str());
  first->AddFile(Wide(main).c_str());
  CPackage copy(*first);
  delete first;  // the copy must not use the handles the first one freed
  EXPECT_TRUE(copy.m_bUnpackAll);
  EXPECT_EQ(copy.GetFileCount(), 1);
  ASSERT_EQ(copy.Pack(Wide(package).c_str()), 0);
  EXPECT_EQ(PythonReads(package), "2 doc.kcxp\ndoc.kcxp\tplain\tdeflated\tmain\n");
}

TEST_F(PackageLists, OurOwnPackageUnpacksBackToItsFiles) {
  const fs::path main = m_box.Write("case/doc.kcxp", "main");
  const fs::path note = m_box.Write("case/doc.kcxp.dir/n.txt", "note");
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage pack(L"");
  pack.SetMainFile(Wide(main).c_str());
  pack.AddFile(Wide(note).c_str());
  ASSERT_EQ(pack.Pack(Wide(package).c_str()), 0);

  CPackage unpack(L"");
  CString error;
  const fs::path target = m_box.Root() / "target";
  ASSERT_EQ(unpack.UnPack(Wide(package).c_str(), Wide(target).c_str(), error), 0);
  EXPECT_EQ(Read(target / "doc.kcxp"), "main");
  EXPECT_EQ(Read(target / "doc.kcxp.dir/n.txt"), "note");
  EXPECT_EQ(unpack.GetFileCount(), 2);
}

}  // namespace
