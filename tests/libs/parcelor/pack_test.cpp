// Packing through the engine beside the suite, read back by Python's zipfile as an outside reader.
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "libs/parcelor/package.h"
#include "platform/ui/message_box.h"
#include "tests/libs/parcelor/package_sandbox.h"

namespace {

using namespace packagetest;

// A writable folder whose first component below the root differs from the path's; empty when none of
// the usual places is one.
fs::path OtherTopFolder(const fs::path& path) {
  // For an absolute path begin() is the root "/", so the next component is the first named one:
  // "/tmp/a" gives "tmp". The path must therefore have a component below the root.
  const fs::path first = *std::next(path.begin());
  const char* home = std::getenv("HOME");
  for (const fs::path& candidate : {fs::path(VZ_TEST_OUTPUT_DIR), fs::temp_directory_path(), fs::path("/var/tmp"),
                                   fs::path("/dev/shm"), fs::path(home ? home : "")}) {
    // The order of the two tests matters: an unset HOME gives an empty path, which counts as
    // relative, so std::next is not applied to a path without components.
    if (candidate.is_relative() || *std::next(candidate.begin()) == first) continue;
    // A folder that can't be made is no error here; the access check below rejects it and the next
    // candidate is tried.
    std::error_code ignored;
    fs::create_directories(candidate, ignored);
    if (::access(candidate.c_str(), W_OK) == 0) return candidate;
  }
  return {};
}

class Packing : public ::testing::Test {
 protected:
  void SetUp() override {
    KCXPACK_Startup();
    // Sandbox leaves its root empty when mkdtemp fails. A fatal failure in SetUp keeps the test
    // body from running on relative paths.
    ASSERT_FALSE(m_box.Root().empty());
  }
  Sandbox m_box;
  ui::ScriptedMessageBoxes m_messages;
};

TEST_F(Packing, TheMainDocumentComesFirstAndEveryFileUnderItsPathRelativeToTheDocumentsFolder) {
  const fs::path main = m_box.Write("A/doc.kcxp", "main");
  const fs::path picture = m_box.Write("A/pics/p.png", "picture");
  // In another top folder: the file shares only the root with the document.
  const fs::path top = OtherTopFolder(m_box.Root());
  if (top.empty()) GTEST_SKIP() << "no writable folder outside " << *std::next(m_box.Root().begin());
  const Sandbox other(top);
  const fs::path elsewhere = other.Write("D/x.pdf", "elsewhere");
  const fs::path package = m_box.Root() / "out" / "case.kcxz";
  fs::create_directories(package.parent_path());

  // The folder passed here is the sandbox root, yet the expected names are relative to A, where
  // the main document lies.
  CPackage pack(Wide(m_box.Root()).c_str());
  pack.SetMainFile(Wide(main).c_str());
  pack.AddFile(Wide(picture).c_str());
  pack.AddFile(Wide(elsewhere).c_str());
  ASSERT_EQ(pack.Pack(Wide(package).c_str()), 0);

  // A file elsewhere keeps its full path, less the leading separator no unzip program may follow.
  const std::string full = elsewhere.string().substr(1);
  // The first line is the package comment, the version 2 and the main document's name. Each
  // further line gives an entry's name, name encoding, compression and content. The PNG is stored
  // as it is, while the other files are deflated.
  EXPECT_EQ(PythonReads(package),
            "2 doc.kcxp\n"
            "doc.kcxp\tplain\tdeflated\tmain\n"
            "pics/p.png\tplain\tstored\tpicture\n" +
                full + "\tplain\tdeflated\telsewhere\n");
  EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(Packing, NamesOutsideAsciiAreMarkedUtf8AndQuotesInPathsSurvive) {
  const fs::path main = m_box.Write("Größe.kcxp", "main");
  const fs::path quoted = m_box.Write("notes/say \"hi\".txt", "quote");
  const fs::path accented = m_box.Write("é/ü.txt", "accent");
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage pack(L"");
  pack.SetMainFile(Wide(main).c_str());
  pack.AddFile(Wide(quoted).c_str());
  pack.AddFile(Wide(accented).c_str());
  ASSERT_EQ(pack.Pack(Wide(package).c_str()), 0);
  // The encoding is marked per entry: the name with quotes is pure ASCII and stays plain beside
  // two utf8 neighbours.
  EXPECT_EQ(PythonReads(package),
            "2 Größe.kcxp\n"
            "Größe.kcxp\tutf8\tdeflated\tmain\n"
            "notes/say \"hi\".txt\tplain\tdeflated\tquote\n"
            "é/ü.txt\tutf8\tdeflated\taccent\n");
}

TEST_F(Packing, APathLongerThanTheEnginesBufferIsRefusedAndNothingIsWritten) {
  const fs::path main = m_box.Write("doc.kcxp", "main");
  // The name relative to the document has 120 + 1 + 140 + 4 = 265 characters. It is split in two
  // because Linux file systems commonly limit one component to 255 bytes, so the file itself can
  // still be created.
  const fs::path deep = m_box.Write(std::string(120, 'f') + "/" + std::string(140, 'g') + ".txt", "deep");
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage pack(L"");
  pack.SetMainFile(Wide(main).c_str());
  pack.AddFile(Wide(deep).c_str());
  // One path that is too long fails the whole run, although the main document alone could be
  // packed.
  EXPECT_EQ(pack.Pack(Wide(package).c_str()), -1);
  EXPECT_FALSE(fs::exists(package));
}

TEST_F(Packing, WithoutAnInterfaceTheQuestionCannotBeAskedSoUnreadableFilesCancelWithNine) {
  const fs::path main = m_box.Write("doc.kcxp", "main");
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage pack(L"");
  pack.SetMainFile(Wide(main).c_str());
  // This file is listed but not created, so the run meets it as unreadable.
  pack.AddFile(Wide(m_box.Root() / "missing.txt").c_str());
  EXPECT_EQ(pack.Pack(Wide(package).c_str()), 9);
  EXPECT_FALSE(fs::exists(package));
}

TEST_F(Packing, AMissingMainDocumentFailsInTheEngineAndLeavesNoPackage) {
  const fs::path package = m_box.Root() / "p.kcxz";
  CPackage pack(L"");
  pack.SetMainFile(Wide(m_box.Root() / "gone.kcxp").c_str());
  // Only the listed files lead to the 9 of the test above; for the main document the test asks
  // just for some nonzero result.
  EXPECT_NE(pack.Pack(Wide(package).c_str()), 0);
  EXPECT_FALSE(fs::exists(package));
}

}  // namespace
