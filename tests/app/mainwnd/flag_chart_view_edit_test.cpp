// The flag chart view's editing on the sample case's flag chart: the hit test's order, moving and
// resizing the time axis and a flag, Select All with hidden flags, Auto Arrange and deleting pictures as
// single undo steps, and the hint every relayout sends the other views.
#include <gtest/gtest.h>

#include "core/axis/axis_tic.h"
#include "tests/app/mainwnd/flag_chart_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/app/shell/document_fixture.h"

namespace flag_view {
namespace {

// Drives the flag chart view through its selection, tracked-rectangle and command entry points,
// then reads the chart's own objects back. A test selects an object, turns the selection into a
// RectGroup or sends a command, and checks the rectangles, dates or counts that result. The undo
// tests restart the journal after their own preparation, so one Undo that works followed by one
// that fails shows that the command recorded a single step. The hint recorder is registered with
// the document like a further view and has to come off before the base teardown runs.
class FlagChartEditTest : public FlagChartViewTest {
 protected:
  // Calls the time-line fixture's SetUp directly, passing over FlagChartViewTest's, which would
  // first make a flag chart on the new document. OpenSampleFlagChart then makes the only one, on
  // the sample case.
  void SetUp() override {
    TimelineViewTest::SetUp();
    // A skip or a fatal failure inside the called SetUp leaves only that function, so it has to be
    // checked here before the document is used.
    if (IsSkipped() || HasFatalFailure()) return;
    OpenSampleFlagChart();
    // Tests below reach for Flag(1), so two flags are the least they can work with.
    ASSERT_GT(Flags()->BrosLength(), 1);
    m_doc->AddView(&m_hints);
  }
  void TearDown() override {
    // The recorder is a member of this fixture, so the document must let go of it before the
    // fixture is destroyed. The null check covers a setup that ended early.
    if (m_doc) m_doc->RemoveView(&m_hints);
    FlagChartViewTest::TearDown();
  }
  // The group of the only selected object.
  RectGroup OnlyGroup() {
    ARRAY<RectGroup> groups;
    m_flag->GetSelectionGroups(groups);
    // An ASSERT cannot be used in a function that returns a value, so a wrong count is reported
    // and an empty group stands in when there is nothing to return.
    EXPECT_EQ(groups.Length(), 1);
    return groups.Length() > 0 ? groups[0] : RectGroup();
  }
  // Converts at 96 pixels to the inch and drops the fraction: 1.51 inches is 144.96 and becomes
  // 144. Zoom and scroll position are not taken into account.
  static CPoint AtInches(double x, double y) { return CPoint(static_cast<int>(x * 96), static_cast<int>(y * 96)); }
  // Both corners are the same point, so the selection rectangle has no size and acts as a click.
  // The result is the number of objects taken.
  int ClickAt(double x, double y) { return m_flag->SelectInRect(CRect(AtInches(x, y), AtInches(x, y)), FALSE); }
  // A picture added to the chart at the rectangle, and selected.
  CGImage& AddSelectedPicture(const CTRect<double>& place) {
    CGImage picture;
    Flags()->GetImages().Insert(picture);
    // The local picture ends with this function, so the selection and the caller get the array's
    // own element, read back from the last index.
    CGImage& added = Flags()->GetImages()[Flags()->GetImages().Length() - 1];
    // The cast assigns the rectangle part alone and leaves the rest of the picture as it was.
    static_cast<CTRect<double>&>(added) = place;
    added.Show(true);
    m_flag->m_Selection.SelectPicture(&added, false);
    return added;
  }

