// The time-line view's commands on the sample case: caption positions with their menu marks, Select
// All, border and grid lines, deleting annotations, Re-Arrange, linked files and the zoom threshold.
#include <gtest/gtest.h>

#include "app/dialogs/event_merl_dlg.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace timeline_view {
namespace {

// The caption position commands, in the order in which PositionMarks reports them.
constexpr UINT kAutomatic = 13357, kInside = 13358, kLeft = 13359, kRight = 13360;

class TimelineCommands : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    OpenSample();
    // Opening the sample must not leave steps in the journal, since the tests count how many undos
    // succeed.
    RestartJournal();
  }
  void TearDown() override {
    // A test's answer may capture its local variables by reference. Clearing it here also covers a
    // test that a failed ASSERT ended early.
    SetStandInAnswer(nullptr);
    TimelineViewTest::TearDown();
  }
  // The check marks of the four caption items, automatic, inside, left, right; 'x' for a disabled one.
  std::string PositionMarks() {
    std::string marks;
    for (UINT id : {kAutomatic, kInside, kLeft, kRight}) {
      const ItemState item = Update(id);
      // Disabled wins over checked, so a mark on a disabled item does not show. Inside alone
      // checked gives "0100".
      marks += !item.enabled ? 'x' : item.checked == 1 ? '1' : '0';
    }
    return marks;
  }
};

TEST_F(TimelineCommands, CaptionPositionsAreMarkedWhenAllSelectedEventsShareThemAndSetInOneStep) {
  EXPECT_EQ(PositionMarks(), "xxxx") << "nothing selected";
  // The positions are set directly on the events and differ, so undo has to restore each event's
  // own value and not one shared value.
  Event(0).SetTextPos(ETP_LEFT);
  Event(1).SetTextPos(ETP_RIGHT);
  m_view->m_Selection.SelectBarEvent(&Event(0), false);
  m_view->m_Selection.SelectBarEvent(&Event(1), false);
  EXPECT_EQ(PositionMarks(), "0000") << "mixed positions";
  Command(kInside);
  EXPECT_EQ(Event(0).GetTextPos(), ETP_INSIDE);
  EXPECT_EQ(Event(1).GetTextPos(), ETP_INSIDE);
  EXPECT_EQ(PositionMarks(), "0100");
  EXPECT_TRUE(m_doc->IsModified());
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Event(0).GetTextPos(), ETP_LEFT);
  EXPECT_EQ(Event(1).GetTextPos(), ETP_RIGHT);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

TEST_F(TimelineCommands, ARelayoutKeepsOnlyWhatTheChartStillShows) {
  CGVuvaZova& chart = *Chart();
  chart.GetImages().Insert(CGImage());
  chart.AddAnnotation(CGAnnotation());
  ARRAY<CChartObject*> annotations;
  chart.GetAnnotations(annotations);
  // The annotation just added is taken to be the last in the list. The list holds base pointers,
  // hence the cast.
  auto* note = static_cast<CGAnnotation*>(annotations[annotations.Length() - 1]);
  CSelectionCollection& selection = m_view->m_Selection;
  selection.SelectBarEvent(&Event(0), false);
  selection.SelectBarEvent(&Event(1), false);
  // The title is selected as an annotation too, so two annotations are selected and one must
  // remain once the note is hidden.
  selection.SelectAnnotation(&chart.GetTitle(), false);
  selection.SelectAnnotation(note, false);
  selection.SelectLegend(&chart.GetLegend(), false);
  selection.SelectAxis(&chart.GetAxis(), false);
  selection.SelectPicture(&chart.GetImages()[0], false);
  // Kept as a pointer, so that the event need not be looked up by index after the chart has
  // changed. Find below just searches for this pointer.
  CGEVENT* uncharted = &Event(1);
  chart.SetUseable(uncharted->GetEvent(), 0);
  note->Show(false);
  // An undone insertion takes the picture away under the selection.
  chart.GetImages().Remove(0);
  // The selection holds pointers into the chart, so whatever the chart no longer shows must leave
  // it before the handles are built again.
  m_view->OnChartChanged();
  EXPECT_EQ(selection.m_BarEvents.Length(), 1);
  EXPECT_EQ(selection.m_BarEvents.Find(uncharted, 0, -1), -1) << "the event no longer charted leaves";
  EXPECT_EQ(selection.m_Annotations.Length(), 1) << "the hidden annotation leaves";
  EXPECT_EQ(selection.m_Pictures.Length(), 0);
  EXPECT_EQ(selection.m_Legends.Length(), 1);
  EXPECT_EQ(selection.m_Axes.Length(), 1);
  // One handle group for each selected object: an event, the title, the legend and the axis make
  // 4.
  EXPECT_EQ(m_view->m_SelectionHandler.GetGroupCount(), selection.GetCount());
}

