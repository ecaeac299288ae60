// Named mutexes between processes: one owner at a time, a wait that gives up at its timeout, release
// on the owner's end, and names that cannot be files refused.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/proc/named_mutex.h"
#include "tests/support/holder_process.h"

namespace {

using namespace std::chrono_literals;

std::wstring UniqueName(const char* what) {
  return L"vz_test_" + std::to_wstring(::getpid()) + L"_" + std::wstring(what, what + std::char_traits<char>::length(what));
}

TEST(NamedMutex, AnotherProcessOwnerMakesTheWaitTimeOutUntilItEnds) {
  const std::wstring name = UniqueName("held");
  proc::NamedMutex mine(name);
  ASSERT_TRUE(mine.IsOpen());
  {
    testing_support::HolderProcess holder([&] {
      static proc::NamedMutex* held = new proc::NamedMutex(name);  // kept until the child ends
      return held->Wait(0ms);
    });
    ASSERT_TRUE(holder.opened());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(mine.Wait(200ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
  }
  // The holder has ended: its lock went with it.
  EXPECT_TRUE(mine.Wait(0ms));
  EXPECT_TRUE(mine.Wait(0ms));  // the owner may wait again
  mine.Release();
}

TEST(NamedMutex, OneOwnerAtATimeWithinTheProcessToo) {
  const std::wstring name = UniqueName("local");
  proc::NamedMutex first(name), second(name);
  {
    proc::NamedMutexLock lock(first, 0ms);
    ASSERT_TRUE(lock.Owned());
    EXPECT_FALSE(second.Wait(20ms));
  }
  EXPECT_TRUE(second.Wait(0ms));
}

TEST(NamedMutex, NamesThatCannotBeFilesNeverOpen) {
  for (const wchar_t* bad : {L"", L".", L"..", L"a/b", L"../escape"}) {
    proc::NamedMutex mutex(bad);
    EXPECT_FALSE(mutex.IsOpen());
    EXPECT_FALSE(mutex.Wait(0ms));
  }
}

// Names past a file name's length are shortened with a hash, so two of them stay two mutexes.
TEST(NamedMutex, LongNamesStayDistinct) {
  const std::wstring stem(300, L'x');
  proc::NamedMutex a(stem + L"a"), b(stem + L"b");
  ASSERT_TRUE(a.IsOpen());
  ASSERT_TRUE(b.IsOpen());
  EXPECT_TRUE(a.Wait(0ms));
  EXPECT_TRUE(b.Wait(0ms));
}

}  // namespace
