// Command lines split by the Windows rules and started as argument vectors.
#include "utility/program_start.h"

#include <gtest/gtest.h>

#include "platform/proc/start_program.h"
#include "utility/diagnostics.h"

namespace {

// Feeds literal command lines to the splitter and compares the words, then starts one line while a
// recorder keeps the resulting vector for inspection. The recorder has to exist before the start,
// since the test reads the vector from it.
TEST(ProgramStartTest, CommandLinesSplitByQuotesAndBackslashes) {
  struct Case {
    const wchar_t* line;
    std::vector<std::wstring> words;
  };
  // Backslashes count as escapes only before a quote: three and a quote give one backslash and a
  // literal quote, two and a quote give one backslash and open a quoted part, while a\\b keeps
  // both.
  const Case cases[] = {
      {L"prog a b", {L"prog", L"a", L"b"}},
      {L"  \"C:\\Program Files\\x.exe\" /s  \"two words\"", {L"C:\\Program Files\\x.exe", L"/s", L"two words"}},
      {L"C:\\dir\\prog.exe a\\\\b", {L"C:\\dir\\prog.exe", L"a\\\\b"}},
      {L"p \"a\\\"b\"", {L"p", L"a\"b"}},
      {L"p a\\\\\\\"b", {L"p", L"a\\\"b"}},
      {L"p a\\\\\"b c\"", {L"p", L"a\\b c"}},
      {L"p \"a\"\"b\"", {L"p", L"a\"b"}},
      {L"p \"\"", {L"p", L""}},
      {L"p\ta\t\t", {L"p", L"a"}},
      {L"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(ProgramStartTest, StartsTheVectorWithTheProgramInNativeForm) {
  proc::RecordedPrograms started;
  wchar_t line[] = L"\"\\opt\\vz\\Patchwarden\" /update \"C:\\my docs\\a b.kcx\"";
  EXPECT_TRUE(StartProgram(line));
  ASSERT_EQ(started.Started().size(), 1u);
  // Only the program's word gets forward slashes; the last argument keeps its backslashes and its
  // blank.
  EXPECT_EQ(started.Started()[0], (std::vector<std::string>{"/opt/vz/Patchwarden", "/update", "C:\\my docs\\a b.kcx"}));
  wchar_t empty[] = L"   ";
  EXPECT_FALSE(StartProgram(empty));
  proc::RecordedPrograms refused(ENOENT);
  wchar_t missing[] = L"missing-program";
  EXPECT_FALSE(StartProgram(missing));
  EXPECT_EQ(GetWindowsPlatform(), 3);
}

}  // namespace
