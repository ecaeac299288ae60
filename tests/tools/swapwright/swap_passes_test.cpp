// The swap's passes over scratch folders: what is backed up, copied and rolled back, the log they
// leave and their step code.
#include "tools/swapwright/swap_steps.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/swapwright/swap_bench.h"

namespace {

using swapwright_testing::kShaOfAbc;
using swapwright_testing::SwapBench;

// Each mark is handled in a pass of its own, and the search goes on behind the folder just put in,
// so a path that happened to hold the mark would not be expanded again and again. Text without a
// mark comes back as it was.
std::string Expand(const SwapBench& bench, std::string text) {
  // The first pair spells out its type because the element type of a braced list cannot be deduced
  // from a nested pair of braces such as the second.
  for (const auto& [mark, folder] : {std::pair<std::string, std::string>{"$PROG", bench.Program()}, {"$TMP", bench.Temp()}}) {
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += folder.size()) text.replace(at, mark.size(), folder);
  }
  return text;
}

TEST(SwapPassesTest, PassesReplaceBackUpAndRollBackThisRunsFiles) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> before;  // program files
    std::vector<std::string> lines;                            // file names replaced, or "RUN\t..." lines
    int code;
    // Entries read "name=bytes" in name order and are compared with the whole folder, so a
    // leftover backup or a stray file fails the case as surely as a missing one.
    std::vector<std::string> after;
    std::vector<std::string> logged;  // lines the log must hold
  };
  // A backup takes an underscore before the extension, app.so to app_.so. In the third case the
  // folder "missing" does not exist, so the move ends with error 2; rollback then moves app_.so
  // over the new app.so, while new.so, which had no backup, stays. In the fourth, x.so was not
  // installed before, so the x_.so lying there is no backup of this run, and rollback must leave
  // both it and the new x.so alone.
  const Case cases[] = {
      {"RUN lines only",
       {},
       {"RUN\tsetup.sh", "RUN\tpost.sh"},
       kSwapDone,
       {},
       {"Process 00000000 terminated", "File list = $TMP/FLIPS.TXT", "Starting backup step", "Starting copy step",
        "KCXProupdater terminated error code 0"}},
      {"a replaced file is backed up beside it and a new one copied in",
       {{"app.so", "old app"}},
       {"app.so", "new.so"},
       kSwapDone,
       {"app.so=abc", "app_.so=old app", "new.so=abc"},
       {"Found existing file $PROG/app.so", "Found replacement file $TMP/app.so",
        "Successfully backed up $PROG/app.so to $PROG/app_.so", "New file $PROG/new.so",
        "Successfully renamed $TMP/app.so to $PROG/app.so", "Successfully renamed $TMP/new.so to $PROG/new.so",
        "KCXProupdater terminated error code 0"}},
      {"a copy failure restores the backups and leaves the new file",
       {{"app.so", "old app"}},
       {"app.so", "new.so", "missing/x.so"},
       kSwapRolledBack,
       {"app.so=old app", "new.so=abc"},
       {"Failed to rename $TMP/x.so to $PROG/missing/x.so error 2", "Copy step failed", "Doing rollback",
        "Rolled back $PROG/app_.so to $PROG/app.so", "Rollback step successful", "KCXProupdater terminated error code 252"}},
      {"a stale backup of an earlier update is not restored",
       {{"x_.so", "stale x"}},
       {"x.so", "missing/y.so"},
       kSwapRolledBack,
       {"x.so=abc", "x_.so=stale x"},
       {"New file $PROG/x.so", "Rollback step successful"}},
  };
  for (const Case& c : cases) {
    SwapBench bench;
    for (const auto& [name, bytes] : c.before) bench.PutProgram(name, bytes);
    std::string list;
    // A RUN line needs just its line end, while a file name becomes a full list line. For
    // "missing/x.so" the replacement lies at $TMP/x.so, as the expected log shows: the subfolder
    // counts for the final path alone.
    for (const std::string& line : c.lines) list += line.starts_with("RUN") ? line + "\n" : bench.Replaces(line);
    EXPECT_EQ(bench.Run(list), c.code) << c.name;
    EXPECT_EQ(bench.ProgramFiles(), c.after) << c.name;
    const std::vector<std::string> log = bench.LogLines();
    for (const std::string& line : c.logged) {
      // The expected lines are looked up one by one, so neither their order nor further lines in
      // the log matter here.
      EXPECT_NE(std::find(log.begin(), log.end(), Expand(bench, line)), log.end()) << c.name << ": " << line;
    }
  }
}