TEST_F(TimelineCommands, SelectAllTakesTheVisibleBarEventsOnly) {
  Event(1).Show(false);
  long visible = 0;
  for (long i = 0; i < Chart()->BrosLength(); ++i) visible += Event(i).IsVisible() ? 1 : 0;
  // Selected first to show that Select All replaces the selection. If the legend stayed, the count
  // would be one too high.
  m_view->m_Selection.SelectLegend(&Chart()->GetLegend(), false);
  Command(12814);
  EXPECT_EQ(m_view->m_Selection.GetCount(), visible);
  EXPECT_EQ(m_view->m_Selection.m_BarEvents.Find(&Event(1), 0, -1), -1);
  EXPECT_EQ(m_view->m_SelectionHandler.GetGroupCount(), visible);
}

TEST_F(TimelineCommands, BorderAndGridlinesToggleWithAnUnsetFlagCountingAsOff) {
  // The flags are pointers to bool with three states: null for unset, else true or false. The
  // member pointers let both commands share one check.
  struct Case {
    UINT command;
    const bool* (CReportEngine::*get)() const;
    void (CReportEngine::*show)(const bool*);
  };
  for (const Case c : {Case{12997, &CReportEngine::GetBorder, &CReportEngine::ShowBorder},
                       Case{12831, &CReportEngine::GetGridlines, &CReportEngine::ShowGridlines}}) {
    SCOPED_TRACE(c.command);
    (Chart()->*c.show)(nullptr);
    // Cleared after the flag is reset, so the modified mark below comes from the command.
    m_doc->SetModifiedFlag(FALSE);
    EXPECT_EQ(Update(c.command).checked, 0);
    Command(c.command);
    // Toggling an unset flag must leave a real value. The fatal check keeps the next line from
    // reading through null.
    ASSERT_NE((Chart()->*c.get)(), nullptr);
    EXPECT_TRUE(*(Chart()->*c.get)());
    EXPECT_EQ(Update(c.command).checked, 1);
    EXPECT_TRUE(m_doc->IsModified());
    Command(c.command);
    EXPECT_FALSE(*(Chart()->*c.get)());
    EXPECT_EQ(Update(c.command).checked, 0);
  }
  // The grid lines were the last case and were toggled twice, so they end switched off.
  EXPECT_FALSE(Chart()->IsGridLinesVisible());
}

