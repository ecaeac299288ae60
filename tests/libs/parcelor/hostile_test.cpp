// Hostile packages from Python's zipfile: each is refused or placed inside the target folder, and a walk
// of the file system afterwards finds nothing written outside it.
#include <algorithm>

#include <gtest/gtest.h>

#include "libs/parcelor/package.h"
#include "platform/ui/message_box.h"
#include "tests/libs/parcelor/package_sandbox.h"

namespace {

using namespace packagetest;

struct HostileCase {
  const char* name;
  // 0: placed inside; -1: refused before extraction; 1: the engine refused the run (any code).
  int outcome;
  // What the target holds afterwards.
  std::vector<std::string> inTarget;
};

const HostileCase kCases[] = {
    {"dotdot_in_dir", 1, {}},
    {"dotdot_in_dir_backslash", 1, {}},
    {"dotdot_in_name", 0, {"doc.kcxp", "evil.txt"}},
    {"dotdot_alone", 1, {}},
    {"absolute_name", 0, {"abs.txt", "doc.kcxp"}},
    {"symbolic_link", 1, {}},
    {"planted_link", 1, {"doc.kcxp.dir"}},
    {"declared_bomb", 1, {}},
    // The entry is cut off at what it declares; the run stops there.
    {"lying_bomb", 1, {"bomb.txt", "doc.kcxp"}},
    {"comment_outside", -1, {}},
};

class HostilePackages : public ::testing::TestWithParam<HostileCase> {
 protected:
  void SetUp() override { KCXPACK_Startup(); }
  Sandbox m_box;
  ui::ScriptedMessageBoxes m_messages;
};

TEST_P(HostilePackages, NothingIsWrittenOutsideTheTarget) {
  const HostileCase& c = GetParam();
  const fs::path package = m_box.Root() / "hostile.kcxz";
  ASSERT_TRUE(PythonWrites(c.name, package, m_box.Root()));
  m_box.Write("outside/keep.txt", "keep");
  const fs::path target = m_box.Root() / "target";
  fs::create_directory(target);
  if (c.name == std::string("planted_link")) fs::create_directory_symlink(m_box.Root() / "outside", target / "doc.kcxp.dir");
  const auto before = Walk(m_box.Root(), target);

  CPackage pack(L"");
  CString error;
  const int result = pack.UnPack(Wide(package).c_str(), (Wide(target) + L"/").c_str(), error);
  if (c.outcome == 0) {
    EXPECT_EQ(result, 0);
  }
  if (c.outcome == -1) {
    EXPECT_EQ(result, -1);
    EXPECT_EQ(error.str(), L"\"" + Wide(package) + L"\" is not a valid KCXZ file.");
  }
  if (c.outcome == 1) {
    EXPECT_NE(result, 0);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text, L"Unpacking of KCXZ file [hostile.kcxz] is canceled!");
  } else {
    EXPECT_TRUE(m_messages.Shown().empty());
  }

  EXPECT_EQ(Walk(m_box.Root(), target), before);
  std::vector<std::string> inTarget;
  for (const auto& entry : fs::directory_iterator(target)) inTarget.push_back(entry.path().filename().string());
  std::sort(inTarget.begin(), inTarget.end());
  EXPECT_EQ(inTarget, c.inTarget);
  if (c.name == std::string("lying_bomb")) {
    EXPECT_LE(fs::file_size(target / "bomb.txt"), 1000u);
  }
}

INSTANTIATE_TEST_SUITE_P(Packages, HostilePackages, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
