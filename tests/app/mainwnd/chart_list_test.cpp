// The chart list: its tiles' numbers, the thumbnail cache, shortened names, dragging a tile and
// renaming a chart in place, each a step of the undo journal.
#include "app/mainwnd/chart_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwnd/chart_tile_layout.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/frame_wnd.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"

namespace {

// The list as the pane makes it, remembering the slide moves it journals.
class CRecordingChartList : public CChartList {
 public:
  // The defaulted comparison lets a test compare the whole list of moves, order included, with one
  // EXPECT_EQ.
  struct Move {
    int operation, from, to;
    bool operator==(const Move&) const = default;
  };
  // Notes the move and then passes it on to the base class, so the journal still gets its record
  // and undo works as it does without the recording.
  bool JournalSlideMove(int operation, int from, int to) override {
    m_moves.push_back({operation, from, to});
    return CChartList::JournalSlideMove(operation, from, to);
  }
  std::vector<Move> m_moves;
};

// Hands a chart stack record the walker reads to the stack's own reader, as the main window's replay does.
class CStackRecordReader : public cKCXobject {
 public:
  // Keeps a reference to the fixture's pointer, not its value: the pointer is still null when this
  // reader is built, and SetUp fills it in later.
  explicit CStackRecordReader(CChartStack*& stack) : m_stack(stack) {}
  // The walker hands its record to this object, so transfer must pass it to the stack before the
  // stack's own jread runs. The created value is not used afterwards.
  bool jread(JOURNAL_OPERATIONS& op) override {
    m_stack->transfer(*this);
    long created = -1;
    return m_stack->jread(op, created);
  }

 private:
  CChartStack*& m_stack;
};

// A picture to paint tiles on, white to begin with.
class TileCanvas {
 public:
  TileCanvas(int width, int height) {
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
    m_old = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
  }
  // Puts the first bitmap back before the members are destroyed. m_bitmap goes before m_dc, and
  // GDI does not delete a bitmap that is still selected into a device context.
  ~TileCanvas() { m_dc.SelectObject(m_old); }
  CDC& dc() { return m_dc; }
  COLORREF Pixel(int x, int y) { return GetPixel(m_dc.m_hDC, x, y); }

