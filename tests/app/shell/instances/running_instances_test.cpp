// Real instances of the program side by side: a file goes to the instance that shows it, another file
// opens in a new instance, empty instances take successive untitled names, each publishes its path in
// its slot of the record, an ended instance's slot is taken again, and instances that start at the
// same moment take different slots.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/shell/shared_instance_record.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/instances/running_program.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
using instances_test::RunningProgram;
using namespace std::chrono_literals;

class RunningInstancesTest : public testing::Test {
 protected:
  RunningInstancesTest() {
    fs::create_directories(m_home.Scratch().Native("run"));
    fs::permissions(m_home.Scratch().Native("run"), fs::perms::owner_all);
    fs::create_directories(m_home.Scratch().Native("temp"));
    m_home.Environment().Set("XDG_RUNTIME_DIR", m_home.Scratch().Native("run").string());
    m_home.Environment().Set("TMPDIR", m_home.Scratch().Native("temp").string());
    m_home.Environment().Set("ASAN_OPTIONS", "detect_odr_violation=0:detect_leaks=0");
  }
  std::string CaseFile(const std::string& name) {
    const fs::path path = m_home.Scratch().Native(name);
    fs::copy_file(fs::path(VZ_SAMPLES_DIR) / "Dorrin Vale Employment History Sample.kcxp", path);
    return path.string();
  }
  fs::path Log(const std::string& name) const { return m_home.Scratch().Native(name + ".log"); }
  // The record's bytes as the file holds them.
  std::string RecordBytes() const {
    std::ifstream file(m_home.Config() / "Brackwell/VKEP/CONTROL_FILE", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // The path slot n of the record bytes holds.
  static std::wstring SlotPath(const std::string& record, int n) {
    const std::string slot = record.substr(4 + 520 * static_cast<size_t>(n), 520);
    std::u16string units;
    for (size_t i = 0; i + 1 < slot.size(); i += 2) {
      const char16_t unit = static_cast<char16_t>(static_cast<uint8_t>(slot[i]) | (static_cast<uint8_t>(slot[i + 1]) << 8));
      if (unit == 0) break;
      units.push_back(unit);
    }
    return text::FromUtf16(units);
  }

  testing_support::UserFolders m_home;
};

TEST_F(RunningInstancesTest, AFileGoesToTheInstanceThatShowsItAndAnotherOpensInANewOne) {
  const std::string a = CaseFile("a.kcxp"), b = CaseFile("b.kcxp");
  RunningProgram first({a}, Log("first"));
  const auto shown = first.WaitForWindow(L"[a.kcxp]");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->userData, 0);

  RunningProgram again({a}, Log("again"));
  EXPECT_EQ(again.WaitForExit(90s), 0);  // handed over: its job is done
  EXPECT_FALSE(first.ExitCode());

  RunningProgram second({b}, Log("second"));
  const auto other = second.WaitForWindow(L"[b.kcxp]");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->userData, 1);  // the slot the ended instance held, taken again

  // The record: 133124 bytes, the counter of attaches at 0, each path in its slot.
  const std::string record = RecordBytes();
  ASSERT_EQ(record.size(), 133124u);
  EXPECT_EQ(record.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
  EXPECT_EQ(SlotPath(record, 0), text::FromUtf8(a));
  EXPECT_EQ(SlotPath(record, 1), text::FromUtf8(b));
  EXPECT_EQ(SlotPath(record, 2), L"");
}

// A publishing job attaches to the record as a window start does; once it has ended its slot is free
// again, so the next start takes slot 0.
TEST_F(RunningInstancesTest, APublishingJobJoinsTheRecordAsAWindowStartDoes) {
  const std::string a = CaseFile("a.kcxp");
  const std::string picture = m_home.Scratch().Native("out.png").string();
  RunningProgram job({a, "/chart", "1", "/publish", picture}, Log("job"));
  EXPECT_EQ(job.WaitForExit(90s), 0);
  EXPECT_TRUE(fs::exists(picture));
  const std::string record = RecordBytes();
  ASSERT_EQ(record.size(), 133124u);
  EXPECT_EQ(record.substr(0, 4), std::string("\x01\x00\x00\x00", 4)) << "the job attached once";
  EXPECT_EQ(SlotPath(record, 0), text::FromUtf8(a));

  RunningProgram shown({a}, Log("shown"));
  const auto window = shown.WaitForWindow(L"[a.kcxp]");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->userData, 0) << "the slot the ended job held, taken again";
}

TEST_F(RunningInstancesTest, EmptyInstancesTakeSuccessiveUntitledNames) {
  RunningProgram first({"/NOSPLASH"}, Log("first"));
  ASSERT_TRUE(first.WaitForWindow(L"[Untitled1.kcxp]"));
  RunningProgram second({"/NOSPLASH"}, Log("second"));
  ASSERT_TRUE(second.WaitForWindow(L"[Untitled2.kcxp]"));
  const std::string record = RecordBytes();
  EXPECT_EQ(SlotPath(record, 0), L"Untitled1.kcxp");
  EXPECT_EQ(SlotPath(record, 1), L"Untitled2.kcxp");
}

// Ten processes open the record at one signal: each takes a slot of its own.
TEST_F(RunningInstancesTest, InstancesStartingAtTheSameMomentTakeDifferentSlots) {
  constexpr int kStarts = 10;
  int go[2], answers[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(answers), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kStarts; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(go[1]);
      char signal = 0;
      if (::read(go[0], &signal, 1) != 0) _exit(2);  // the parent closing its end starts everyone
      static CSharedInstanceRecord record;
      if (!record.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE")) _exit(3);
      const char slot = static_cast<char>(record.GetSlotIndex());
      if (::write(answers[1], &slot, 1) != 1) _exit(4);
      ::pause();  // the record and the slot stay held until the parent ends this child
    }
    children.push_back(child);
  }
  ::close(go[0]);
  ::close(answers[1]);
  ::close(go[1]);
  std::set<int> slots;
  for (int i = 0; i < kStarts; ++i) {
    char slot = -1;
    ASSERT_EQ(::read(answers[0], &slot, 1), 1);
    slots.insert(slot);
  }
  for (const pid_t child : children) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  ::close(answers[0]);
  EXPECT_EQ(slots.size(), static_cast<size_t>(kStarts));
  EXPECT_EQ(*slots.rbegin(), kStarts - 1);
  EXPECT_EQ(RecordBytes().substr(0, 4), std::string("\x0A\x00\x00\x00", 4));
}

}  // namespace
