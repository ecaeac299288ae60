// The PDF printer kit's profile for one job, against the kit's record of calls: the options in their
// order and values, leftover profiles deleted first, and the earlier profile active again afterwards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_app.h"
#include "platform/com/task_memory.h"
#include "platform/pdfprinter/pdf_printer_options.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/user_folders.h"

namespace {

using pdfprinter::KitCall;

// Runs CBaseChartView's profile setup and restore directly, with an application and its kit object
// but no document, frame or printing. A test points the kit's recorder at m_calls, calls
// SetUpPdfProfile, stops the recorder and compares the recorded calls; the helpers read the kit's
// actual profiles for comparison. RestorePdfProfile must follow each setup, since it removes the
// job's profile and brings back the earlier one.
class PdfProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_app.CreatePdfPrinterObject();
    ASSERT_NE(*m_app.GetPdfPrinterObject(), nullptr);
  }
  pdfprinter::PdfPrinterOptions& Kit() { return **m_app.GetPdfPrinterObject(); }
  // A profile added under the name, its id.
  std::wstring AddProfile(const wchar_t* name) {
    wchar_t* id = nullptr;
    // EXPECT, because ASSERT can't be used in a function that returns a value; a failure then
    // yields an empty id.
    EXPECT_EQ(Kit().AddProfile(name, 0, &id), S_OK);
    const std::wstring kept = id ? id : L"";
    CoTaskMemFree(id);
    return kept;
  }
  // Gives an empty string when the kit hands back no id, which is how the tests recognise that no
  // profile is active.
  std::wstring ActiveProfile() {
    wchar_t* id = nullptr;
    Kit().GetActiveProfile(&id);
    const std::wstring kept = id ? id : L"";
    CoTaskMemFree(id);
    return kept;
  }
  std::vector<std::wstring> Profiles() {
    std::vector<std::wstring> ids;
    wchar_t* id = nullptr;
    // Each id is copied, freed and reset to null before the next call, so a call that fails or
    // sets nothing ends the loop instead of leaving a freed pointer to be read.
    for (HRESULT hr = Kit().GetFirstProfile(&id); hr == S_OK && id; hr = Kit().GetNextProfile(&id)) {
      ids.push_back(id);
      CoTaskMemFree(id);
      id = nullptr;
    }
    return ids;
  }
  // The calls from the job's profile being added on: the options the job set.
  static std::vector<KitCall> FromAdd(const std::vector<KitCall>& calls) {
    // Cuts at the first AddProfile, dropping the clean-up calls before it; without one the result
    // is empty, which the caller asserts against.
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].call == "AddProfile") return {calls.begin() + static_cast<long>(i), calls.end()};
    return {};
  }

  // Declared before m_app, so it is constructed first and destroyed last.
  testing_support::UserFolders m_home;
  CYarnlogApp m_app;
  std::vector<KitCall> m_calls;
};

// Makes one comparable line of a call, such as "SetOptionLongA 101 1 ''". The text is narrowed
// character by character, which suits only ASCII.
std::string Describe(const KitCall& c) {
  std::string text(c.text.begin(), c.text.end());
  return c.call + " " + std::to_string(c.option) + " " + std::to_string(c.number) + " '" + text + "'";
}

std::vector<std::string> Described(const std::vector<KitCall>& calls) {
  std::vector<std::string> lines;
  for (const KitCall& c : calls) lines.push_back(Describe(c));
  return lines;
}

