// The time-line view's format commands with the Format dialog scripted: what the dialog is shown, what
// a confirmed change writes back, that a change is one undo step, and that nothing else is touched;
// and a text box inserted through the dialog.
#include <functional>

#include <gtest/gtest.h>

#include "app/format/preferences_dlg.h"
#include "core/axis/device_axis.h"
#include "core/engine/annotation.h"
#include "core/engine/legend.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/support/log_font.h"

namespace timeline_view {
namespace {

constexpr UINT kFormatTitle = 12826, kFormatFooter = 12951, kFormatTimeScale = 12942, kFormatAnnotations = 13187,
               kFormatBackground = 13188, kFormatLegend = 13190, kFormatEvents = 12977, kInsertTextBox = 1212;

// Reads the chart's annotation list records the view writes for a new text box.
class AnnotationListReader : public cKCXobject {
 public:
  explicit AnnotationListReader(std::function<CReportEngine*()> chart) : m_Chart(std::move(chart)) {}
  // The reader holds no annotations of its own: the chart reads the record into its list, and the
  // chart's result is passed on to the walker.
  bool jread(JOURNAL_OPERATIONS& op) override {
    CReportEngine* chart = m_Chart();
    chart->transfer(*this);
    return chart->annotation_jread(op, false);
  }

 private:
  std::function<CReportEngine*()> m_Chart;
};

class TimelineFormat : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    OpenSample();
    RestartJournal();
    // The base fixture registers the view, the chart and the event array only. Undoing an inserted
    // text box also needs an object for annotation list records, and this supplies it.
    m_walker.On(KcxTypes::KCX_AnnotationList, [this](const cKCXobject&) -> cKCXobject* { return &m_annotations; });
  }
  void TearDown() override {
    // The installed callback captures this fixture, so it is removed before the fixture's parts go
    // away.
    SetStandInAnswer(nullptr);
    TimelineViewTest::TearDown();
  }

  // The dialog is answered by the edit: it sees the dialog's bundle and answers OK, or cancels when it
  // answers false. The caption and the kind it was shown are kept.
  void AnswerWith(std::function<bool(CPreferencesBundle&)> edit) {
    // The edit is captured by value, because the callback runs later, when a command opens the
    // dialog, and by then AnswerWith has returned.
    SetStandInAnswer([this, edit](UINT id, CStandInDialog& dialog) -> INT_PTR {
      EXPECT_EQ(id, cPreferencesDlg::kTemplateId);
      // Casting to a reference throws if some other dialog appears, so a wrong dialog cannot pass
      // unnoticed.
      auto& format = dynamic_cast<cPreferencesDlg&>(dialog);
      ++m_nShown;
      m_strCaption = format.m_strCaption;
      m_nKind = format.m_Bundle.m_nKind;
      // Copied before the edit runs, so m_shown holds what the view offered and not what the test
      // answered.
      m_shown = format.m_Bundle;
      return edit(format.m_Bundle) ? IDOK : IDCANCEL;
    });
  }
  CGAnnotation& AddTextBox(const wchar_t* face) {
    CGAnnotation box;
    const LOGFONTW font = testing_support::LogFont({.face = face, .height = 12});
    box.GetText().SetFont(&font);
    box.GetText().SetText(face);
    const long index = Chart()->AddAnnotation(box);
    ARRAY<CChartObject*> annotations;
    Chart()->GetAnnotations(annotations);
    // The reference is to the chart's own annotation, looked up by the index AddAnnotation
    // returned. The local box is gone once this returns, so a test must select and inspect the
    // chart's one.
    return *dynamic_cast<CGAnnotation*>(annotations[static_cast<int32_t>(index)]);
  }
  int AnnotationCount() {
    ARRAY<CChartObject*> annotations;
    Chart()->GetAnnotations(annotations);
    return annotations.Length();
  }
  static size_t JournalSize() { return journal_test::JournalContents().size(); }

  // The chart is fetched through a function at each read, because this member is built before
  // SetUp has made the document.
  AnnotationListReader m_annotations{[this] { return Chart(); }};
  int m_nShown = 0;
  CString m_strCaption;
  uint32_t m_nKind = 0;
  CPreferencesBundle m_shown;
};

// A box without a colour of its own reads as 0, the same as black, so the colours the tests set
// are all nonzero.
COLORREF TextColor(const CGAnnotation& box) { return box.GetText().GetColor() ? *box.GetText().GetColor() : 0; }

