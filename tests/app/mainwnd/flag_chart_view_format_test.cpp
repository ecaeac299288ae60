// The flag chart view's format commands with the Format dialog scripted: the selected flag events, and
// every flag's connectors formatted through the first flag's, each as one undo step.
#include <functional>

#include <gtest/gtest.h>

#include "app/format/preferences_dlg.h"
#include "tests/app/mainwnd/flag_chart_view_fixture.h"

namespace flag_view {
namespace {

// Runs the view's format commands against a scripted dialog and reads the flags back.
// AnswerFlagFormat installs a callback that keeps the caption, edits the dialog's bundle and
// answers OK, so it has to come before the command is sent. The callback uses the fixture's
// members, which is why TearDown removes it before anything else.
constexpr UINT kFormatFlagEvents = 12977, kFormatConnectors = 13189;

class FlagChartFormat : public FlagChartViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OpenSampleFlagChart();
    ASSERT_GT(Flags()->BrosLength(), 1);
    // Opening the case and laying out the chart leave the journal here, so the first Undo in a
    // test meets the format command.
    RestartJournal();
  }
  void TearDown() override {
    SetStandInAnswer(nullptr);
    FlagChartViewTest::TearDown();
  }
  // The dialog's caption kept, its bundle edited, OK answered.
  void AnswerFlagFormat(std::function<void(CPreferencesBundle&)> edit) {
    // The edit is captured by copy because the callback runs after this function has returned.
    SetStandInAnswer([this, edit](UINT, CStandInDialog& dialog) -> INT_PTR {
      // A cast to a reference throws when some other dialog opens, so a wrong dialog cannot pass
      // unnoticed.
      auto& format = dynamic_cast<cPreferencesDlg&>(dialog);
      m_strFlagCaption = format.m_strCaption;
      edit(format.m_Bundle);
      return IDOK;
    });
  }
  COLORREF OuterColour(long index) {
    const COLORREF* color = Flag(index).GetConnector().GetOuterPenColor();
    return color ? *color : 0;
  }
  CString m_strFlagCaption;
};

TEST_F(FlagChartFormat, TheSelectedFlagEventsTakeTheLookAndUndoTakesItBack) {
  m_flag->m_Selection.SelectFlagEvent(&Flag(0), false);
  const CFillStyle* head = Flag(0).Head().m_Node.GetFill();
  // A head without a fill counts as colour 0, here and in the comparison after Undo.
  const COLORREF before = head ? head->m_Color1 : 0;
  AnswerFlagFormat([](CPreferencesBundle& bundle) { bundle.m_FlagHeadFill.m_Color1 = 0x00B1B2; });
  FlagCommand(kFormatFlagEvents);
  EXPECT_EQ(m_strFlagCaption, CString(L"Format Event"));
  ASSERT_NE(Flag(0).Head().m_Node.GetFill(), nullptr);
  EXPECT_EQ(Flag(0).Head().m_Node.GetFill()->m_Color1, 0x00B1B2u);
  EXPECT_TRUE(m_doc->IsModified());
  ASSERT_TRUE(m_walker.Undo());
  // Fetched again, since Undo may have replaced the fill the old pointer referred to.
  head = Flag(0).Head().m_Node.GetFill();
  EXPECT_EQ(head ? head->m_Color1 : 0, before);
}

TEST_F(FlagChartFormat, EveryFlagsConnectorsTakeTheLookOfTheFirstFlagsAsTheyAreFormatted) {
  AnswerFlagFormat([](CPreferencesBundle& bundle) {
    bundle.m_ConnectorOuterColor = 0x00C1C2;
    bundle.SetItemValid(173, true);
  });
  // Nothing is selected, yet each flag on the chart has to take the colour.
  FlagCommand(kFormatConnectors);
  EXPECT_EQ(m_strFlagCaption, CString(L"Format Connectors"));
  for (long i = 0; i < Flags()->BrosLength(); ++i) EXPECT_EQ(OuterColour(i), 0x00C1C2u) << i;
}

}  // namespace
}  // namespace flag_view
