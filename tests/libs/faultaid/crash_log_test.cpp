// A crashing child process leaves its report in the next free crash log; a clean run leaves none.
#include <dlfcn.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "libs/faultaid/unhandled_exception_assistant.h"
#include "tests/libs/faultaid/child_process.h"
#include "tests/libs/faultaid/temp_variables.h"
#include "tests/support/scratch_folder.h"

namespace {

using faultaid_test::RunInChild;
using testing_support::ScratchFolder;

// Runs body in a child whose reporter writes its logs into folder; the dialog helper finds no display
// there and answers at once. The child's error output goes to the folder's "errors".
int CrashInChild(const ScratchFolder& folder, void (*body)(), void (*before)() = [] {}) {
  const std::string errors = folder.Native("errors").string();
  return RunInChild(
      [&] {
        faultaid_test::TempVariables variables({{"TMP", folder.path().string()}});
        unsetenv("DISPLAY");
        before();
        static CUnhandledExceptionAssistant* reporter = nullptr;
        reporter = new CUnhandledExceptionAssistant(L".\\VKEP_LOG.txt");
        body();
        delete reporter;
      },
      errors.c_str());
}

std::string ProgramPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Read through a volatile so that an optimised build neither proves the fault nor warns of it.
volatile uintptr_t g_unmapped = 0;
volatile int* Unmapped(uintptr_t offset) { return reinterpret_cast<volatile int*>(g_unmapped + offset); }

void WriteTo0x10() { *Unmapped(0x10) = 1; }
void ReadFrom0x20() { (void)*Unmapped(0x20); }
void IllegalInstruction() { __builtin_trap(); }
void Abort() { std::abort(); }
volatile bool g_deeper = true;
int Recurse(int depth) {
  volatile char frame[256] = {};
  frame[0] = static_cast<char>(depth);
  return (g_deeper ? Recurse(depth + 1) : 0) + frame[0];
}
void OverflowTheStack() { Recurse(0); }
void DivideByZero() {
  // In assembly: the sanitizers would catch a division by zero written in C++ before the processor.
  int zero = 0;
  asm volatile("mov $1, %%eax\n\tcltd\n\tidivl %0" : : "r"(zero) : "eax", "edx");
}

TEST(CrashLog, EachFatalSignalIsReportedUnderItsExceptionName) {
  struct Case {
    const char* what;
    void (*crash)();
    std::string header;  // code and description
    std::string access;  // the access line, empty when none is written
    std::string site;    // the end of the path of the module that faulted
  } cases[] = {
      {"write", WriteTo0x10, "\tCode: 0xC0000005\r\n\tDescription: EXCEPTION_ACCESS_VIOLATION\r\n",
       "\tWrite attempted @ 0x00000010\r\n", ProgramPath()},
      {"read", ReadFrom0x20, "\tCode: 0xC0000005\r\n\tDescription: EXCEPTION_ACCESS_VIOLATION\r\n",
       "\tRead attempted @ 0x00000020\r\n", ProgramPath()},
      {"illegal instruction", IllegalInstruction,
       "\tCode: 0xC000001D\r\n\tDescription: EXCEPTION_ILLEGAL_INSTRUCTION\r\n", "", ProgramPath()},
      {"divide by zero", DivideByZero, "\tCode: 0xC0000094\r\n\tDescription: EXCEPTION_INT_DIVIDE_BY_ZERO\r\n", "",
       ProgramPath()},
      {"stack overflow", OverflowTheStack, "\tCode: 0xC00000FD\r\n\tDescription: EXCEPTION_STACK_OVERFLOW\r\n", "",
       ProgramPath()},
      // abort() raises the signal inside the C library
      {"abort", Abort, "\tCode: 0x40000015\r\n\tDescription: Unknown\r\n", "", "/libc.so.6"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    EXPECT_FALSE(faultaid_test::EndedCleanly(CrashInChild(folder, c.crash))) << c.what;
    const std::string log = folder.Get("VKEP_LOG00.txt");
    EXPECT_EQ(log.rfind("Unhandled Exception\r\n" + c.header + "\tException Address: 0x", 0), 0u) << c.what << log;
    EXPECT_EQ(Count(log, "attempted @"), c.access.empty() ? 0u : 1u) << c.what;
    if (!c.access.empty()) {
      EXPECT_NE(log.find(c.access), std::string::npos) << c.what << log;
    }
    // The module of the faulting instruction opens the stack.
    const size_t module = log.find("\r\n\r\nMODULE: ");
    ASSERT_NE(module, std::string::npos) << c.what << log;
    const size_t pathEnd = log.find("\r\n", module + 4);
    EXPECT_EQ(log.substr(pathEnd - c.site.size(), c.site.size()), c.site) << c.what << log;
    EXPECT_EQ(Count(log, "Unhandled Exception"), 1u) << c.what;
  }
}

// The eight-digit hexadecimal text of an address's low 32 bits, as the log writes it.
std::string Hex8(uintptr_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value & 0xFFFFFFFFu));
  return text;
}

// The file's modification time in local time, as ctime writes it, without the line feed.
std::string CTimeOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  char text[32];
  struct tm local {};
  localtime_r(&status.st_mtime, &local);
  asctime_r(&local, text);
  return std::string(text, 24);
}