 private:
  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_old = nullptr;
};

// Gives a test a chart stack with the working copy at index 0, an open journal in a scratch folder
// and a list in a visible frame. The walker sends list records straight to the list and stack
// records through m_stackReader. Added charts follow the working copy, so tile i belongs to stack
// index i + 1.
class ChartListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_EQ(StartUp(nullptr), 1);
    // Set only once StartUp has succeeded, because TearDown also runs after a skipped or failed
    // SetUp and must not call ShutDown then.
    m_started = true;
    m_events = std::make_unique<EVENT_ARRAY>();
    // The working copy of the current chart.
    ASSERT_NE(Stack().Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
    // The frame is not deleted anywhere in the fixture: a frame window frees itself when its
    // window is destroyed.
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 400, 600);
    ASSERT_TRUE(m_list.Create(0x5000C404, CRect(0, 0, 200, 560), m_frame, 100));
    m_list.SetTileSize(1.3, 1.1);
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(30);
    m_walker.On(KcxTypes::KCX_CChartList, [this](const cKCXobject&) -> cKCXobject* { return &m_list; });
    // m_stackReader looks through this pointer, so it must be set before the first Undo or Redo.
    m_stack = &Stack();
    m_walker.On(KcxTypes::KCX_CChartStack, [this](const cKCXobject&) -> cKCXobject* { return &m_stackReader; });
  }
  // The order matters: the list lets go of the stack before m_events, through which the stack is
  // reached, is freed, and ShutDown comes last. The checks cover a SetUp that stopped halfway.
  void TearDown() override {
    m_list.SetChartStack(nullptr);
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
    m_events.reset();
    if (cKCXobject::isOpen()) cKCXobject::jclose();
    if (m_started) ShutDown();
  }
  CChartStack& Stack() { return *m_events->m_ChartStack; }
  // Charts named "Chart 1" ... with a slide each; those of the listed numbers are in the presentation.
  void AddCharts(int count, std::vector<int> inPresentation) {
    // Counting from 1 makes the number in a chart's name equal its stack index, with its slide at
    // one less.
    for (int i = 1; i <= count; ++i) {
      CChartView* view = Stack().Add(KcxTypes::KCX_TIMELINE, -1);
      // A failed assertion here leaves AddCharts but not the calling test, which runs on with
      // fewer charts.
      ASSERT_NE(view, nullptr);
      view->SetName(CString(L"Chart ") + CString(std::to_wstring(i).c_str()));
      CChartSlide* slide = Stack().InsertSlide(view, -1);
      ASSERT_NE(slide, nullptr);
      slide->m_bInPresentation = std::find(inPresentation.begin(), inPresentation.end(), i) != inPresentation.end();
    }
    // The list gets the stack after the charts are in it, so its tiles are made from the finished
    // set.
    m_list.SetChartStack(&Stack());
    // The list view places its items when it is next idle.
    mfctest::Pump(30);
  }
  // Reads the numbers in tile order; 0 stands for a slide outside the presentation.
  std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (int i = 0; i < m_list.GetItemCount(); ++i) numbers.push_back(m_list.GetItemNumber(i));
    return numbers;
  }
  // Reads the order from the stack, while TileNames reads it from the list, so comparing the two
  // shows whether they agree.
  std::vector<CString> SlideNames() {
    std::vector<CString> names;
    for (int i = 0; i < Stack().GetSlideCount(false); ++i) names.emplace_back(Stack().GetSlide(i)->GetChartView()->GetName());
    return names;
  }
  std::vector<CString> TileNames() {
    std::vector<CString> names;
    for (int i = 0; i < m_list.GetItemCount(); ++i) names.emplace_back(m_list.GetItemView(i)->GetName());
    return names;
  }
  CPoint TileCentre(int item) { return m_list.GetItemTileRect(item).CenterPoint(); }
  // Plays a drag without a real mouse: the list gets the begin notification, a move with the left
  // button down and then the release. Both mouse messages carry the centre of the target tile in
  // client coordinates.
  void Drag(int from, int to) {
    NMLISTVIEW begin{};
    begin.iItem = from;
    mfc_detail::SendNotify(m_list, begin.hdr, LVN_BEGINDRAG);
    const CPoint target = TileCentre(to);
    m_list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
    m_list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
  }

  testing_support::ScratchFolder m_folder;
  journal_test::JournalWalker m_walker;
  bool m_started = false;
  std::unique_ptr<EVENT_ARRAY> m_events;
  CChartStack* m_stack = nullptr;
  CStackRecordReader m_stackReader{m_stack};
  CFrameWnd* m_frame = nullptr;
  CRecordingChartList m_list;
};

TEST_F(ChartListTest, TilesNumberTheSlidesInThePresentationAndSkipNone) {
  AddCharts(3, {1, 3});
  ASSERT_EQ(m_list.GetItemCount(), 3);
  // Only the slides in the presentation are counted: the first is 1, the second shows 0 without
  // using up a number, and the third is 2.
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 0, 2}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m_list.GetItemStackIndex(i), i + 1);
    EXPECT_EQ(m_list.GetItemSlide(i), Stack().GetSlide(i));
  }
  // Item indexes out of range are answered with null or 0, here one past the last tile and one
  // before the first.
  EXPECT_EQ(m_list.GetItemView(3), nullptr);
  EXPECT_EQ(m_list.GetItemNumber(-1), 0);

  // Out of the presentation, no tile has a number.
  for (int i = 0; i < 3; ++i) Stack().GetSlide(i)->m_bInPresentation = false;
  // The flags were changed directly on the slides, so the list has to be asked to count again.
  m_list.RenumberItems();
  EXPECT_EQ(Numbers(), (std::vector<int>{0, 0, 0}));
  m_list.SetChartStack(nullptr);
  EXPECT_EQ(m_list.GetItemCount(), 0);
}