TEST_F(TimelineCommands, DeletingAnAnnotationMarksTheDocumentModified) {
  CGAnnotation note;
  Chart()->AddAnnotation(note);
  ARRAY<CChartObject*> annotations;
  Chart()->GetAnnotations(annotations);
  // Counted with the new annotation included, so count - 1 is both its index and the number left
  // after the deletion.
  const int32_t count = annotations.Length();
  Command(13260);
  EXPECT_FALSE(m_doc->IsModified()) << "nothing selected, nothing deleted";

  m_view->m_Selection.SelectAnnotation(static_cast<CGAnnotation*>(annotations[count - 1]), false);
  // The selection was changed directly, which does not go through the view, so the handles are
  // rebuilt by hand. Without this the final count of zero groups would prove little.
  m_view->ReloadSelectionHandles();
  Command(13260);
  // Emptied so that the second count comes from the new reading alone; the old list also held the
  // deleted annotation's pointer.
  annotations.Clear();
  Chart()->GetAnnotations(annotations);
  EXPECT_EQ(annotations.Length(), count - 1);
  EXPECT_EQ(m_view->m_Selection.GetCount(), 0);
  EXPECT_EQ(m_view->m_SelectionHandler.GetGroupCount(), 0);
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(TimelineCommands, ReArrangeGivesEveryEventItsAutomaticPlaceAgainAsOneStep) {
  // Sets the reference places by running the command once, before anything is moved by hand.
  Command(12876);
  const std::vector<CTRect<double>> automatic = EventPlaces();
  // The first event placed by hand an inch to the right and down.
  Event(0).Offset(1, 1);
  // Marks the event as placed by hand. Together with the chart's custom layout this is what the
  // command discards.
  Event(0).SetAutoArrange(false);
  Chart()->SetCustomLayout(true);
  const std::vector<CTRect<double>> byHand = EventPlaces();
  // Drops the step of the first re-arrangement, so one Undo leads back to the hand placement and a
  // second finds nothing.
  RestartJournal();
  m_doc->SetModifiedFlag(FALSE);
  Command(12876);
  EXPECT_EQ(EventPlaces(), automatic);
  EXPECT_TRUE(m_doc->IsModified()) << "the hand placement is gone";
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(EventPlaces(), byHand);
  EXPECT_FALSE(m_walker.Undo());

  // A chart without a layout of its own or hand-placed events has nothing to lose.
  m_doc->SetModifiedFlag(FALSE);
  // Both signs of a hand-made layout are removed, the chart's flag and each event's, because the
  // undo above brought the hand placement back.
  Chart()->SetCustomLayout(false);
  for (long i = 0; i < Chart()->BrosLength(); ++i) Event(i).SetAutoArrange(true);
  m_view->OnReArrange();
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(TimelineCommands, LinkedFilesAreOfferedForEachSelectedEvent) {
  EXPECT_FALSE(Update(13185).enabled);
  m_view->m_Selection.SelectBarEvent(&Event(0), false);
  m_view->m_Selection.SelectBarEvent(&Event(2), false);
  EXPECT_TRUE(Update(13185).enabled);
  std::vector<const cEVENT*> asked;
  // Stands in for the user: it runs once for each dialog the command opens and notes the event
  // that dialog was opened on.
  SetStandInAnswer([&](UINT, CStandInDialog& dialog) -> INT_PTR {
    auto& files = static_cast<CEventMERLdlg&>(dialog);
    asked.push_back(files.m_pEvent);
    // The event is already noted, so the size is 1 in the first dialog and 2 in the second. Only
    // the second reports a change, and that must be enough to mark the document.
    files.m_bChanged = asked.size() == 2;
    return IDOK;
  });
  Command(13185);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(m_doc->IsModified()) << "the second dialog changed its event's files";
}

TEST_F(TimelineCommands, HideIsOfferedOnlyWithASelectedEvent) {
  constexpr UINT kHideEvent = 12820;
  EXPECT_FALSE(Update(kHideEvent).enabled) << "nothing selected";
  // The title counts as a selected annotation, so a selection that is not empty is still not
  // enough to offer the command.
  m_view->m_Selection.SelectAnnotation(&Chart()->GetTitle(), false);
  EXPECT_FALSE(Update(kHideEvent).enabled) << "the title alone";
  m_view->m_Selection.SelectBarEvent(&Event(1), false);
  EXPECT_TRUE(Update(kHideEvent).enabled);
}

TEST_F(TimelineCommands, AZoomThatMovesTheChartByUnderTwoPercentOfTheWindowIsRefused) {
  CRect client;
  // Dividing by 96 turns pixels into inches. A client area 800 pixels wide gives a chart of 3 *
  // 800 / 96 = 25 inches, or 2400 pixels at zoom 1.
  m_view->GetClientRect(&client);
  // A chart whose size in pixels is three times the window's both ways: each percent of zoom moves it
  // by three percent of the window.
  Chart()->SetChartRect(CTRect<double>(0, 0, 3.0 * client.Width() / 96, 3.0 * client.Height() / 96));
  ASSERT_EQ(m_view->GetZoom(), 1.0);
  // SetZoom returns the zoom held before the call, so its result is 1.0 both for this refused
  // value and for the accepted 1.007 below. GetZoom tells the two apart.
  EXPECT_EQ(m_view->SetZoom(1.006), 1.0);
  EXPECT_EQ(m_view->GetZoom(), 1.0) << "1.8 % of the window";
  EXPECT_EQ(m_view->SetZoom(1.007), 1.0);
  EXPECT_EQ(m_view->GetZoom(), 1.007) << "2.1 % of the window";
  // Zero is refused although it is far more than a two percent change, and the last accepted zoom
  // stays.
  EXPECT_EQ(m_view->SetZoom(0), 1.007);
  EXPECT_EQ(m_view->GetZoom(), 1.007);
}

}  // namespace
}  // namespace timeline_view