TEST_F(TimelineFormat, AnnotationsWithDifferentFontsKeepTheirOwnWhenOnlyTheColourChanges) {
  CGAnnotation& arial = AddTextBox(L"Arial");
  CGAnnotation& courier = AddTextBox(L"Courier New");
  m_view->m_Selection.SelectAnnotation(&arial, false);
  // Passing false keeps what is already selected, so both boxes are now selected and the dialog
  // has to describe the two together.
  m_view->m_Selection.SelectAnnotation(&courier, false);
  ASSERT_TRUE(Update(kFormatAnnotations).enabled);
  AnswerWith([](CPreferencesBundle& bundle) {
    bundle.m_Annotation.m_TextColor = 0x0000C0;
    bundle.SetItemValid(28, true);  // the annotation's text colour
    return true;
  });
  Command(kFormatAnnotations);
  EXPECT_EQ(m_strCaption, CString(L"Format Annotation"));
  EXPECT_EQ(m_nKind, BUNDLE_ANNOTATION);
  // An item is valid only where the selected boxes agree. The edit leaves the face invalid, so
  // confirming must not write one face over both boxes; the face checks below would catch it.
  EXPECT_FALSE(m_shown.IsItemValid(29)) << "the faces differ";
  EXPECT_TRUE(m_shown.IsItemValid(32)) << "the heights agree";
  EXPECT_EQ(TextColor(arial), 0x0000C0u);
  EXPECT_EQ(TextColor(courier), 0x0000C0u);
  EXPECT_EQ(GetFaceName(*arial.GetText().GetFont()), L"Arial");
  EXPECT_EQ(GetFaceName(*courier.GetText().GetFont()), L"Courier New");
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(TimelineFormat, OkWithoutAChangeOrCancelAppliesNothing) {
  const CString title = Chart()->GetTitle().GetText().GetText();
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const size_t journal = JournalSize();
    AnswerWith([ok](CPreferencesBundle&) { return ok; });
    Command(kFormatTitle);
    // Both rounds share one fixture and the count is not reset: 1 after the OK round, 2 after the
    // Cancel round.
    EXPECT_EQ(m_nShown, ok ? 1 : 2);
    EXPECT_EQ(JournalSize(), journal) << "no journal record";
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(Chart()->GetTitle().GetText().GetText(), title);
    EXPECT_FALSE(m_walker.Undo());
  }
}

TEST_F(TimelineFormat, TheTitleAloneIsFormattedAsTheTitleAndWithTheFooterAsAnnotations) {
  // Cancelling is enough here, since the test reads only what the dialog was shown and the chart
  // stays as it was for the next command.
  AnswerWith([](CPreferencesBundle&) { return false; });
  Command(kFormatTitle);
  EXPECT_EQ(m_strCaption, CString(L"Format Title"));
  EXPECT_EQ(m_nKind, BUNDLE_TITLE);
  EXPECT_TRUE(m_shown.m_bPageSwitches[38]) << "the title's pages";
  Command(kFormatFooter);
  EXPECT_EQ(m_strCaption, CString(L"Format Footer"));
  EXPECT_EQ(m_nKind, BUNDLE_FOOTER);
  m_view->m_Selection.SelectAnnotation(&Chart()->GetTitle(), false);
  m_view->m_Selection.SelectAnnotation(&Chart()->GetFooter(), false);
  Command(kFormatAnnotations);
  EXPECT_EQ(m_strCaption, CString(L"Format Annotation"));
  EXPECT_EQ(m_nKind, BUNDLE_ANNOTATION);
}

TEST_F(TimelineFormat, TheTimeScaleChangesBothAxesAlikeAndLeavesTheSecondInItsPlace) {
  const CTRect<double> secondPlace = Chart()->GetSecondAxis();
  const CTRect<double> firstPlace = Chart()->GetAxis();
  // If the two axes shared one place, the later check could not tell whether formatting had copied
  // the first axis's place onto the second.
  ASSERT_NE(secondPlace, firstPlace);
  AnswerWith([](CPreferencesBundle& bundle) {
    bundle.m_MajorTicColor = 0x00A0B0;
    bundle.SetItemValid(112, true);
    return true;
  });
  Command(kFormatTimeScale);
  EXPECT_EQ(m_strCaption, CString(L"Format Time Scale"));
  for (const CDeviceAxis* axis : {&Chart()->GetAxis(), &Chart()->GetSecondAxis()}) {
    ASSERT_NE(axis->GetMajorTic().GetFGColor(), nullptr);
    EXPECT_EQ(*axis->GetMajorTic().GetFGColor(), 0x00A0B0u);
  }
  EXPECT_EQ(static_cast<const CTRect<double>&>(Chart()->GetSecondAxis()), secondPlace);
  ASSERT_TRUE(m_walker.Undo());
  for (const CDeviceAxis* axis : {&Chart()->GetAxis(), &Chart()->GetSecondAxis()}) {
    const COLORREF* color = axis->GetMajorTic().GetFGColor();
    // The axis may have had no colour of its own before the change, so a null colour counts as
    // restored too.
    EXPECT_TRUE(!color || *color != 0x00A0B0u) << "both axes back in one step";
  }
}