TEST(CrashLog, ACrashTakesTheNextFreeNumberAndNamesTheModules) {
  ScratchFolder folder;
  for (int i = 0; i <= 5; ++i) folder.Put("VKEP_LOG0" + std::to_string(i) + ".txt", "earlier crash");
  CrashInChild(folder, WriteTo0x10);

  for (int i = 0; i <= 5; ++i) EXPECT_EQ(folder.Get("VKEP_LOG0" + std::to_string(i) + ".txt"), "earlier crash");
  const std::string log = folder.Get("VKEP_LOG06.txt");
  // The child is a fork of this process, so the program lies at the same base there.
  Dl_info program {};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&WriteTo0x10), &program), 0);
  const auto fault = reinterpret_cast<uintptr_t>(&WriteTo0x10);
  const std::string site = "\r\n\r\nMODULE: " + ProgramPath() + "\r\n\tVER: " + CTimeOf(ProgramPath()) +
                           "\r\n\tBASE: 0x" + Hex8(reinterpret_cast<uintptr_t>(program.dli_fbase)) + "\r\n\tADDRESS: 0x";
  const size_t at = log.find(site);
  ASSERT_NE(at, std::string::npos) << log;
  const uintptr_t address = std::stoul(log.substr(at + site.size(), 8), nullptr, 16);
  EXPECT_GE(address, fault & 0xFFFFFFFFu);
  EXPECT_LT(address, (fault & 0xFFFFFFFFu) + 256);  // the faulting instruction, inside the function
  EXPECT_NE(log.find("\tException Address: 0x" + Hex8(address) + "\r\n\tWrite attempted @ 0x00000010\r\n"),
            std::string::npos) << log;
  // The walk goes on from the faulting frame: the same program again, heading its own block.
  EXPECT_GE(Count(log, "\r\nMODULE: " + ProgramPath() + "\r\n"), 2u) << log;

  struct stat status {};
  ASSERT_EQ(stat(folder.Native("VKEP_LOG06.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(CrashLog, ARunWithoutACrashLeavesNoLog) {
  ScratchFolder folder;
  EXPECT_TRUE(faultaid_test::EndedCleanly(CrashInChild(folder, [] {})));
  EXPECT_FALSE(std::filesystem::exists(folder.Native("VKEP_LOG00.txt")));
}

void SendSegv() { raise(SIGSEGV); }

TEST(CrashLog, WithoutAPreviousHandlerTheSignalEndsTheProcessAfterTheReport) {
  struct Case {
    const char* what;
    void (*crash)();
    int signal;
    size_t accessLines;  // a sent signal touched no address
  } cases[] = {
      {"a fault reruns and ends the process", WriteTo0x10, SIGSEGV, 1},
      {"a sent signal is sent again", SendSegv, SIGSEGV, 0},
      {"abort", Abort, SIGABRT, 0},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const int status = CrashInChild(folder, c.crash, [] {
      signal(SIGSEGV, SIG_DFL);
      signal(SIGABRT, SIG_DFL);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.what << " " << status;
    const std::string log = folder.Get("VKEP_LOG00.txt");
    EXPECT_EQ(Count(log, "Unhandled Exception"), 1u) << c.what;
    EXPECT_EQ(Count(log, "attempted @"), c.accessLines) << c.what << log;
  }
}

// gcc tells of AddressSanitizer by __SANITIZE_ADDRESS__, clang by __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VZ_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VZ_ADDRESS_SANITIZER
#endif
#endif

#if defined(VZ_ADDRESS_SANITIZER)
TEST(CrashLog, TheSanitizersHandlerRunsAfterTheReport) {
  ScratchFolder folder;
  const int status = CrashInChild(folder, WriteTo0x10);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;  // the sanitizer's exit code
  EXPECT_NE(folder.Get("errors").find("AddressSanitizer: SEGV on unknown address 0x000000000010"), std::string::npos);
  EXPECT_EQ(Count(folder.Get("VKEP_LOG00.txt"), "Unhandled Exception"), 1u);
}
#endif

// The handler that was in place before the reporter: the first crash parks its thread and lets a
// second thread crash; the second ends the process, with 42 when it was passed on too.
std::atomic<int> g_passedOn{0};
std::atomic<bool> g_secondMayCrash{false};

void ParkOrEnd(int, siginfo_t*, void*) {
  if (g_passedOn.fetch_add(1) == 0) {
    g_secondMayCrash = true;
    for (;;) pause();
  }
  _exit(42);
}

void* CrashSecond(void*) {
  while (!g_secondMayCrash) usleep(1000);
  *Unmapped(0x20) = 2;
  return nullptr;
}

TEST(CrashLog, ASecondCrashOnAnotherThreadWritesNoSecondBlock) {
  ScratchFolder folder;
  const int status = RunInChild([&] {
    faultaid_test::TempVariables variables({{"TMP", folder.path().string()}});
    unsetenv("DISPLAY");
    struct sigaction previous {};
    previous.sa_sigaction = ParkOrEnd;
    previous.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGSEGV, &previous, nullptr);
    static CUnhandledExceptionAssistant* reporter = new CUnhandledExceptionAssistant(L"VKEP_LOG.txt");
    (void)reporter;
    pthread_t second;
    pthread_create(&second, nullptr, CrashSecond, nullptr);
    WriteTo0x10();
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);  // both crashes went on to the previous handler
  const std::string log = folder.Get("VKEP_LOG00.txt");
  EXPECT_EQ(Count(log, "Unhandled Exception"), 1u) << log;
  EXPECT_NE(log.find("@ 0x00000010"), std::string::npos) << log;
  EXPECT_EQ(log.find("@ 0x00000020"), std::string::npos) << log;
}

}  // namespace