  doc_test::HintRecorder m_hints;
};

TEST_F(FlagChartEditTest, AClickTakesTheAnnotationOverAFlagOverAPicture) {
  CGFlagChart& chart = *Flags();
  // The topmost flag, so that no other flag lies over it.
  CGFlagEvent& flag = Flag(chart.BrosLength() - 1);
  flag.Show(true);
  const CTRect<double> place = flag;
  CGAnnotation note;
  chart.AddAnnotation(note);
  ARRAY<CChartObject*> annotations;
  chart.GetAnnotations(annotations);
  auto* added = static_cast<CGAnnotation*>(annotations[annotations.Length() - 1]);
  // The annotation covers the flag's left half, the picture the whole flag and more.
  static_cast<CTRect<double>&>(*added) = CTRect<double>(place.left, place.top, place.CenterPoint().x, place.bottom);
  added->Show(true);
  CGImage& picture = AddSelectedPicture(CTRect<double>(place.left, place.top, place.right + 1, place.bottom));
  // The helper left the picture selected; without this the clicks would not start from an empty
  // selection.
  m_flag->m_Selection.Clear();
  const double y = place.CenterPoint().y;

  // For a flag from 2 to 4 inches the annotation spans 2 to 3 and the picture 2 to 5. The clicks
  // at 2.01, 3.99 and 4.5 then meet all three objects, the flag and the picture, and the picture
  // alone.
  EXPECT_EQ(ClickAt(place.left + 0.01, y), 1);
  EXPECT_EQ(m_flag->m_Selection.m_Annotations.Find(added, 0, -1), 0);
  EXPECT_EQ(ClickAt(place.right - 0.01, y), 1);
  EXPECT_EQ(m_flag->m_Selection.m_FlagEvents.Find(&flag, 0, -1), 0);
  EXPECT_EQ(ClickAt(place.right + 0.5, y), 1);
  EXPECT_EQ(m_flag->m_Selection.m_Pictures.Find(&picture, 0, -1), 0);
}

TEST_F(FlagChartEditTest, AMovedAxisMovesAndAResizedOneKeepsItsDatesWithANewTicUnit) {
  CDeviceAxis& axis = Flags()->GetAxis();
  m_flag->m_Selection.SelectAxis(&axis, false);
  RectGroup group = OnlyGroup();
  const CTRect<double> before = axis;
  CTRect<double> shifted = before;
  shifted.OffsetRect(0.5, 1);
  m_flag->ApplyTrackedRect(&group, CSelectionHandler::kMove, before, shifted);
  EXPECT_DOUBLE_EQ(axis.left, before.left + 0.5);
  EXPECT_DOUBLE_EQ(axis.top, before.top + 1);

  tagBIGDATETIME first{}, last{};
  ASSERT_TRUE(axis.GetStartUnit(&first));
  // Tics count from 0, so the last of 11 is number 10.
  ASSERT_TRUE(axis.GetUnits()->TicToUnit(axis.GetNumTics() - 1, &last));
  const uint32_t unitBefore = axis.GetUnitType();
  const CTRect<double> moved = axis;
  // Squeezed to an inch: the dates keep, and the scale needs a coarser unit to label them.
  const CTRect<double> squeezed(moved.left, moved.top, moved.left + 1, moved.bottom);
  // The first group was made from the axis before its move, so a new one is taken for the resize.
  group = OnlyGroup();
  m_flag->ApplyTrackedRect(&group, CSelectionHandler::kResize, moved, squeezed);
  EXPECT_DOUBLE_EQ(axis.Width(), 1);
  ASSERT_NE(axis.GetTrueEndUnit(), nullptr);
  EXPECT_TRUE(*axis.GetTrueEndUnit() == last);
  tagBIGDATETIME start{};
  ASSERT_TRUE(axis.GetStartUnit(&start));
  // The start may fall earlier than the old first date but not later: a coarser scale starting on
  // 1 March still covers a first date of 14 March.
  EXPECT_FALSE(first < start);
  EXPECT_NE(axis.GetUnitType(), unitBefore);
}

TEST_F(FlagChartEditTest, AResizedFlagMovesByItsTopLeftAndTakesTheNewShape) {
  CGFlagEvent& flag = Flag(0);
  m_flag->m_Selection.SelectFlagEvent(&flag, false);
  m_flag->SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  m_flag->ReloadSelectionHandles();
  m_flag->Invalidate();
  Settle();
  mfctest::Screenshot("flag_chart_selected_flag.png");
  RectGroup group = OnlyGroup();
  // A copy, so it keeps the old rectangle while the flag itself changes.
  const CTRect<double> before = flag;
  // The left moves by 0.25 and the right by 1.5, so the flag has to become 1.25 inches wider as
  // well as move.
  const CTRect<double> after(before.left + 0.25, before.top + 0.5, before.right + 1.5, before.bottom + 1);
  m_flag->ApplyTrackedRect(&group, CSelectionHandler::kResize, before, after);
  const CTRect<double> now = flag;
  EXPECT_NEAR(now.left, after.left, 0.01);
  EXPECT_NEAR(now.top, after.top, 0.01);
  EXPECT_NEAR(now.Width(), after.Width(), 0.05);
}

TEST_F(FlagChartEditTest, SelectAllTakesHiddenFlagsToo) {
  Flag(1).Show(false);
  FlagCommand(12814);
  EXPECT_EQ(m_flag->m_Selection.m_FlagEvents.Length(), Flags()->BrosLength());
  EXPECT_GE(m_flag->m_Selection.m_FlagEvents.Find(&Flag(1), 0, -1), 0);
}

TEST_F(FlagChartEditTest, AutoArrangeIsOneUndoStepThatMarksTheDocumentModified) {
  // A flag placed by hand, far from where the layout puts it.
  CGFlagEvent& flag = Flag(0);
  m_flag->m_Selection.SelectFlagEvent(&flag, false);
  RectGroup group = OnlyGroup();
  const CTRect<double> before = flag;
  CTRect<double> far = before;
  far.OffsetRect(3, 2);
  m_flag->ApplyTrackedRect(&group, CSelectionHandler::kMove, before, far);
  flag.SetAutoArrange(false);
  const CTRect<double> handPlaced = flag;
  // Drops the move made above from the journal, so that Undo returns to the hand-placed rectangle
  // and not to the first layout.
  RestartJournal();
  FlagCommand(13291);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_NE(static_cast<CTRect<double>>(Flag(0)), handPlaced);
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(static_cast<CTRect<double>>(Flag(0)), handPlaced);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

TEST_F(FlagChartEditTest, DeletingPicturesIsOneUndoStepAndModifiesOnlyWhenOneGoes) {
  // With nothing selected the command must leave the modified flag as OpenSampleFlagChart cleared
  // it.
  FlagCommand(13261);  // none selected
  EXPECT_FALSE(m_doc->IsModified());
  const int32_t pictures = Flags()->GetImages().Length();
  AddSelectedPicture(CTRect<double>(1, 1, 2, 2));
  // The first picture stays selected, so one command has two to delete.
  AddSelectedPicture(CTRect<double>(3, 1, 4, 2));
  JARRAY<CGImage>& images = Flags()->GetImages();
  // The walker needs the live object behind a journal record; this maps the type of the picture
  // array to the chart's own array.
  m_walker.On(images.getType(), [&images](const cKCXobject&) -> cKCXobject* { return &images; });
  RestartJournal();
  FlagCommand(13261);
  EXPECT_EQ(Flags()->GetImages().Length(), pictures);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_flag->m_Selection.m_Pictures.Length(), 0);
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Flags()->GetImages().Length(), pictures + 2);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

TEST_F(FlagChartEditTest, EveryRelayoutTellsTheOtherViewsWithHint12) {
  struct Case {
    const char* what;
    UINT command;
  };
  for (const Case c : {Case{"a refresh", 0}, Case{"Auto Arrange", 13291}, Case{"Border", 12997}}) {
    SCOPED_TRACE(c.what);
    m_hints.m_hints.clear();
    // Command 0 marks the case that calls the view directly instead of sending a command.
    if (c.command) FlagCommand(c.command);
    else m_flag->OnChartChanged();
    // Has to stop here on an empty list, because the next line reads the first entry.
    ASSERT_EQ(m_hints.m_hints.size(), 1u);
    EXPECT_EQ(m_hints.m_hints[0].hint, 12);
  }
}

}  // namespace
}  // namespace flag_view