TEST_F(ChartListTest, MovingAndRemovingItemsKeepRecordsAndNumbersInStep) {
  AddCharts(4, {1, 2, 3, 4});
  // Four tiles have indexes 0 to 3, so 4 and -1 are refused. The names checked further down also
  // show that the refused calls moved nothing.
  EXPECT_FALSE(m_list.MoveItem(0, 4));
  EXPECT_FALSE(m_list.MoveItem(-1, 0));
  EXPECT_FALSE(m_list.RemoveItem(4));
  // The last tile goes to the front and the others shift down by one. Numbers follow the position,
  // so Chart 4 becomes number 1.
  EXPECT_TRUE(m_list.MoveItem(3, 0));
  EXPECT_EQ(TileNames(), (std::vector<CString>{L"Chart 4", L"Chart 1", L"Chart 2", L"Chart 3"}));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(m_list.RemoveItem(1));
  EXPECT_EQ(TileNames(), (std::vector<CString>{L"Chart 4", L"Chart 2", L"Chart 3"}));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
  // An item keeps the stack index of its chart when it moves: Chart 3, at stack index 3, is now
  // the third tile. Chart 1 lost its tile, so its index finds none.
  EXPECT_EQ(m_list.FindItemOfStackIndex(3), 2);
  EXPECT_EQ(m_list.FindItemOfStackIndex(1), -1);
}

TEST_F(ChartListTest, TheCacheHoldsThirtyThreeThumbnailsAndFreesTheOldestFirst) {
  // One chart more than the cache holds, so painting the last tile forces one thumbnail out.
  AddCharts(34, {});
  TileCanvas canvas(200, 200);
  const CRect tile(0, 0, 120, 100), client(0, 0, 200, 200);
  // Nothing selected: every tile shows its own chart from the cache.
  for (int i = 0; i < 33; ++i) ASSERT_TRUE(m_list.DrawItemContent(&canvas.dc(), client, tile, i));
  EXPECT_EQ(m_list.GetThumbnails().Count(), 33u);
  EXPECT_EQ(m_list.GetThumbnails().Renders(), 33);
  // Painted again, a tile renders nothing.
  m_list.DrawItemContent(&canvas.dc(), client, tile, 5);
  EXPECT_EQ(m_list.GetThumbnails().Renders(), 33);

  m_list.DrawItemContent(&canvas.dc(), client, tile, 33);
  EXPECT_EQ(m_list.GetThumbnails().Count(), 33u);
  // Tile 0 was rendered first and is the one to go; tile 1, the next oldest, stays.
  EXPECT_FALSE(m_list.GetThumbnails().Holds(m_list.GetItemView(0)));
  EXPECT_TRUE(m_list.GetThumbnails().Holds(m_list.GetItemView(1)));
  EXPECT_TRUE(m_list.GetThumbnails().Holds(m_list.GetItemView(33)));

  // A dropped thumbnail is rendered again at the next paint.
  m_list.DropThumbnail(m_list.GetItemStackIndex(5));
  EXPECT_FALSE(m_list.GetThumbnails().Holds(m_list.GetItemView(5)));
  m_list.DrawItemContent(&canvas.dc(), client, tile, 5);
  EXPECT_TRUE(m_list.GetThumbnails().Holds(m_list.GetItemView(5)));
  // The count is 33 first renders, one for the last tile and one for the dropped tile 5. Dropping
  // had made room, so that last render pushed nothing out.
  EXPECT_EQ(m_list.GetThumbnails().Renders(), 35);
  // The working copy and indexes past the stack are no thumbnails to drop.
  m_list.DropThumbnail(0);
  // With the working copy the stack holds 35 charts, indexes 0 to 34, so its length is the first
  // index past the end.
  m_list.DropThumbnail(Stack().Length());
  EXPECT_EQ(m_list.GetThumbnails().Count(), 33u);
  m_list.ClearThumbnails();
  EXPECT_EQ(m_list.GetThumbnails().Count(), 0u);
}

