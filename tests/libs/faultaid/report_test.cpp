// The report's pieces: the stack walk over frame chains, the restart guard, module texts and lookups.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "libs/faultaid/module_map.h"
#include "libs/faultaid/module_texts.h"
#include "libs/faultaid/report_lock.h"
#include "libs/faultaid/signal_safe_text.h"
#include "libs/faultaid/unhandled_exception_assistant.h"
#include "platform/text/encoding.h"
#include "tests/libs/faultaid/temp_variables.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

// The reporter with its protected steps in reach.
class Reporter : public CUnhandledExceptionAssistant {
 public:
  Reporter() : CUnhandledExceptionAssistant(L"LOG.txt") {}
  using CUnhandledExceptionAssistant::IsInfinite;
  using CUnhandledExceptionAssistant::TraceStack;
  // Reads the whole file through a handle of its own, so it sees only what the reporter has
  // already passed on to the system. A file that can't be opened reads as empty text.
  std::string Log() const {
    FILE* file = std::fopen(text::ToUtf8(m_szFilePath).c_str(), "rb");
    std::string text;
    for (int c; file && (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    if (file) std::fclose(file);
    return text;
  }
};

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Its address lies in the test program's own file, which gives the frame chains a return address
// that belongs to a module.
void SomeCode() {}

TEST(TraceStack, EveryFrameChainEnds) {
  const auto code = reinterpret_cast<ULONG_PTR>(&SomeCode);
  // Readable memory that no file backs, so a return address pointing here ends the walk.
  const auto heap = reinterpret_cast<ULONG_PTR>(new int(0));
  // Frames at rising addresses, each a saved frame pointer and a return address.
  alignas(16) static ULONG_PTR frames[3][2];
  // The rows hold these addresses as saved frame pointers, so the frames must stay in one place;
  // each row is copied into the same static array.
  const auto at = [](int i) { return reinterpret_cast<ULONG_PTR>(frames[i]); };
  struct Case {
    const char* what;
    // Each pair is a saved frame pointer and a return address, and pairs left out are zero. The
    // walk goes on only to a higher frame: in "loops through two" it logs frame 0, then frame 1,
    // and stops because the next pointer leads back down to frame 0.
    ULONG_PTR chain[3][2];
    ULONG_PTR start;
    size_t addresses;
  } cases[] = {
      {"points to itself", {{at(0), code}}, at(0), 1},
      {"loops through two", {{at(1), code}, {at(0), code + 1}}, at(0), 2},
      {"runs downward", {{0, 0}, {at(0), code}}, at(1), 1},
      {"ends in unreadable memory", {{at(1), code}, {~ULONG_PTR{0} - 0xFFFF, code}}, at(0), 2},
      {"returns outside any file", {{at(1), code}, {at(2), heap}}, at(0), 1},
      {"starts unreadable", {}, 0x10, 0},
  };
  ScratchFolder folder;
  faultaid_test::TempVariables variables({{"TMP", folder.path().string()}});
  // Built after TMP is set, because the log's folder is taken from the temporary variables.
  Reporter reporter;
  ASSERT_NE(Reporter::m_fp, nullptr);
  size_t before = 0;
  for (const Case& c : cases) {
    std::memcpy(frames, c.chain, sizeof frames);
    CONTEXT context;
    context.ContextFlags = CONTEXT_CONTROL;
    context.Rbp = c.start;
    Reporter::TraceStack(&context);
    // All rows append to one log, so the text already seen is skipped and only this row's part is
    // counted.
    const std::string log = reporter.Log().substr(before);
    before += log.size();
    EXPECT_EQ(Occurrences(log, "\tADDRESS: 0x"), c.addresses) << c.what << log;
    // Frames in one module share its block.
    EXPECT_EQ(Occurrences(log, "\r\nMODULE: "), c.addresses ? 1u : 0u) << c.what << log;
  }
  delete reinterpret_cast<int*>(heap);
}

// Only the log numbered one lower is looked at: 05 finds no 04 and may restart, although 02 is
// just as fresh. The two files are made here, so their times are recent when the rows run.
TEST(IsInfinite, OnlyACrashSoonAfterThePreviousOneStopsARestart) {
  ScratchFolder folder;
  folder.Put("VKEP_LOG02.txt", "just now");
  folder.Put("VKEP_LOG00.txt", "just now");
  struct Case {
    std::string name;
    bool infinite;
  } cases[] = {
      {"VKEP_LOG00.txt", false},  // the first crash
      {"VKEP_LOG01.txt", true},   // 00 was made moments ago
      {"VKEP_LOG03.txt", true},   // 02 was made moments ago
      {"VKEP_LOG05.txt", false},  // no 04
      {"VKEP_LOGab.txt", true},   // no number: never restart
      {"ab.txt", false},
      {"7.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Reporter::IsInfinite(folder.Wide(c.name).c_str()), c.infinite) << c.name;
}

// The version is what follows ".so." in the file name itself. It has to be numeric throughout:
// "1.beta" gives an empty text, not "1".
TEST(ModuleTexts, VersionsComeFromTheSharedObjectsName) {
  struct Case {
    const char* path;
    const char* version;
  } cases[] = {
      {"/usr/lib/x86_64-linux-gnu/libstdc++.so.6.0.30", "6.0.30"},
      {"/usr/lib/x86_64-linux-gnu/libc.so.6", "6"},
      {"/opt/vz/libFaultaid.so", ""},
      {"/opt/vz/Vuruzudo", ""},
      {"/opt/lib.so.2/plugin", ""},  // a folder's name is no version
      {"/opt/vz/libz.so.1.beta", ""},
  };
  for (const Case& c : cases) {
    char version[32];
    faultaid::ModuleVersion(c.path, version, sizeof version);
    EXPECT_STREQ(version, c.version) << c.path;
  }
}

// Each step is 37 days, one hour and seven seconds, so the weekday, the date and the time of day
// all shift from one instant to the next, over some 3,800 instants.
TEST(ModuleTexts, DatesAreWrittenAsCTimeWrites) {
  // Against the C library over four centuries of instants, leap days and both sides of 1970 included.
  for (int64_t seconds = -2208988800LL; seconds < 10000000000LL; seconds += 86400LL * 37 + 3607) {
    const time_t instant = static_cast<time_t>(seconds);
    struct tm utc {};
    gmtime_r(&instant, &utc);
    char expected[32];
    asctime_r(&utc, expected);
    // Room for the 24 characters and the terminator. The C library's text also ends in a line
    // feed, which is why its buffer is larger and only 24 characters of it are compared.
    char date[25];
    faultaid::FormatCTime(seconds, date);
    ASSERT_EQ(std::string(date), std::string(expected, 24)) << seconds;
  }
  char date[25];
  // A module whose file can't be found gets an empty date.
  faultaid::ModuleDate("/nonexistent/module.so", date);
  EXPECT_STREQ(date, "");
}

TEST(FindModule, NamesTheFileAndItsFirstMappingAsTheLoaderDoes) {
  const void* addresses[] = {reinterpret_cast<void*>(&SomeCode), reinterpret_cast<void*>(&faultaid::FindModule),
                             reinterpret_cast<void*>(&std::terminate)};
  for (const void* address : addresses) {
    Dl_info info {};
    ASSERT_NE(dladdr(address, &info), 0);
    faultaid::LoadedModule module;
    ASSERT_TRUE(faultaid::FindModule(reinterpret_cast<ULONG_PTR>(address), module)) << info.dli_fname;
    // The loader may name a file as it was started or through a link, so both paths are resolved
    // before they are compared.
    EXPECT_EQ(std::filesystem::canonical(module.path), std::filesystem::canonical(info.dli_fname));
    // The base is where the file's first mapping begins, not the mapping that holds the code,
    // which usually lies higher.
    EXPECT_EQ(module.base, reinterpret_cast<ULONG_PTR>(info.dli_fbase)) << module.path;
  }
  // Stack and heap are mapped but belong to no file, and 0x10 is not mapped at all; all three must
  // be refused.
  int onTheStack = 0;
  std::unique_ptr<int> onTheHeap(new int(0));
  faultaid::LoadedModule module;
  EXPECT_FALSE(faultaid::FindModule(reinterpret_cast<ULONG_PTR>(&onTheStack), module));
  EXPECT_FALSE(faultaid::FindModule(reinterpret_cast<ULONG_PTR>(onTheHeap.get()), module));
  EXPECT_FALSE(faultaid::FindModule(0x10, module));
}

TEST(ReportLock, ASecondThreadWaitsWhileTheHolderMayEnterAgain) {
  faultaid::ReportLock lock;
  std::atomic<bool> entered{false};
  lock.Enter();
  // A lock that did not know its holder would wait here for itself forever. Each Enter needs a
  // Leave of its own, so the lock is now held twice.
  lock.Enter();  // a crash inside the report, on the same thread
  std::thread second([&] {
    lock.Enter();
    entered = true;
    lock.Leave();
  });
  lock.Leave();
  // Gives the second thread time to get in, should a single Leave have freed the lock. A thread
  // that is slow to start can't make the check fail.
  usleep(50000);
  EXPECT_FALSE(entered);  // still held once
  lock.Leave();
  // The join comes first, so the flag is set by the time it is read and the lock outlives its last
  // user.
  second.join();
  EXPECT_TRUE(entered);
}

}  // namespace
