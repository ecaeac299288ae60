// What the revisions file reader refuses: entries without or against their checksum, names leading out
// of the program folder, lines and values beyond the format's limits, and damaged bytes of a valid file.
#include <gtest/gtest.h>

#include "tests/tools/updatelists/update_bench.h"
#include "tools/updatelists/update_messages.h"

namespace {

using updatelists_testing::kShaOfAbc;
using updatelists_testing::kShaOfNewApp;
using updatelists_testing::UpdateBench;

const std::string kNoChangesToKestrane = "No changes have been made to Kestrane.";
// Built from the constant above, which therefore has to be defined first: within a file, such
// objects are initialised in the order of their definitions.
const std::string kDamagedText = "The update information is damaged.\n" + kNoChangesToKestrane;

// The message gives the FILE value as the revisions file has it, "bin/app.so", not the local path.
std::string MismatchText(const std::string& file) {
  return "The downloaded file " + file + " does not match the update information.\n" + kNoChangesToKestrane;
}
// The value is quoted unchanged, with its backslashes and dots. The same text serves RENAME, RUN
// and FILE values, including a FILE whose last part is the name of the flip list.
std::string UnsafeText(const std::string& value) {
  return "The update information names " + value + ", which lies outside the program folder.\n" + kNoChangesToKestrane;
}

// A refusal ends the whole reader. The rows with an accepted RUN line ahead of the bad one still
// expect an empty flip list, so what was already noted must not be left for a swap.
TEST(RevisionsRefusalsTest, RefusedEntriesFailTheReaderWithTheirMessageAndNoFileLine) {
  // The checksum of other bytes than the "abc" the server sends: well formed, so it passes the
  // check of its form and fails once the body has been downloaded.
  const std::string sha = std::string("SHA256=") + kShaOfNewApp + "\n";
  struct Case {
    const char* name;
    std::string revisions;
    std::string message;
    // Empty in all rows but one: the other entries are refused on their text, before the server is
    // asked for anything.
    std::vector<std::string> requests;  // in the download pass
    // The default lets the rows leave the flag off; it is set for the body that does not match,
    // which a check pass cannot notice.
    bool downloadOnly = false;          // the check pass downloads nothing to refuse
  };
  // The over-long values are counted with care: "1.2.34567890" has 12 characters and
  // "1.00000000000000" has 16, so that row fails on its length although its value is just 1. 4096
  // MB are 4294967296 bytes, one more than an unsigned 32-bit number can hold.
  const Case cases[] = {
      {"an entry without SHA256", "[7]\nRUN=before.sh\nFILE=bin/app.so\nRENAME=app.so\nSIZE=1\n", MismatchText("bin/app.so"), {}},
      {"a SHA256 that is no checksum", "[7]\nFILE=bin/app.so\nRENAME=app.so\nSHA256=abc\n", MismatchText("bin/app.so"), {}},
      {"a body that does not match", "[7]\nFILE=bin/app.so\nRENAME=app.so\nSIZE=1\n" + sha,
       MismatchText("bin/app.so"), {"/updates/bin/app.so"}, true},
      {"RENAME=../x", "[7]\nFILE=bin/x\nRENAME=../x\n" + sha, UnsafeText("../x"), {}},
      {"RENAME=.\\..\\x", "[7]\nFILE=bin/x\nRENAME=.\\..\\x\n" + sha, UnsafeText(".\\..\\x"), {}},
      {"RUN=/bin/sh", "[7]\nRUN=/bin/sh\n", UnsafeText("/bin/sh"), {}},
      {"a FILE named as the flip list", "[7]\nFILE=bin/FLIPS.TXT\nRENAME=x.txt\n" + sha, UnsafeText("bin/FLIPS.TXT"), {}},
      {"a 5,000-byte line", "[7]\nRUN=a.sh\n" + std::string(5000, 'x') + "\n", kDamagedText, {}},
      {"a 12-character VERSION", "[7]\nFILE=bin/app.so\nRENAME=app.so\nVERSION=1.2.34567890\n" + sha, kDamagedText, {}},
      {"a 16-character SIZE", "[7]\nFILE=bin/app.so\nRENAME=app.so\nSIZE=1.00000000000000\n" + sha, kDamagedText, {}},
      {"a SIZE of 4096 MB", "[7]\nFILE=bin/app.so\nRENAME=app.so\nSIZE=4096\n" + sha, kDamagedText, {}},
      {"a 64-character DATE", "[7]\nFILE=bin/app.so\nRENAME=app.so\nDATE=" + std::string(64, '1') + "\n" + sha,
       kDamagedText, {}},
  };
  for (const Case& c : cases) {
    for (const bool downloadPass : {false, true}) {
      if (c.downloadOnly && !downloadPass) continue;
      UpdateBench bench;
      bench.session.everyObject = testing_support::ScriptedAnswer{200, "abc", 3, {}};
      EXPECT_EQ(bench.Run(c.revisions, {7, 0, 0}, downloadPass), RevisionsResult::kFailed) << c.name;
      EXPECT_EQ(bench.dialogs.errors, std::vector<std::string>({c.message})) << c.name;
      EXPECT_EQ(bench.FlipLines(), std::vector<std::string>()) << c.name;
      // The check pass must make no request in any of these rows, whatever the row lists for the
      // download pass.
      EXPECT_EQ(bench.session.requests, downloadPass ? c.requests : std::vector<std::string>()) << c.name;
      // A body that failed its checksum must not stay in the temp folder.
      EXPECT_FALSE(std::filesystem::exists(bench.InTemp("app.so"))) << c.name;
    }
  }
}

TEST(RevisionsRefusalsTest, ADirectFileKeepsItsOldVersionWhenTheDownloadDoesNotMatch) {
  UpdateBench bench;
  bench.InstallDated("app.so", 2020, 1, 1);
  // The length of 8 is right for "tampered", so the checksum alone can give the mismatch away.
  bench.session.everyObject = testing_support::ScriptedAnswer{200, "tampered", 8, {}};
  EXPECT_EQ(bench.Run(std::string("[7]\nFILE=bin/app.so\nRENAME=.\\app.so\nDATE=20250101\nSHA256=") + kShaOfAbc + "\n",
                      {7, 0, 0}, true),
            RevisionsResult::kFailed);
  EXPECT_EQ(bench.dialogs.errors, std::vector<std::string>({MismatchText("bin/app.so")}));
  // The old bytes prove that the download was checked before it took the place of app.so;
  // replacing first and checking afterwards would have lost them.
  EXPECT_EQ(bench.ProgramFile("app.so"), "old app");
  // The rejected download must be gone from the program folder as well, leaving app.so alone
  // there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bench.Program()), {}), 1);
}

TEST(RevisionsRefusalsTest, FailedRequestsAndReadsShowTheMessageOfTheirKind) {
  struct Case {
    const char* name;
    testing_support::ScriptedAnswer answer;
    bool cancel;
    std::string message;
  };
  // The dropped connection answers with status 200 and then fails with 12031, so the message has
  // to come from the error number and not from the status. In the last row the answer is a good
  // one, and the cancelled dialog is the sole reason to fail.
  const Case cases[] = {
      {"the server refuses", {404}, false, "Error 404 downloading file /updates/bin/app.so.\n" + kNoChangesToKestrane},
      {"the connection drops", {200, "", {}, {}, 12031}, false,
       "Your Internet connection was dropped (12031).\nThe update process did not complete.\n\n"
       "Please re-connect to the Internet and try again."},
      {"the user cancels", {200, "abc", 3, {}}, true, "The update process was cancelled.\n" + kNoChangesToKestrane},
  };
  for (const Case& c : cases) {
    UpdateBench bench;
    bench.session.everyObject = c.answer;
    // Set before the run, so the reader finds the dialog cancelled from the start.
    bench.dialogs.cancelled = c.cancel;
    EXPECT_EQ(bench.Run(std::string("[7]\nFILE=bin/app.so\nRENAME=app.so\nSIZE=1\nSHA256=") + kShaOfAbc + "\n",
                        {7, 0, 0}, true),
              RevisionsResult::kFailed)
        << c.name;
    EXPECT_EQ(bench.dialogs.errors, std::vector<std::string>({c.message})) << c.name;
    EXPECT_EQ(bench.FlipLines(), std::vector<std::string>()) << c.name;
  }
  // The local file that cannot be written and the one that could not be read name their own paths.
  EXPECT_EQ(ListedFileErrorText({1, 200, "/u/bin/app.so", "/t/app.so", "bin/app.so"}, "Kestrane"),
            "Error opening disk output file /t/app.so\n" + kNoChangesToKestrane);
  // The same values as in the call before except for the first, 2 instead of 1, which makes the
  // message name the server path /u/bin/app.so in place of the local /t/app.so.
  EXPECT_EQ(ListedFileErrorText({2, 200, "/u/bin/app.so", "/t/app.so", "bin/app.so"}, "Kestrane"),
            "Error reading from Internet file /u/bin/app.so\n" + kNoChangesToKestrane);
}

// A valid file damaged byte by byte: each patch fails cleanly or reads as something the reader takes.
TEST(RevisionsRefusalsTest, PatchedBytesOfAValidFileFailCleanly) {
  // The offsets in the cases count bytes of exactly this text, so a change to it moves them all.
  const std::string valid = std::string("[7]\nFILE=bin/app.so\nRENAME=app.so\nVERSION=7.3.0\nSHA256=") + kShaOfAbc + "\n";
  // Offsets: "[7]\n" 0-3, "FILE=bin/app.so\n" 4-19, "RENAME=app.so\n" 20-33 (value at 27),
  // "VERSION=7.3.0\n" 34-47 (its line end at 47), "SHA256=" 48-54 and the checksum from 55.
  struct Case {
    // Counted from 0 in the unpatched text; it also labels a failing case.
    size_t offset;
    std::string bytes;
    RevisionsResult result;
    std::string message;
  };
  // Offset 27 overwrites "app", so "../" leaves "../.so" and "/pp" leaves "/pp.so". Offset 55 puts
  // a letter that is no hex digit into the checksum. At 47 the line end goes, which makes the
  // VERSION value far too long. At 18 the "o" of "bin/app.so" becomes a slash, so the path ends
  // without a file name. The zero byte at 14 is built as a string of length 1, because the literal
  // "\0" would convert to an empty one.
  const Case cases[] = {
      {27, "../", RevisionsResult::kFailed, UnsafeText("../.so")},
      {27, "/pp", RevisionsResult::kFailed, UnsafeText("/pp.so")},
      {55, "g", RevisionsResult::kFailed, MismatchText("bin/app.so")},
      {47, "0", RevisionsResult::kFailed, kDamagedText},  // VERSION runs into the SHA256 line
      {18, "/", RevisionsResult::kFailed, UnsafeText("bin/app.s/")},
      {4, "X", RevisionsResult::kNothingToDo, ""},  // XILE: no entry
      {0, "x", RevisionsResult::kNothingToDo, ""},  // no header
      {14, std::string(1, '\0'), RevisionsResult::kFailed, UnsafeText(std::string("bin/a") + '\0' + "p.so")},
  };
  for (const Case& c : cases) {
    std::string patched = valid;
    // As many bytes are taken out as are put in, so the length stays the same and what follows the
    // patch keeps its offset.
    patched.replace(c.offset, c.bytes.size(), c.bytes);
    UpdateBench bench;
    bench.session.everyObject = testing_support::ScriptedAnswer{200, "abc", 3, {}};
    EXPECT_EQ(bench.Run(patched, {7, 0, 0}, false), c.result) << c.offset;
    // An empty message stands for no dialog at all, not for a dialog with empty text.
    EXPECT_EQ(bench.dialogs.errors, c.message.empty() ? std::vector<std::string>() : std::vector<std::string>({c.message}))
        << c.offset;
    EXPECT_EQ(bench.FlipLines(), std::vector<std::string>()) << c.offset;
  }
}

}  // namespace