TEST_F(ChartListTest, TheSelectedTileRendersTheWorkingCopyOnlyAfterAChange) {
  AddCharts(2, {1, 2});
  // The selected tile shows the working copy at stack index 0 in place of its own chart.
  m_list.SelectItem(1);
  TileCanvas canvas(200, 200);
  const CRect tile(0, 0, 120, 100), client(0, 0, 200, 200);
  // The first paint renders the working copy at the tile's size (the list's own paints were at another).
  const int before = m_list.GetThumbnails().Renders();
  m_list.DrawItemContent(&canvas.dc(), client, tile, 1);
  const int first = m_list.GetThumbnails().Renders();
  EXPECT_EQ(first, before + 1);
  // Idle repaints of the selected tile (the pane's timer) render nothing.
  for (int i = 0; i < 3; ++i) m_list.DrawItemContent(&canvas.dc(), client, tile, 1);
  EXPECT_EQ(m_list.GetThumbnails().Renders(), first);

  // A journaled edit renders it once more.
  Stack().jstartTransaction();
  // The change to the slide lies between the BEFORE and AFTER records, so the journal holds both
  // states and the later Undo has something to go back to.
  Stack().GetSlide(1)->SetDirty(true);
  Stack().jwrite(JOURNAL_BEFORE);
  Stack().GetSlide(1)->m_bFitHeight = true;
  Stack().jwrite(JOURNAL_AFTER);
  // Painting twice tells one render per change from one render per paint.
  for (int i = 0; i < 2; ++i) m_list.DrawItemContent(&canvas.dc(), client, tile, 1);
  EXPECT_EQ(m_list.GetThumbnails().Renders(), first + 1);
  // So does an undo of it.
  ASSERT_TRUE(m_walker.Undo());
  m_list.DrawItemContent(&canvas.dc(), client, tile, 1);
  EXPECT_EQ(m_list.GetThumbnails().Renders(), first + 2);
}

TEST_F(ChartListTest, ALongNameEndsInDotsAndStaysInsideItsTile) {
  AddCharts(1, {1});
  Stack()[1].SetName(L"A chart name far longer than any tile of the chart list could show");
  TileCanvas canvas(300, 140);
  // The client area reaches 170 pixels past the tile's right edge, so a name that ran over would
  // have white canvas to show up on.
  const CRect tile(10, 10, 130, 120), client(0, 0, 300, 140);
  m_list.DrawItemContent(&canvas.dc(), client, tile, 0);
  // The font must be selected before the digits are measured, because the layout places the name
  // from their extent and must match what was painted.
  SelectChartListFont(canvas.dc());
  const ChartTileLayout layout = LayOutChartTile(tile, ChartListDigitsExtent(&canvas.dc()));
  bool inked = false;
  for (int y = layout.name.top; y < layout.name.bottom; ++y) {
    for (int x = layout.name.left; x < tile.right; ++x) inked |= canvas.Pixel(x, y) != RGB(255, 255, 255);
    // Nothing of the name lies right of the tile.
    for (int x = tile.right + 1; x < 300; ++x) ASSERT_EQ(canvas.Pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
  }
  // Without this the check for white pixels would also pass if no name had been painted.
  EXPECT_TRUE(inked);

  // The tip shows the whole name, as far as the tip's 260 characters go.
  EXPECT_EQ(m_list.GetItemTip(0), CString(Stack()[1].GetName()));
  const CString longest(std::wstring(300, L'x').c_str());
  Stack()[1].SetName(longest);
  // The name of 300 characters is cut to its first 260. The list has one tile, so the tip of item
  // 1 is empty.
  EXPECT_EQ(m_list.GetItemTip(0), longest.Left(260));
  EXPECT_TRUE(m_list.GetItemTip(1).IsEmpty());
}

TEST_F(ChartListTest, DraggingTheThirdTileOntoTheFirstIsOneUndoStep) {
  AddCharts(3, {1, 2});
  Drag(2, 0);
  EXPECT_EQ(SlideNames(), (std::vector<CString>{L"Chart 3", L"Chart 1", L"Chart 2"}));
  EXPECT_EQ(TileNames(), SlideNames());
  // Chart 3 is outside the presentation and shows 0 even at the front; the other two keep 1 and 2.
  EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m_list.GetLastSelectedItem(), 0);
  EXPECT_FALSE(m_list.IsDragging());
  // One drag journals two moves: operation 1 with the tile still at 2, then operation 2 with its
  // way from 2 to 0.
  EXPECT_EQ(m_list.m_moves, (std::vector<CRecordingChartList::Move>{{1, 2, 2}, {2, 2, 0}}));

  ASSERT_TRUE(m_walker.Undo());
  // A single Undo replays both records of the drag, which is what makes it one step.
  EXPECT_EQ(m_walker.applied(), 2);
  EXPECT_EQ(SlideNames(), (std::vector<CString>{L"Chart 1", L"Chart 2", L"Chart 3"}));
  // The undone order is checked in the stack first; the tiles are then built again from the stack
  // before they are compared with it.
  m_list.RebuildList();
  EXPECT_EQ(TileNames(), SlideNames());
  ASSERT_TRUE(m_walker.Redo());
  EXPECT_EQ(SlideNames(), (std::vector<CString>{L"Chart 3", L"Chart 1", L"Chart 2"}));
}

