// Named file mappings between processes: found while a holder keeps them, made afresh by the first
// holder, "already exists" for a later creator, and a paging-file mapping's bytes gone with its last
// holder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/proc/file_mapping.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

// Checks how named mappings are shared between holders in this process and in others. A
// MappingNameGuard is made for a name and handed to Create or OpenNamed; the mapping that comes
// back keeps the name findable after the guard is gone. Tests end one guard before making another
// for the same name, often with a block of its own. HolderProcess runs a function in a second
// process that stays a holder until the object is destroyed. The fixture points XDG_RUNTIME_DIR at
// a scratch folder of its own, so the names start out unused in each test.
class FileMappingTest : public testing::Test {
 protected:
  FileMappingTest() { m_environment.Set("XDG_RUNTIME_DIR", m_runtime.path().string()); }

  // A paging-file mapping of the name, created or attached; error says which.
  static std::unique_ptr<proc::FileMapping> CreatePaging(const wchar_t* name, uint32_t& error) {
    // The guard ends on return, while the mapping goes on holding the name. The -1 stands for no
    // file, so the bytes live just as long as the holders.
    const proc::MappingNameGuard guard(name);
    return proc::FileMapping::Create(-1, 8192, &guard, error);
  }

  testing_support::ScratchFolder m_runtime;
  testing_support::ScopedEnvironment m_environment;
};

TEST_F(FileMappingTest, ANameIsFoundOnlyWhileSomeoneHoldsIt) {
  uint32_t error = 0;
  {
    const proc::MappingNameGuard guard(L"vz-held");
    EXPECT_FALSE(proc::FileMapping::OpenNamed(guard, error));
    EXPECT_EQ(error, 2u);
  }
  auto first = CreatePaging(L"vz-held", error);
  ASSERT_TRUE(first);
  EXPECT_EQ(error, 0u);
  uint8_t* view = first->MapView(true, error);
  ASSERT_TRUE(view);
  EXPECT_EQ(view[0], 0);
  // Seven bytes take in the terminating zero, which the strcmp on the other side relies on.
  std::memcpy(view, "shared", 7);
  {
    // Another process attaches by name and sees the bytes.
    testing_support::HolderProcess other([] {
      uint32_t otherError = 0;
      const proc::MappingNameGuard guard(L"vz-held");
      // Static, so the mapping outlives this function and the process stays a holder after it has
      // answered.
      static auto mapping = proc::FileMapping::OpenNamed(guard, otherError);
      if (!mapping) return false;
      const uint8_t* bytes = mapping->MapView(false, otherError);
      return bytes && std::strcmp(reinterpret_cast<const char*>(bytes), "shared") == 0;
    });
    EXPECT_TRUE(other.opened());
  }
  auto second = CreatePaging(L"vz-held", error);
  ASSERT_TRUE(second);
  // Creating a held name succeeds, but attaches to the existing bytes and says so in error.
  EXPECT_EQ(error, proc::kMappingAlreadyExists);
  EXPECT_STREQ(reinterpret_cast<const char*>(second->MapView(true, error)), "shared");
  // Both have to go: either one left alone would still keep the bytes.
  first.reset();
  second.reset();
  // The last holder took the bytes away: the next creator starts from zeros.
  auto fresh = CreatePaging(L"vz-held", error);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(fresh->MapView(true, error)[0], 0);
}

TEST_F(FileMappingTest, AHolderThatEndsLetsTheNameGo) {
  {
    testing_support::HolderProcess holder([] {
      uint32_t error = 0;
      static auto mapping = CreatePaging(L"vz-ending", error);
      return mapping && error == 0;
    });
    ASSERT_TRUE(holder.opened());
    uint32_t error = 0;
    const proc::MappingNameGuard guard(L"vz-ending");
    // The mapping opened here is a temporary that ends with the statement, so this process does
    // not become a holder and keep the name alive.
    EXPECT_TRUE(proc::FileMapping::OpenNamed(guard, error));
  }
  uint32_t error = 0;
  const proc::MappingNameGuard guard(L"vz-ending");
  EXPECT_FALSE(proc::FileMapping::OpenNamed(guard, error));
}

TEST_F(FileMappingTest, AFileMappingGrowsTheFileAndNamesItForLaterOpeners) {
  const std::string path = (m_runtime.path() / "record").string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  uint32_t error = 0;
  std::unique_ptr<proc::FileMapping> mapping;
  {
    const proc::MappingNameGuard guard(L"vz-file");
    mapping = proc::FileMapping::Create(fd, 1000, &guard, error);
  }
  ::close(fd);
  // The caller's descriptor is closed by now, so the mapping must not depend on it.
  ASSERT_TRUE(mapping);
  // The file was empty when opened, so Create itself extended it to the 1000 bytes asked for.
  EXPECT_EQ(std::filesystem::file_size(path), 1000u);
  // 999 is the last valid index of the 1000 bytes, so the write reaches the very end of the grown
  // file.
  mapping->MapView(true, error)[999] = 7;
  const proc::MappingNameGuard guard(L"vz-file");
  auto attached = proc::FileMapping::OpenNamed(guard, error);
  ASSERT_TRUE(attached);
  // OpenNamed is given no size, so it has to learn the 1000 from what the name stands for.
  EXPECT_EQ(attached->Size(), 1000u);
  EXPECT_EQ(attached->MapView(false, error)[999], 7);
}

TEST_F(FileMappingTest, AFileCutShortBesideItsHolderIsRefusedInsteadOfMapped) {
  const std::string path = (m_runtime.path() / "record").string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  uint32_t error = 0;
  std::unique_ptr<proc::FileMapping> holder;
  {
    const proc::MappingNameGuard guard(L"vz-cut");
    holder = proc::FileMapping::Create(fd, 1000, &guard, error);
  }
  ::close(fd);
  ASSERT_TRUE(holder);
  // The file is deleted and made again empty while its holder lives on.
  std::filesystem::remove(path);
  ::close(::open(path.c_str(), O_RDWR | O_CREAT, 0600));
  const proc::MappingNameGuard guard(L"vz-cut");
  // The path now leads to a file of 0 bytes where 1000 were mapped. Touching a mapped page beyond
  // the end of a file raises SIGBUS, so the opener has to fail here, before any view exists.
  EXPECT_FALSE(proc::FileMapping::OpenNamed(guard, error));
  EXPECT_NE(error, 0u);
}

TEST_F(FileMappingTest, NamesThatCannotBeFilesAreRefused) {
  // An empty name, the parent folder and a name with a slash: none can be a single file in a
  // folder.
  for (const wchar_t* bad : {L"", L"..", L"a/b"}) {
    const proc::MappingNameGuard guard(bad);
    EXPECT_FALSE(guard.Held());
    uint32_t error = 0;
    // Create fails outright on a guard that is not held; it does not fall back to a mapping
    // without a name.
    EXPECT_FALSE(proc::FileMapping::Create(-1, 16, &guard, error));
    EXPECT_FALSE(proc::FileMapping::OpenNamed(guard, error));
  }
}

}  // namespace
