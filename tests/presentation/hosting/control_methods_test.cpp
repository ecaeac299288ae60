// The control's automation methods through its dispatch interface: the step mode and full chart, the
// bookmark list of a tested file and its bounds, and which document an opening shows.
#include "app/shell/yarnlog_doc.h"
#include "tests/presentation/hosting/control_dispatch_fixture.h"

namespace hosting_test {
namespace {

// Calls the control's methods by name and checks what its properties, bookmark list and document
// answer afterwards. TestKCXFile fills the list that GetNumberBookmarks, GetBookmarkName and
// GetChartID read, so it comes before them. A file that fails its test either leaves both the list
// and the current file alone or clears both. OpenDocument needs a current file and a chart id, and
// keeps a shown document until CloseDocument lets it go.
TEST_F(ControlDispatchTest, TheStepModeNoneIsTheFullChartAndAnyOtherTextIsStoredAsItIs) {
  struct Case {
    const wchar_t* set;
    bool fullChart;
    const wchar_t* stepMode;  // the property
    const wchar_t* answered;  // GetStepMode
  };
  // The word None is compared with its case, so lower-case none is stored like other text. For
  // None itself the full chart goes on, the property reads Half Page Step, and GetStepMode still
  // answers None.
  const Case cases[] = {
      {L"None", true, L"Half Page Step", L"None"},
      {L"Right Page Step", false, L"Right Page Step", L"Right Page Step"},
      {L"none", false, L"none", L"none"},
      {L"Sideways", false, L"Sideways", L"Sideways"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(c.set));
    // From a full chart, so that every other text is seen to clear it.
    Call(L"SetStepMode", {Text(L"None")});
    // Cleared after the first call, so that the check below speaks for the second alone, even
    // where None follows None and no value changes.
    m_held.control->SetModifiedFlag(FALSE);
    Call(L"SetStepMode", {Text(c.set)});
    EXPECT_EQ(Get(L"FullChart").Bool(), c.fullChart);
    EXPECT_EQ(Get(L"StepMode").Text(), c.stepMode);
    EXPECT_EQ(Call(L"GetStepMode").Text(), c.answered);
    EXPECT_TRUE(m_held.control->IsModified());
  }
  Call(L"SetFocusEffect", {Text(L"Sparkle")});
  EXPECT_EQ(Call(L"GetFocusEffect").Text(), L"Sparkle");
}

TEST_F(ControlDispatchTest, TheBookmarkListAnswersInsideItsBoundsAndNothingOutside) {
  const std::wstring sample = CopyOfSample("case.kcxp");
  ASSERT_TRUE(Call(L"TestKCXFile", {Text(sample)}).Bool());
  const int32_t count = Call(L"GetNumberBookmarks").Long();
  ASSERT_GT(count, 0);
  for (int32_t n = 0; n < count; ++n) {
    EXPECT_FALSE(Call(L"GetBookmarkName", {Long(n)}).Text().empty()) << n;
    EXPECT_NE(Call(L"GetChartID", {Long(n)}).Long(), -1) << n;
  }
  struct Case {
    int32_t index;
  };
  // Indices run from 0 to count - 1: with 5 bookmarks these are -1, 5 and 6, one below the range
  // and two past its end.
  for (const Case& c : {Case{-1}, Case{count}, Case{count + 1}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Call(L"GetBookmarkName", {Long(c.index)}).Text(), L"");
    EXPECT_EQ(Call(L"GetChartID", {Long(c.index)}).Long(), -1);
    EXPECT_FALSE(Call(L"IsBookmarkInPlayList", {Long(c.index)}).Bool());
  }
  // Each chart of the list is found again in its file.
  const int32_t first = Call(L"GetChartID", {Long(0)}).Long();
  EXPECT_TRUE(Call(L"TestChart", {Text(sample), Long(first)}).Bool());
  EXPECT_EQ(Call(L"GetNumberBookmarks").Long(), count);
}

TEST_F(ControlDispatchTest, AFileThatIsNotShownLeavesOrClearsTheListAsItsKindSays) {
  const std::wstring sample = CopyOfSample("case.kcxp");
  struct Case {
    const char* name;
    const char* method;
    std::string file;
    bool keepsList;
  };
  // The last case names the sample itself: a chart id it lacks is enough to empty the list and
  // drop the current file.
  const Case cases[] = {
      {"the older single-file format, any case", "TestKCXFile", "old.KCX", true},
      {"a missing file", "TestKCXFile", "missing.kcxp", false},
      {"a damaged file", "TestKCXFile", "damaged.kcxp", false},
      {"a chart the file lacks", "TestChart", "case.kcxp", false},
  };
  // The file is empty, so its name is all that tells it from a damaged one.
  m_files.Put("old.KCX", "");
  m_files.Put("damaged.kcxp", "B7D0BD924A584248A775ACA712FC4084 and then nothing a document holds");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled anew for each case, since a case that clears the list would leave the next with
    // nothing to lose.
    ASSERT_TRUE(Call(L"TestKCXFile", {Text(sample)}).Bool());
    const int32_t count = Call(L"GetNumberBookmarks").Long();
    Call(L"SetCurrentKCXFile", {Text(sample)});
    const std::wstring path = m_files.Wide(c.file);
    const bool answered = std::string(c.method) == "TestChart"
                              ? Call(L"TestChart", {Text(path), Long(987654)}).Bool()
                              : Call(L"TestKCXFile", {Text(path)}).Bool();
    EXPECT_FALSE(answered);
    EXPECT_EQ(Call(L"GetNumberBookmarks").Long(), c.keepsList ? count : 0);
    EXPECT_EQ(m_held.control->GetCurrentKCXFile() == CString(sample), c.keepsList);
  }
}

TEST_F(ControlDispatchTest, TheShownDocumentStaysUntilItIsClosed) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  HostSite site(HostWindow(), CRect(0, 0, 400, 300));
  m_held.control->SetClientSite(&site);
  ASSERT_EQ(m_held.control->InPlaceActivate(), S_OK);
  const std::wstring first = CopyOfSample("first.kcxp"), second = CopyOfSample("second.kcxp");
  ASSERT_TRUE(Call(L"TestKCXFile", {Text(first)}).Bool());
  // Both files are copies of one sample, so this id names a chart in the second file too.
  const int32_t chart = Call(L"GetChartID", {Long(0)}).Long();
  Call(L"SetDrawBookmark");
  Call(L"SetCurrentKCXFile", {Text(first)});
  // Without a chart nothing opens.
  Call(L"OpenDocument");
  EXPECT_EQ(m_held.control->GetCurrentDocument(), nullptr);
  Call(L"SetCurrentChartId", {Long(chart)});
  Call(L"OpenDocument");
  CYarnlogDoc* shown = m_held.control->GetCurrentDocument();
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::wstring(shown->GetPathName()), first);
  Call(L"SetCurrentKCXFile", {Text(second)});
  Call(L"OpenDocument");
  EXPECT_EQ(m_held.control->GetCurrentDocument(), shown);
  EXPECT_EQ(std::wstring(shown->GetPathName()), first);
  Call(L"CloseDocument");
  EXPECT_EQ(m_held.control->GetCurrentDocument(), nullptr);
  // The path of the second file and the chart id outlast the close, so neither is set again here.
  Call(L"OpenDocument");
  ASSERT_TRUE(m_held.control->GetCurrentDocument());
  EXPECT_EQ(std::wstring(m_held.control->GetCurrentDocument()->GetPathName()), second);
  mfctest::Pump(50);
  // Closing lets go of the site, a local that is destroyed before the fixture's control.
  m_held.control->Close();
}

}  // namespace
}  // namespace hosting_test
