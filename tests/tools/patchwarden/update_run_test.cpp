// The update run against the tests' own HTTP server: the revisions file and its signature, the dialogs'
// answers, the files downloaded and checked, the flip list and the swapper's start.
#include "tools/patchwarden/update_mgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tests/tools/patchwarden/patchwarden_bench.h"

namespace {

using patchwarden_testing::PatchwardenBench;

// Each test builds a fresh PatchwardenBench, sets the server's answers and any change to
// bench.job, calls Run() once, and then reads back what the bench collected: questions, messages,
// requested paths, temporary files and program starts. The order matters, since a run can only
// meet answers that were put in place before it. The code from Run() tells how the run ended, and
// the number of requests shows how far it got. The constants hold the published revisions and the
// exact texts the tests compare.
constexpr const char* kShaOfNewApp = "3e251d279782d6b3aff8badc87bbb7c56ab11550d8441c03ae951d1c9d759274";
// SIZE counts units of 1048576 bytes: SIZE=1 becomes 1048576 in the flip list and "1.05 MB" in the
// confirmation (1048576 / 1000000, rounded). The served body has only 7 bytes and the run still
// succeeds, so SIZE is not held against the download; the checksum is.
const std::string kRevisions = std::string("[7.2]\nFILE=bin/app.so\nRENAME=app.so\nVERSION=7.3.0\nSIZE=1\nSHA256=") +
                               kShaOfNewApp + "\nRUN=setup.sh\n";
const std::string kNoUpdates =
    "Check for Updates: You have the newest version of Kestrane.\nThere are no updates available at this time.";
const std::string kConnect =
    "You need to be connected to the Internet to complete the update process.\n\nPlease connect to the Internet and "
    "click OK.";
// A recorded question begins with the dialog's short name ("check", "update" or "confirm"), and "
// | " parts its two texts.
const std::string kFirstQuestion =
    "check: Your current version of Kestrane is 7.2.1 | To see if a new update is available, make sure you are "
    "connected to the Internet, then click the button below.";

TEST(UpdateRunTest, AGoodRunDownloadsTheSelectedFilesListsThemAndStartsTheSwapper) {
  PatchwardenBench bench;
  bench.Publish(kRevisions);
  bench.server.Put("/autoupdate/bin/app.so", {200, "new app", "", false});
  ASSERT_EQ(bench.Run(), kUpdateStarted);
  EXPECT_EQ(bench.ui.questions,
            std::vector<std::string>({kFirstQuestion,
                                      "update: An update for Kestrane is available. Version: 7.3.0 | Click Update Now "
                                      "button to begin the update.",
                                      "confirm: The size of the download is 1.05 MB"}));
  EXPECT_EQ(bench.ui.messages, std::vector<std::string>());
  // The signature is requested before the listed file, so a failed verification can still stop the
  // run before that download.
  EXPECT_EQ(bench.server.Paths(), std::vector<std::string>({"/autoupdate/snoisrevPro.txt", "/autoupdate/snoisrevPro.txt.sig",
                                                            "/autoupdate/bin/app.so"}));
  EXPECT_EQ(bench.TempFile("app.so"), "new app");
  // The RUN line comes first although the revisions name it after the file. In the file line the
  // tabs part the fields, and an empty field leaves two tabs in a row, so an editor that merges
  // tabs would break this comparison.
  EXPECT_EQ(bench.TempFile("FLIPS.TXT"), "RUN\tsetup.sh\n" + bench.Temp() + "/app.so\t" + bench.Program() +
                                             "/app.so\t459520\t\t1048576\tSHA256=" + kShaOfNewApp + "\n");
  char waitFor[16];
  std::snprintf(waitFor, sizeof waitFor, "/H%08X", static_cast<unsigned>(::getpid()));
  // With m_processId left as the bench has it, the swapper is told to wait for this test process
  // itself.
  EXPECT_EQ(bench.started.Started(), std::vector<std::vector<std::string>>(
                                         {{bench.Program() + "/KCXProupdater", bench.Temp() + "/FLIPS.TXT", waitFor}}));
  // Every request carries the agent, the accepted type, the no-cache headers and any encoding.
  for (const std::vector<std::string>& headers : bench.server.Headers()) {
    // Whole header lines are compared, so letter case and blanks count. The signature's request is
    // checked as well as the other two.
    for (const char* expected : {"User-Agent: Kestrane Download", "Accept: Application/octet-stream",
                                 "Cache-Control: no-cache", "Pragma: no-cache", "Accept-Encoding: *"}) {
      EXPECT_NE(std::find(headers.begin(), headers.end(), expected), headers.end()) << expected;
    }
  }
  const std::string log = bench.TempFile("download.log");
  // Each line is searched for on its own, so neither the order nor repeated lines are checked. The
  // revisions path is logged without a leading slash, the listed file's path with one.
  for (const std::string& line :
       {std::string("Opening HTTP connection\n"), std::string("Succeeded Opening HTTP connection\n"),
        std::string("Opening file autoupdate/snoisrevPro.txt\n"), std::string("OpenRequest succeeded\n"),
        std::string("SendRequest succeeded\n"), std::string("QueryInfoStatusCode returns request completed (200)\n"),
        std::string("open_file succeeded\n"), std::string("-------------------------\n"),
        std::string("Opening file /autoupdate/bin/app.so\n"), std::string("7 bytes read\n"),
        "Launching " + bench.Program() + "/KCXProupdater \"" + bench.Temp() + "/FLIPS.TXT\" " + waitFor + "\n",
        std::string("Done\n")}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

TEST(UpdateRunTest, TheSwapperWaitsForTheProcessTheCallerNames) {
  PatchwardenBench bench;
  bench.Publish(kRevisions);
  bench.server.Put("/autoupdate/bin/app.so", {200, "new app", "", false});
  bench.job.m_processId = 0x1A2B;
  ASSERT_EQ(bench.Run(), kUpdateStarted);
  // Asserted rather than expected, because the next line indexes the list.
  ASSERT_EQ(bench.started.Started().size(), 1u);
  EXPECT_EQ(bench.started.Started()[0].back(), "/H00001A2B");
}

TEST(UpdateRunTest, RunsEndWithTheirCodeAndAskNothingMoreOfTheServer) {
  struct Case {
    const char* name;
    // Used up in order, by the questions and by the connect message alike. Once the list is empty
    // the dialogs count as accepted, which is how the checksum row reaches its third request
    // without any answers.
    std::vector<int> answers;
    bool publish;                 // the revisions file and a good signature
    bool wrongSignature;
    bool dropRevisions;           // the connection drops on the revisions file
    std::string fileBody;         // served for bin/app.so
    int code;
    std::vector<std::string> messages;
    // 0 means the server was not contacted before the first OK, 1 is the revisions file, 2 adds
    // the signature and 3 adds bin/app.so. A dropped connection still counts as a request.
    size_t requests;
  };
  const std::string mismatch =
      "The downloaded file bin/app.so does not match the update information.\nNo changes have been made to Kestrane.";
  const std::string unverified = "The update information could not be verified.\nNo changes have been made to Kestrane.";
  const Case cases[] = {
      {"a 404 for the revisions file", {}, false, false, false, "", kUpdateNoRevisions, {kNoUpdates}, 1},
      {"a dropped connection, then Cancel", {IDOK, IDCANCEL}, false, false, true, "", kUpdateCancelled, {kConnect}, 1},
      {"Cancel at the first dialog", {IDCANCEL}, true, false, false, "new app", kUpdateCancelled, {}, 0},
      {"Cancel at the update dialog", {IDOK, IDCANCEL}, true, false, false, "new app", kUpdateCancelled, {}, 2},
      {"Cancel at the download confirmation", {IDOK, IDOK, IDCANCEL}, true, false, false, "new app", kUpdateCancelled, {}, 2},
      {"a file that does not match its SHA256", {}, true, false, false, "tampered", kUpdateNothingDone, {mismatch}, 3},
      {"a wrong signature", {}, true, true, false, "new app", kUpdateNothingDone, {unverified}, 2},
  };
  for (const Case& c : cases) {
    PatchwardenBench bench;
    bench.ui.answers.assign(c.answers.begin(), c.answers.end());
    // The wrong signature is made with the right key over other bytes, so that row fails on the
    // signed content and not on an unknown key.
    if (c.publish) bench.Publish(kRevisions, c.wrongSignature ? bench.key.Sign("other bytes") : bench.key.Sign(kRevisions));
    if (c.dropRevisions) bench.server.Put("/autoupdate/snoisrevPro.txt", {200, "", "", true});
    // Offered in each row, even where the run must stop earlier; a run that went too far would
    // show in the request count.
    bench.server.Put("/autoupdate/bin/app.so", {200, c.fileBody, "", false});
    EXPECT_EQ(bench.Run(), c.code) << c.name;
    EXPECT_EQ(bench.ui.messages, c.messages) << c.name;
    EXPECT_EQ(bench.server.Paths().size(), c.requests) << c.name;
    EXPECT_EQ(bench.started.Started().size(), 0u) << c.name;
  }
}

TEST(UpdateRunTest, NothingNewerShowsTheNoUpdatesMessage) {
  PatchwardenBench bench;
  // A section with only a RUN entry offers no newer version, so the user sees the same text as
  // after a 404, but the code differs: kUpdateNothingDone here, kUpdateNoRevisions there.
  bench.Publish("[6]\nRUN=setup.sh\n");
  EXPECT_EQ(bench.Run(), kUpdateNothingDone);
  EXPECT_EQ(bench.ui.messages, std::vector<std::string>({kNoUpdates}));
}

TEST(UpdateRunTest, AMissingKeyOrSignatureVerifiesNothing) {
  // The first round publishes no signature; the second serves a good one but points the job at a
  // key file that does not exist.
  for (const bool keyMissing : {false, true}) {
    PatchwardenBench bench;
    bench.server.Put("/autoupdate/snoisrevPro.txt", {200, kRevisions, "", false});
    if (keyMissing) {
      bench.server.Put("/autoupdate/snoisrevPro.txt.sig", {200, bench.key.Sign(kRevisions), "", false});
      bench.job.m_publicKeyPath = bench.Temp() + "/no-such-key.pub";
    }
    EXPECT_EQ(bench.Run(), kUpdateNothingDone) << keyMissing;
    EXPECT_EQ(bench.ui.messages.size(), 1u) << keyMissing;
    // The signature is requested even when the key file is missing, so both rounds make two
    // requests.
    EXPECT_EQ(bench.server.Paths().size(), 2u) << keyMissing;
  }
}

TEST(UpdateRunTest, ASwapperNameThatIsNoBareNameIsNotStarted) {
  PatchwardenBench bench;
  bench.Publish(kRevisions);
  bench.server.Put("/autoupdate/bin/app.so", {200, "new app", "", false});
  bench.job.m_flipper = "../bin/sh";
  EXPECT_EQ(bench.Run(), kUpdateSwapperNotStarted);
  // The name is joined to the program folder as given, and the message shows that joined path. The
  // refusal comes at the very end, when the update has already been downloaded.
  EXPECT_EQ(bench.ui.messages, std::vector<std::string>({"Error 2 launching " + bench.Program() + "/../bin/sh"}));
  EXPECT_EQ(bench.started.Started().size(), 0u);
}

}  // namespace

namespace {

TEST(UpdateRunTest, AnAnswerInAnEncodingThatCannotBeDecodedIsNeverStored) {
  PatchwardenBench bench;
  bench.Publish(kRevisions);
  // The body would match its SHA256 if it were stored as it came, so the header alone makes this
  // run fail.
  bench.server.Put("/autoupdate/bin/app.so", {200, "new app", "Content-Encoding: x-unheard-of\r\n", false});
  EXPECT_EQ(bench.Run(), kUpdateNothingDone);
  ASSERT_EQ(bench.ui.messages.size(), 1u);
  EXPECT_NE(bench.ui.messages[0].find("(12175)"), std::string::npos) << bench.ui.messages[0];
  EXPECT_FALSE(std::filesystem::exists(bench.Temp() + "/app.so"));
}

}  // namespace

namespace {

TEST(UpdateRunTest, ARedirectedRevisionsFileIsFollowed) {
  PatchwardenBench bench;
  bench.Publish(kRevisions);
  // Replaces the answer that Publish stored for this path. The signature stays beside the old path
  // only, so a run that looked for it under /moved would not verify.
  bench.server.Put("/autoupdate/snoisrevPro.txt", {302, "", "Location: /moved/revs.txt\r\n", false});
  bench.server.Put("/moved/revs.txt", {200, kRevisions, "", false});
  bench.server.Put("/autoupdate/bin/app.so", {200, "new app", "", false});
  EXPECT_EQ(bench.Run(), kUpdateStarted);
  // The redirected request is recorded separately: index 0 is the original path, index 1 the new
  // one.
  EXPECT_EQ(bench.server.Paths()[1], "/moved/revs.txt");
}

}  // namespace
