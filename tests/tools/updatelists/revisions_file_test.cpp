// The revisions file reader on a scripted session: which section and files it chooses, what it asks the
// server for, and the flip list it writes in each pass.
#include "tools/updatelists/revisions_file.h"

#include <gtest/gtest.h>

#include "tests/tools/updatelists/update_bench.h"

namespace {

using updatelists_testing::kShaOfAbc;
using updatelists_testing::UpdateBench;

// The extra lines go between RENAME and SHA256 and must bring their own line ends. The checksum is
// that of "abc", so an entry passes its check when the scripted server sends that body.
std::string Entry(const std::string& file, const std::string& rename, const std::string& more = "") {
  return "FILE=" + file + "\nRENAME=" + rename + "\n" + more + "SHA256=" + kShaOfAbc + "\n";
}

TEST(RevisionsFileTest, PassesChooseFilesAskTheServerAndListThem) {
  struct Case {
    const char* name;
    // The installed version picks the section: 7.2.5 matches [7] as well as [7.2], but not [7.1]
    // or [6].
    UpdateVersion installed;
    std::string revisions;
    // False runs the check pass, which lists RUN lines but no files; true runs the download pass,
    // which adds a line for each file it fetched for a later swap.
    bool downloadPass;
    std::vector<std::string> requests;
    // The fields of a file line are parted by tabs: temp path, final path, packed version, date,
    // size and checksum. The version is major * 65536 + minor * 256 + build, so 7.1.0 gives 458752
    // + 256 + 0 = 459008; an entry without a version gives 0, one without a date an empty field.
    std::vector<std::string> flipLines;
    RevisionsResult result;
    // In bytes, while SIZE counts units of 1048576: SIZE=0.5 gives 524288. Without a SIZE the
    // length the server reports counts, here 3. A given SIZE is kept even when the body turns out
    // shorter.
    uint64_t totalSize;
  };
  const std::string abcLine = std::string("\t") + "SHA256=" + kShaOfAbc;
  // Where two sections match, the sizes tell which was taken: 1048576 is the 1 of [7], not the 2
  // of [7.2]. In the RUN cases an entry's file line is written when the entry is finished, so
  // after.sh, which follows its SHA256 line, still comes before it. In the header case no FILE has
  // been read when [9] appears, so reading goes on and second.sh is taken; at [10] app.so is
  // pending, and third.sh is left out.
  const Case cases[] = {
      {"the first matching header wins over a later more precise one",
       {7, 2, 5},
       "[6]\n" + Entry("bin/six.so", "six.so", "VERSION=7.0.0\nSIZE=1\n") + "[7]\n" +
           Entry("bin/seven.so", "seven.so", "VERSION=7.3.0\nSIZE=1\n") + "[7.2]\n" +
           Entry("bin/seventwo.so", "seventwo.so", "VERSION=7.3.0\nSIZE=2\n"),
       false, {}, {}, RevisionsResult::kUpdate, 1048576},
      {"two numbers match every build of the minor",
       {7, 2, 5},
       "[7.1]\n" + Entry("bin/a.so", "a.so", "VERSION=7.3.0\nSIZE=3\n") + "[7.2]\n" +
           Entry("bin/b.so", "b.so", "VERSION=7.3.0\nSIZE=0.5\n"),
       false, {}, {}, RevisionsResult::kUpdate, 524288},
      {"no matching section has nothing to do",
       {8, 0, 0},
       "[7]\n" + Entry("bin/a.so", "a.so", "VERSION=8.1.0\nSIZE=1\n"),
       false, {}, {}, RevisionsResult::kNothingToDo, 0},
      {"a RUN line alone is something to do",
       {7, 0, 0}, "[7]\nRUN=setup.sh\n", false, {}, {"RUN\tsetup.sh"}, RevisionsResult::kUpdate, 0},
      {"a size of 0 is asked of the server in the check pass",
       {7, 0, 0}, "[7]\n" + Entry("bin/app.so", "app.so", "VERSION=7.1.0\n"), false,
       {"/updates/bin/app.so"}, {}, RevisionsResult::kUpdate, 3},
      {"the download pass asks for every entry and lists the selected ones",
       {7, 0, 0},
       "[7]\n" + Entry("bin/app.so", "app.so", "VERSION=7.1.0\nSIZE=1\n") + "[8]\n" +
           Entry("bin/later.so", "later.so", "VERSION=9.0.0\n"),
       true, {"/updates/bin/app.so"},
       {"$TMP/app.so\t$PROG/app.so\t459008\t\t1048576" + abcLine}, RevisionsResult::kUpdate, 1048576},
      {"RUN lines inside an entry come before that entry's file line",
       {7, 0, 0}, "[7]\nFILE=bin/app.so\nRUN=setup.sh\nRENAME=app.so\nDATE=20250101\nSIZE=1\nSHA256=" +
                      std::string(kShaOfAbc) + "\nRUN=after.sh\n",
       true, {"/updates/bin/app.so"},
       {"RUN\tsetup.sh", "RUN\tafter.sh", "$TMP/app.so\t$PROG/app.so\t0\t20250101\t1048576" + abcLine},
       RevisionsResult::kUpdate, 1048576},
      {"the section's last entry at the end of a file without a line end is read whole",
       {7, 0, 0}, "[7]\r\nFILE=bin/app.so\r\nRENAME=app.so\r\nVERSION=7.1\r\nSHA256=" + std::string(kShaOfAbc),
       true, {"/updates/bin/app.so"}, {"$TMP/app.so\t$PROG/app.so\t459008\t\t3" + abcLine},
       RevisionsResult::kUpdate, 3},
      {"a header ends the section only once an entry is pending",
       {7, 0, 0}, "[7]\nRUN=first.sh\n[9]\nRUN=second.sh\n" + Entry("bin/app.so", "app.so", "SIZE=1\nDATE=1\n") +
                      "[10]\nRUN=third.sh\n",
       false, {}, {"RUN\tfirst.sh", "RUN\tsecond.sh"}, RevisionsResult::kUpdate, 1048576},
      {"an entry without RENAME is ignored",
       {7, 0, 0}, "[7]\nFILE=bin/app.so\nVERSION=7.1.0\nSHA256=" + std::string(kShaOfAbc) + "\n", true, {}, {},
       RevisionsResult::kNothingToDo, 0},
      {"a direct file is downloaded in place and not listed",
       {7, 0, 0}, "[7]\n" + Entry("bin/app.so", ".\\app.so", "VERSION=7.1.0\nSIZE=1\n"), true,
       {"/updates/bin/app.so"}, {}, RevisionsResult::kUpdate, 1048576},
  };
  for (const Case& c : cases) {
    UpdateBench bench;
    // One answer serves whatever path is asked for, so which paths were asked is checked through
    // the recorded requests.
    bench.session.everyObject = testing_support::ScriptedAnswer{200, "abc", 3, {}};
    EXPECT_EQ(bench.Run(c.revisions, c.installed, c.downloadPass), c.result) << c.name;
    EXPECT_EQ(bench.session.requests, c.requests) << c.name;
    EXPECT_EQ(bench.FlipLines(), bench.ExpandedAll(c.flipLines)) << c.name;
    EXPECT_EQ(bench.totalSize, c.totalSize) << c.name;
    // Having nothing to do is no error: those cases must not raise a message either.
    EXPECT_EQ(bench.dialogs.errors, std::vector<std::string>()) << c.name;
    // The path of the list is set even when the pass has put no line into it.
    EXPECT_EQ(bench.flipListPath, bench.InTemp("FLIPS.TXT")) << c.name;
  }
}

// VERSION=0.9 stands before the first FILE and belongs to no entry, so it does not count. The
// version reported is then the 7.4.2 of the first entry, not the higher 7.5.0 of the second.
TEST(RevisionsFileTest, TheFirstVersionOfTheSectionIsWhatTheUpdateBrings) {
  UpdateBench bench;
  EXPECT_EQ(bench.Run("[7]\nVERSION=0.9\n" + Entry("bin/a.so", "a.so", "VERSION=7.4.2\nSIZE=1\n") +
                          Entry("bin/b.so", "b.so", "VERSION=7.5.0\nSIZE=1\n"),
                      {7, 0, 0}, false),
            RevisionsResult::kUpdate);
  EXPECT_EQ(PackUpdateVersion(bench.newVersion), PackUpdateVersion(7, 4, 2));
  // The sizes of both selected entries add up: 2 * 1048576 = 2097152.
  EXPECT_EQ(bench.totalSize, 2u * 1048576);
}

// The log shows packed versions in hex, 1.3.1 as 10301. In 1.2.300 the build is 0x12C and spills
// into the minor's byte: 0x10200 + 0x12C = 0x1032C, which is above the 0x10300 of 1.3.0. The entry
// must still count as older, so the numbers have to be compared part by part and not in packed
// form.
TEST(RevisionsFileTest, InstalledFilesAreComparedByVersionThenByDate) {
  struct Case {
    const char* name;
    std::string more;  // the entry's lines beside FILE, RENAME and SHA256
    // The leading empty string is the line that opens the log in a check pass.
    std::vector<std::string> log;
  };
  // In the last row the date lies far ahead and changes nothing: once both versions are known, an
  // equal version settles it.
  const Case cases[] = {
      {"a newer version", "VERSION=1.3.1\nSIZE=1\n",
       {"", "bin/app.so ver. 10301 more recent than $PROG/app.so 10300; selected for downloading."}},
      {"1.2.300 packs above 1.3.0 but is older", "VERSION=1.2.300\nSIZE=1\n",
       {"", "bin/app.so ver. 1032C NOT more recent than $PROG/app.so 10300; will not download."}},
      {"the same version", "VERSION=1.3.0\nDATE=29991231\nSIZE=1\n",
       {"", "bin/app.so ver. 10300 NOT more recent than $PROG/app.so 10300; will not download."}},
  };
  for (const Case& c : cases) {
    UpdateBench bench;
    // The installed file carries four numbers; the log's 10300 is made of the first three.
    bench.InstallVersioned("app.so", "1, 3, 0, 0");
    bench.Run("[1]\n" + Entry("bin/app.so", "app.so", c.more), {1, 0, 0}, false);
    EXPECT_EQ(bench.session.log, bench.ExpandedAll(c.log)) << c.name;
  }
}

// The installed file has a date but no version, so an entry's VERSION cannot be weighed against it
// and DATE decides. Dates compare as eight-digit numbers, year first: 20200102 is above 20200101,
// and an equal date means no download.
TEST(RevisionsFileTest, FilesWithoutAVersionAreComparedByDateAndMissingOnesAlwaysTaken) {
  struct Case {
    const char* name;
    std::string more;
    std::vector<std::string> log;
    RevisionsResult result;
  };
  // With a VERSION but no DATE there is nothing to compare, so the file is passed over with no log
  // line about it. The server's Last-Modified is asked for when the entry has neither of the two.
  const Case cases[] = {
      {"a later date", "DATE=20200102\nSIZE=1\n",
       {"", "bin/app.so date 20200102 more recent than $PROG/app.so 20200101; selected for downloading."},
       RevisionsResult::kUpdate},
      {"the same date", "DATE=20200101\nSIZE=1\n",
       {"", "bin/app.so date 20200101 NOT more recent than $PROG/app.so 20200101; will not download."},
       RevisionsResult::kNothingToDo},
      {"a version the file cannot be compared with falls back to the date", "VERSION=9.0.0\nDATE=20191231\nSIZE=1\n",
       {"", "bin/app.so date 20191231 NOT more recent than $PROG/app.so 20200101; will not download."},
       RevisionsResult::kNothingToDo},
      {"a version and no date decides nothing", "VERSION=9.0.0\nSIZE=1\n", {""}, RevisionsResult::kNothingToDo},
      {"neither takes the date from Last-Modified", "SIZE=1\n",
       {"", "Got file_date OK",
        "bin/app.so date 20260304 more recent than $PROG/app.so 20200101; selected for downloading."},
       RevisionsResult::kUpdate},
  };
  for (const Case& c : cases) {
    UpdateBench bench;
    bench.InstallDated("app.so", 2020, 1, 1);
    // SYSTEMTIME holds year, month, day of week and day in that order, so this is 4 March 2026, a
    // Wednesday, and the log shows it as 20260304.
    bench.session.everyObject = testing_support::ScriptedAnswer{200, "abc", {}, SYSTEMTIME{2026, 3, 3, 4}};
    EXPECT_EQ(bench.Run("[1]\n" + Entry("bin/app.so", "app.so", c.more), {1, 0, 0}, false), c.result) << c.name;
    EXPECT_EQ(bench.session.log, bench.ExpandedAll(c.log)) << c.name;
  }
  // other.so is installed, app.so is not. An entry for a missing file is selected without a
  // comparison, even with a version as low as 0.0.1.
  UpdateBench missing;
  missing.InstallVersioned("other.so", "1, 0, 0, 0");
  EXPECT_EQ(missing.Run("[1]\n" + Entry("bin/app.so", "app.so", "VERSION=0.0.1\nSIZE=1\n"), {1, 0, 0}, false),
            RevisionsResult::kUpdate);
  EXPECT_EQ(missing.session.log, missing.ExpandedAll({"", "$PROG/app.so new file; selected for downloading."}));
}

// The entry has no SIZE, so the length comes from the server and is logged as "Got file_size 3"
// before the file is selected.
TEST(RevisionsFileTest, TheDownloadPassShowsProgressAndStampsTheFileWithItsDate) {
  UpdateBench bench;
  bench.session.Serve("/updates/bin/app.so", {200, "abc", 3, {}});
  ASSERT_EQ(bench.Run("[7]\n" + Entry("bin/app.so", "app.so", "DATE=20250607\n"), {7, 0, 0}, true),
            RevisionsResult::kUpdate);
  EXPECT_EQ(bench.dialogs.progressTitles, std::vector<std::string>({"Updating Kestrane"}));
  // The progress window must be closed again by the time the reader returns.
  EXPECT_FALSE(bench.dialogs.progressOpen);
  EXPECT_EQ(bench.dialogs.texts, std::vector<std::string>({"Downloading bin/app.so"}));
  EXPECT_EQ(bench.dialogs.range, std::make_pair(0, 32767));
  // A download pass opens the log with a row of dashes where a check pass writes an empty line.
  EXPECT_EQ(bench.session.log,
            bench.ExpandedAll({"-------------------------", "Got file_size 3",
                               "$PROG/app.so new file; selected for downloading."}));
  struct stat status {};
  ASSERT_EQ(::stat(bench.InTemp("app.so").c_str(), &status), 0);
  std::tm local{};
  ::localtime_r(&status.st_mtime, &local);
  // DATE carries no time of day, so the file is stamped with noon, local time. tm_year counts from
  // 1900 and tm_mon from 0, hence the two additions.
  EXPECT_EQ(std::vector<int>({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min}),
            std::vector<int>({2025, 6, 7, 12, 0}));
}

// A RENAME starting with ".\" makes the file direct: it goes straight into the program folder in
// the download pass, takes over the 0750 of the file it replaces and gets no line in the flip
// list.
TEST(RevisionsFileTest, ADirectFileReplacesTheOldOneOnlyOnceChecked) {
  UpdateBench bench;
  bench.InstallDated("app.so", 2020, 1, 1);
  ::chmod(bench.InProgram("app.so").c_str(), 0750);
  bench.session.everyObject = testing_support::ScriptedAnswer{200, "abc", 3, {}};
  ASSERT_EQ(bench.Run("[7]\n" + Entry("bin/app.so", ".\\app.so", "DATE=20250101\n"), {7, 0, 0}, true),
            RevisionsResult::kUpdate);
  EXPECT_EQ(bench.ProgramFile("app.so"), "abc");
  struct stat status {};
  ASSERT_EQ(::stat(bench.InProgram("app.so").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0750u);
  EXPECT_EQ(bench.FlipLines(), std::vector<std::string>());
  // One entry in the folder means that neither a backup nor a partly written download stays beside
  // app.so.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bench.Program()), {}), 1);
}

}  // namespace