// With the third of three backups failing, the copy step is never reached: a.so and b.so come back
// from a_.so and b_.so with their old bytes, and no replacement shows up in the program folder.
TEST(SwapPassesTest, ABackupFailureMovesTheEarlierBackupsBack) {
  SwapBench bench;
  for (const char* name : {"a.so", "b.so", "c.so"}) bench.PutProgram(name, std::string("old ") + name);
  // The third backup's name is taken by a folder that cannot be moved over.
  std::filesystem::create_directories(bench.InProgram("c_.so/inside"));
  // c.so has to come last in the list, so that two finished backups exist for the rollback to
  // undo.
  EXPECT_EQ(bench.Run(bench.Replaces("a.so") + bench.Replaces("b.so") + bench.Replaces("c.so")), kSwapBackupFailed);
  EXPECT_EQ(bench.ProgramFiles(), std::vector<std::string>({"a.so=old a.so", "b.so=old b.so", "c.so=old c.so", "c_.so/"}));
  const std::vector<std::string> log = bench.LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Backup step failed"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), Expand(bench, "Rolled back $PROG/b_.so to $PROG/b.so")), log.end());
  EXPECT_EQ(log.back(), "KCXProupdater terminated error code 253");
  // Ten tries have nine gaps between them, hence nine pauses of 2000. The moves of a.so and b.so
  // succeed at once and add none, and neither does the rollback.
  EXPECT_EQ(bench.sleeps, std::vector<int>(9, 2000)) << "ten tries to move, a pause after each failed one";
}

TEST(SwapPassesTest, ReplacementsThatAreNotTheListedFilesMoveNothing) {
  struct Case {
    const char* name;
    std::string line;
    std::string logged;
  };
  // Paths such as $PROG/../app.so begin with the right folder as plain text and still lead out of
  // it, so a mere comparison of beginnings would let them pass. The second row is written by hand
  // to leave the checksum field off altogether; the 3 in the rows is the length of "abc".
  const Case cases[] = {
      {"a checksum that differs", FormatFlipFileLine({"$TMP/app.so", "$PROG/app.so", 0, "", 3, std::string(64, '0')}),
       "Checksum of $TMP/app.so does not match"},
      {"no checksum", "$TMP/app.so\t$PROG/app.so\t0\t\t3\n", "Checksum of $TMP/app.so does not match"},
      {"a final path outside the program folder",
       FormatFlipFileLine({"$TMP/app.so", "$PROG/../app.so", 0, "", 3, kShaOfAbc}),
       "File $TMP/app.so or $PROG/../app.so lies outside its folder"},
      {"a replacement outside the list's folder",
       FormatFlipFileLine({"$TMP/../app.so", "$PROG/app.so", 0, "", 3, kShaOfAbc}),
       "File $TMP/../app.so or $PROG/app.so lies outside its folder"},
      {"a RUN program outside the program folder", "RUN\t../sh\n", "Program ../sh lies outside the program folder"},
  };
  for (const Case& c : cases) {
    SwapBench bench;
    bench.PutProgram("app.so", "old app");
    bench.PutTemp("app.so", "abc");
    // The rows are built before a bench exists, so their marks are turned into this bench's
    // folders just before the run.
    EXPECT_EQ(bench.Run(Expand(bench, c.line)), kSwapBackupFailed) << c.name;
    // No app_.so may appear either: the line is refused before the installed file is moved aside,
    // although the step code is that of a failed backup.
    EXPECT_EQ(bench.ProgramFiles(), std::vector<std::string>({"app.so=old app"})) << c.name;
    const std::vector<std::string> log = bench.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), Expand(bench, c.logged)), log.end()) << c.name;
  }
}

TEST(SwapPassesTest, AReplacedFileKeepsItsPermissionsAndANewProgramBecomesRunnable) {
  SwapBench bench;
  bench.PutProgram("app.so", "old app");
  ::chmod(bench.InProgram("app.so").c_str(), 0750);
  // The literal is split because a hex escape takes in as many hex digits as follow: in "\x7FELF"
  // the E would join the escape and make its value too large for a char.
  bench.PutTemp("tool", std::string("\x7F" "ELF", 4));  // a program's first bytes; SHA-256 from sha256sum
  ::chmod(bench.InTemp("tool").c_str(), 0644);
  const std::string tool = FormatFlipFileLine({bench.InTemp("tool"), bench.InProgram("tool"), 0, "", 4,
                                               "3bdbb4fe8397cd2b842430b39ccff01a8663c751945ef5e9a09e267fb8b1d359"});
  ASSERT_EQ(bench.Run(bench.Replaces("app.so") + tool), kSwapDone);
  struct stat status {};
  ASSERT_EQ(::stat(bench.InProgram("app.so").c_str(), &status), 0);
  // The mask drops the file type bits from st_mode. The mode is that of the old app.so, not the
  // one its replacement had in the temp folder.
  EXPECT_EQ(status.st_mode & 07777, 0750u);
  ASSERT_EQ(::stat(bench.InProgram("tool").c_str(), &status), 0);
  // A new file has no earlier mode to take over, so the temp file's 0644 stays and the owner's
  // execute bit is added: 0644 | 0100 = 0744. Group and others gain nothing.
  EXPECT_EQ(status.st_mode & 07777, 0744u);
}

TEST(SwapPassesTest, MoreThanTwentyRunLinesKeepTheFirstTwenty) {
  SwapBench bench;
  std::string list;
  for (int i = 1; i <= 22; ++i) list += "RUN\tstep" + std::to_string(i) + ".sh\n";
  ASSERT_EQ(bench.Run(list), kSwapDone);
  // This has to stop the test on a mismatch, since front() and back() below must not be called on
  // an empty list.
  ASSERT_EQ(bench.runList.size(), 20u);
  EXPECT_EQ(bench.runList.front(), "step1.sh");
  EXPECT_EQ(bench.runList.back(), "step20.sh");
}

}  // namespace