// The path decides only the middle of the sequence: with one, 5 + 4 + 11 = 20 calls are expected,
// with an empty one 5 + 2 + 11 = 18.
TEST_F(PdfProfileTest, TheJobsOptionsAreSetInTheirOrderWithAPathOrWithout) {
  struct PathCase {
    const wchar_t* path;
    std::vector<std::string> middle;  // between A 14 = 1 and B 41
  } cases[] = {
      {L"/home/user/Charts/Case chart.pdf",
       {"SetOptionLongA 101 1 ''", "SetOptionString 103 0 '/home/user/Charts/'", "SetOptionString 104 0 'Case chart.pdf'",
        "SetOptionLongA 108 3 ''"}},
      {L"", {"SetOptionLongA 101 0 ''", "SetOptionLongA 108 0 ''"}},
  };
  for (const PathCase& c : cases) {
    m_calls.clear();
    Kit().RecordCalls(&m_calls);
    CBaseChartView::SetUpPdfProfile(c.path, true);
    Kit().RecordCalls(nullptr);
    const std::vector<KitCall> job = FromAdd(m_calls);
    ASSERT_FALSE(job.empty());
    // The id is known only at run time, so it is taken from the call after AddProfile. The
    // expected LoadProfile line therefore proves only the call's name and place; the id itself is
    // tested by the final SetActiveProfile and by ActiveProfile() below.
    const std::wstring id = job.size() > 1 ? job[1].text : L"";
    std::vector<std::string> expected = {"AddProfile 0 0 'BW Nova Pdf Print Profile'",
                                         "LoadProfile 0 0 '" + std::string(id.begin(), id.end()) + "'",
                                         "SetOptionLongB 7 0 ''", "SetOptionLongA 260 3 ''", "SetOptionLongA 14 1 ''"};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    const std::vector<std::string> tail = {
        "SetOptionLongB 41 1 ''", "SetOptionLongB 5 0 ''",   "SetOptionLongB 54 1 ''",
        "SetOptionLongA 55 1 ''", "SetOptionLongA 56 75 ''", "SetOptionLongB 63 1 ''",
        "SetOptionLongA 65 9 ''", "SetOptionLongA 40 1 ''",  "RegisterProcessName 0 0 'SPLWOW64.exe'",
        "SaveProfile 0 0 ''",     "SetActiveProfile 0 0 '" + std::string(id.begin(), id.end()) + "'"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Described(job), expected);
    EXPECT_EQ(ActiveProfile(), id);
    // Ends this job, so that the next case does not start with its profile still active.
    CBaseChartView::RestorePdfProfile();
  }
}

// The user's profile is added once and has to survive both rounds: first as the active profile,
// then beside an active leftover.
TEST_F(PdfProfileTest, LeftoverProfilesGoFirstAndTheEarlierProfileComesBackAfterTheJob) {
  const std::wstring mine = AddProfile(L"My Profile");
  for (const bool leftoverActive : {false, true}) {
    SCOPED_TRACE(leftoverActive ? "a leftover active" : "the user's own active");
    // Leftovers bear the same name as the job's own profile. Two of them show that the clean-up
    // does not stop at the first.
    const std::vector<std::wstring> leftovers = {AddProfile(L"BW Nova Pdf Print Profile"),
                                                 AddProfile(L"BW Nova Pdf Print Profile")};
    ASSERT_EQ(Kit().SetActiveProfile(leftoverActive ? leftovers[1].c_str() : mine.c_str()), S_OK);
    // Recording starts only after the leftovers are added; otherwise their AddProfile calls would
    // end the loop below before it saw a deletion.
    m_calls.clear();
    Kit().RecordCalls(&m_calls);
    CBaseChartView::SetUpPdfProfile(L"/tmp/x.pdf", false);
    Kit().RecordCalls(nullptr);
    // Before the job's profile is added: both leftovers deleted, and a deleted active one leaves none.
    std::vector<std::wstring> deleted;
    bool noneActive = false;
    for (const KitCall& call : m_calls) {
      if (call.call == "AddProfile") break;
      if (call.call == "DeleteProfile") deleted.push_back(call.text);
      // An empty id in SetActiveProfile means that no profile is to be active.
      if (call.call == "SetActiveProfile" && call.text.empty()) noneActive = true;
    }
    // Compares order as well as content: the leftovers are to be deleted in the order they were
    // added.
    EXPECT_EQ(deleted, leftovers);
    EXPECT_EQ(noneActive, leftoverActive);
    // Just the user's profile and the job's, in that order, so during[1] is the job's id.
    const std::vector<std::wstring> during = Profiles();
    ASSERT_EQ(during.size(), 2u);
    EXPECT_EQ(during[0], mine);
    EXPECT_EQ(ActiveProfile(), during[1]);

    CBaseChartView::RestorePdfProfile();
    EXPECT_EQ(Profiles(), std::vector<std::wstring>{mine});
    // In the second round the profile active before the job was a deleted leftover, so there is
    // nothing to return to and none is active.
    EXPECT_EQ(ActiveProfile(), leftoverActive ? L"" : mine);
  }
}

}  // namespace