TEST_F(TimelineFormat, EachFormatCommandIsOneUndoStep) {
  // Each case selects its object, edits one colour in the bundle and reads that colour back from
  // the chart. The title, footer and legend edits also mark their item valid; the two fill edits
  // change the fill alone.
  const struct {
    const char* name;
    UINT command;
    std::function<void()> select;
    std::function<void(CPreferencesBundle&)> edit;
    std::function<COLORREF()> look;
  } cases[] = {
      {"title", kFormatTitle, [] {},
       [](CPreferencesBundle& b) {
         b.m_Title.m_TextColor = 0x0000A1;
         b.SetItemValid(54, true);
       },
       [this] { return TextColor(Chart()->GetTitle()); }},
      {"footer", kFormatFooter, [] {},
       [](CPreferencesBundle& b) {
         b.m_Footer.m_TextColor = 0x0000A2;
         b.SetItemValid(80, true);
       },
       [this] { return TextColor(Chart()->GetFooter()); }},
      {"background", kFormatBackground, [] {},
       [](CPreferencesBundle& b) {
         // The kind is set along with the colour, so the result is a solid fill whatever the
         // background had before. The look function reads only the first colour, and gives 0 when
         // there is no fill.
         b.m_BackgroundFill.m_nKind = CFillStyle::FILL_SOLID;
         b.m_BackgroundFill.m_Color1 = 0x0000A3;
       },
       [this] {
         const CFillStyle* fill = Chart()->GetBackground().GetFill();
         return fill ? fill->m_Color1 : 0;
       }},
      {"legend", kFormatLegend, [] {},
       [](CPreferencesBundle& b) {
         b.m_LegendOutlineColor = 0x0000A4;
         b.SetItemValid(191, true);
       },
       [this] {
         const COLORREF* color = Chart()->GetLegend().GetFrame().GetFgColor();
         return color ? *color : 0;
       }},
      {"events", kFormatEvents, [this] { m_view->m_Selection.SelectBarEvent(&Event(0), false); },
       [](CPreferencesBundle& b) { b.m_EventFill.m_Color1 = 0x0000A5; },
       [this] {
         const CFillStyle* fill = Event(0).GetNode().GetFill();
         return fill ? fill->m_Color1 : 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.select();
    const COLORREF before = c.look();
    // Capturing the case by reference is enough: the table lives to the end of the test, and the
    // dialog is answered while Command is still running.
    AnswerWith([&c](CPreferencesBundle& bundle) {
      c.edit(bundle);
      return true;
    });
    Command(c.command);
    // Without this check a command that did nothing would also pass the comparison after the undo.
    EXPECT_NE(c.look(), before);
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_TRUE(m_walker.Undo());
    EXPECT_EQ(c.look(), before);
    EXPECT_FALSE(m_walker.Undo()) << "one step";
    // The cases share one chart and view. A selection, modified flag or journal record left over
    // from one case would otherwise count in the next.
    m_view->m_Selection.Clear();
    m_doc->SetModifiedFlag(FALSE);
    RestartJournal();
  }
}

TEST_F(TimelineFormat, ATextBoxInsertedThroughTheDialogIsOneUndoStepAndCancelLeavesNothing) {
  // Taken before the first command, these baselines serve the cancelled insertion; the count also
  // serves the confirmed one and its undo.
  const int count = AnnotationCount();
  const size_t journal = JournalSize();
  AnswerWith([](CPreferencesBundle&) { return false; });
  Command(kInsertTextBox);
  EXPECT_EQ(m_nShown, 1);
  // The text the dialog opens with is only an offer: after Cancel no annotation with it is left in
  // the chart.
  EXPECT_EQ(m_shown.m_Annotation.m_Text, CString(L"Type your text here..."));
  EXPECT_EQ(AnnotationCount(), count);
  EXPECT_EQ(JournalSize(), journal);
  EXPECT_FALSE(m_doc->IsModified());

  AnswerWith([](CPreferencesBundle& bundle) {
    bundle.m_Annotation.m_Text = L"A note";
    return true;
  });
  Command(kInsertTextBox);
  // An assertion rather than an expectation, as the undo below means nothing if no box was added.
  ASSERT_EQ(AnnotationCount(), count + 1);
  EXPECT_TRUE(m_doc->IsModified());
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(AnnotationCount(), count);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

}  // namespace
}  // namespace timeline_view