TEST_F(ChartListTest, ATileDroppedOnItselfStaysButStillRecordsTheMove) {
  AddCharts(3, {1, 2, 3});
  Drag(1, 1);
  EXPECT_EQ(SlideNames(), (std::vector<CString>{L"Chart 1", L"Chart 2", L"Chart 3"}));
  // Both records are written although start and target are the same item.
  EXPECT_EQ(m_list.m_moves, (std::vector<CRecordingChartList::Move>{{1, 1, 1}, {2, 1, 1}}));
}

TEST_F(ChartListTest, ARenameReachesTheViewAndTheWorkingCopyAsOneUndoStep) {
  AddCharts(2, {1, 2});
  // Gives the working copy the selected chart's name, so the rename has two places to reach.
  Stack()[0].SetName(L"Chart 2");
  m_list.SelectItem(1);
  ASSERT_TRUE(m_list.BeginRename(1));
  ASSERT_NE(m_list.GetEditCtrl(), nullptr);
  EXPECT_EQ(m_list.GetEditCtrl()->GetWindowTextString(), CString(L"Chart 2"));
  m_list.GetEditCtrl()->SetWindowText(L"Timeline");
  // Sends the edit's loss of focus straight to the list, which ends the rename and takes over the
  // text without depending on the real focus.
  m_list.SendMessage(WM_COMMAND, MAKEWPARAM(CChartList::kEditId, EN_KILLFOCUS), 0);
  EXPECT_FALSE(m_list.IsRenaming());
  EXPECT_EQ(CString(Stack()[2].GetName()), CString(L"Timeline"));
  EXPECT_EQ(CString(Stack()[0].GetName()), CString(L"Timeline"));
  mfctest::Pump(20);

  // One Undo is enough to bring back the name of the chart at stack index 2, the one behind tile
  // 1.
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(CString(Stack()[2].GetName()), CString(L"Chart 2"));
}

TEST_F(ChartListTest, AnEmptyNameOrEscapeKeepsTheOldName) {
  AddCharts(2, {1, 2});
  struct Case {
    const wchar_t* text;
    bool escape;
  } cases[] = {{L"", false}, {L"Other", true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(m_list.BeginRename(0));
    m_list.GetEditCtrl()->SetWindowText(c.text);
    if (c.escape) {
      m_list.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_ESCAPE);
      // After Escape the edit may already be gone or may still be there marked as cancelled; both
      // are accepted.
      EXPECT_TRUE(m_list.GetEditCtrl() == nullptr || m_list.GetEditCtrl()->IsCancelled());
    }
    // Ends a rename that is still open. For the empty text this is the step that tries to take it
    // over; after Escape it must not bring in "Other". The next round can then begin on the same
    // tile.
    if (m_list.IsRenaming()) m_list.SendMessage(WM_COMMAND, MAKEWPARAM(CChartList::kEditId, EN_KILLFOCUS), 0);
    EXPECT_FALSE(m_list.IsRenaming());
    EXPECT_EQ(CString(Stack()[1].GetName()), CString(L"Chart 1")) << c.text;
    mfctest::Pump(20);
  }
  // Two tiles have indexes 0 and 1, so there is no item 2 to rename.
  EXPECT_FALSE(m_list.BeginRename(2));
}

}  // namespace
