// The chart view base's mouse selection under a display of the suite's own: a small view over the time
// line of a new document with two pictures, selecting, dragging, resizing, rubber bands, scrolling near
// the edges and the notifications its frame hears.
#include <gtest/gtest.h>

#include <wx/window.h>

#include <memory>
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/resources/program_resources.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "core/devices/convert_pix.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_chart_object.h"
#include "tests/support/user_folders.h"

namespace {

// What the view's parent heard, copied while the record lived.
struct Heard {
  UINT code;
  CBaseChartView* view;
  // The count is taken when the notification arrives, because the selection behind the record's
  // pointer changes again with the next click.
  int selected;
  int objects;
  CPoint cursor;
};

class ListeningFrame : public CFrameWnd {
 public:
  // Reads every notification as a ChartViewNotify without looking at its code, so only chart views
  // may be children that notify this frame. It answers 1 and returns TRUE without calling the base
  // class.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* record = reinterpret_cast<const ChartViewNotify*>(lParam);
    m_heard.push_back({record->hdr.code, record->pView, record->pSelection->GetCount(), record->objects.Length(),
                       record->ptCursor});
    *result = 1;
    return TRUE;
  }
  std::vector<Heard> m_heard;
};

// A chart view of the document's time line that selects pictures, as the program's views will.
class PictureView : public CBaseChartView {
  // Declares GetThisMessageMap(), which is defined below the class and links the private handlers
  // to their messages.
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CReportEngine* GetChart() override {
    CYarnlogDoc* doc = GetDocument();
    return doc ? doc->GetBarChart() : nullptr;
  }
  void GetSelectionGroups(ARRAY<RectGroup>& groups) override { m_Selection.BuildHandleGroups(groups); }
  // Works in inches: the pixel band is converted first, since the pictures keep their rectangles
  // in inches. At 96 pixels per inch a click at (120, 110) becomes about (1.25, 1.15), inside the
  // first picture's 1.0 ... 2.0 by 1.0 ... 1.5. Without add, the old selection goes even when
  // nothing is hit.
  int SelectInRect(CRect rect, BOOL add) override {
    if (!add) m_Selection.Clear();
    const CTRect<double> band = ConvertPix::PixToInch(rect, nullptr);
    JARRAY<CGImage>& pictures = GetChart()->GetImages();
    for (int32_t i = 0; i < pictures.Length(); ++i) {
      const CTRect<double> r = pictures[i];
      // A band without width and height is a click. A click counts the left and top sides but not
      // the right and bottom ones, so pixel 192 (2.0 inches) misses the first picture; a real band
      // must hold the whole picture, touching sides included.
      const bool point = band.left == band.right && band.top == band.bottom;
      const bool hit = point ? (band.left >= r.left && band.left < r.right && band.top >= r.top && band.top < r.bottom)
                             : (r.left >= band.left && r.right <= band.right && r.top >= band.top && r.bottom <= band.bottom);
      // Hands over the address of the chart's own array element, not of the copy in r, because
      // Selected() finds pictures by address.
      if (hit) m_Selection.SelectPicture(&pictures[i], false);
    }
    return m_Selection.GetCount();
  }
  // Writes the new rectangle into the group's first object only, and only if that is a picture.
  // The mode is logged either way, so m_applied shows how often and for what the base called this.
  void ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>&, const CTRect<double>& after) override {
    if (auto* picture = dynamic_cast<CGImage*>(group->m_Objects[0])) *picture = after;
    m_applied.push_back(mode);
  }
  std::vector<int> m_applied;

 private:
  // The message map below sends the mouse and timer messages to these handlers, which pass them
  // unchanged to the base's chart methods under test.
  void OnLButtonDown(UINT flags, CPoint p) { OnChartLButtonDown(flags, p); }
  void OnLButtonUp(UINT flags, CPoint p) { OnChartLButtonUp(flags, p); }
  void OnMouseMove(UINT flags, CPoint p) { OnChartMouseMove(flags, p); }
  void OnTimer(UINT_PTR id) { OnChartTimer(id); }
  void OnSize(UINT type, int cx, int cy) {
    // The scroll view takes in the new size before the back buffer is created again.
    CScrollView::OnSize(type, cx, cy);
    CreateBackBuffer();
  }
};

// The table is built once, on the first call. It names the base's map as its parent, so a message
// not listed here is looked up there.
const CMessageMap* PictureView::GetThisMessageMap() {
  static const CMessageMap map{CBaseChartView::GetThisMessageMap(),
                               {
                                   msgmap::Mouse(WM_LBUTTONDOWN, &PictureView::OnLButtonDown),
                                   msgmap::Mouse(WM_LBUTTONUP, &PictureView::OnLButtonUp),
                                   msgmap::Mouse(WM_MOUSEMOVE, &PictureView::OnMouseMove),
                                   msgmap::Timer(&PictureView::OnTimer),
                                   msgmap::Size(&PictureView::OnSize),
                               }};
  return &map;
}

// Builds a real frame, view and document for each test. Tests send mouse messages through Down(),
// Move() and Up(), then check the pictures, the selection and what the frame heard.
class ChartViewSelection : public testing::Test {
 protected:
  static constexpr int kViewId = 4711;

  // A skip or a failed assertion leaves here early, and TearDown() still runs afterwards, so it
  // has to cope with a setup that is only partly done.
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    ASSERT_EQ(StartUp(nullptr), 1);
    // The journal must be open before a test changes the chart: the drag test reads the undo
    // records back from it.
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
    m_doc = std::make_unique<CYarnlogDoc>();
    // An MFC document deletes itself when its last view is removed. Here m_doc owns it, so
    // RemoveView() in TearDown() would otherwise free it a first time and reset() a second.
    m_doc->m_bAutoDelete = FALSE;
    ASSERT_TRUE(m_doc->OnNewDocument());
    m_doc->m_nActiveTab = DocTab::BarChart;
    ASSERT_NE(m_doc->GetBarChart(), nullptr);
    // Two pictures that size freely (tiled), so every handle is offered: 96 ... 192 by 96 ... 144
    // pixels, and 288 ... 336 by 96 ... 144.
    JARRAY<CGImage>& pictures = Chart()->GetImages();
    for (const CTRect<double>& r : {CTRect<double>(1.0, 1.0, 2.0, 1.5), CTRect<double>(3.0, 1.0, 3.5, 1.5)}) {
      CGImage picture;
      picture = r;
      picture.GetNode().GetBgImage().TileHorizontally(true);
      pictures.Insert(picture);
    }
    // Inserting the pictures belongs to the setup; the tests use IsModified() to judge their own
    // actions only.
    m_doc->SetModifiedFlag(FALSE);

    // Frame and view are plain pointers that nothing here deletes: as usual in MFC, they delete
    // themselves when their windows are destroyed.
    m_frame = new ListeningFrame;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 640, 480);
    m_view = new PictureView;
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), m_frame, kViewId));
    // Connects the view to the document. Until then GetDocument() has nothing to give and
    // GetChart() returns null.
    m_doc->AddView(m_view);
    // In MM_TEXT one unit is one pixel. The area is far larger than the 600 by 400 view, which
    // leaves the auto-scroll test room to scroll.
    m_view->SetScrollSizes(MM_TEXT, CSize(3000, 2000));
    m_frame->ShowWindow(SW_SHOW);
    m_frame->GetWx()->Raise();
    mfctest::Pump(150);
  }
  void TearDown() override {
    // The view leaves the document while both still exist, the windows go next, and the document
    // and its journal last, so no window outlives the data it shows.
    if (m_frame) {
      m_doc->RemoveView(m_view);
      m_frame->DestroyWindow();
      mfctest::Pump(20);
    }
    m_doc.reset();
    if (cKCXobject::isOpen()) cKCXobject::jclose();
    ShutDown();
  }

  CReportEngine* Chart() { return m_doc->GetBarChart(); }
  CGImage& Picture(int i) { return Chart()->GetImages()[i]; }
  CTRect<double> Rect(int i) { return Picture(i); }

  // SendMessage() runs the handler before it returns, so a test can check the result at once. The
  // real pointer does not move, which matters wherever the cursor position is read.
  void Down(CPoint p, UINT keys = 0) { m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y)); }
  void Move(CPoint p, UINT keys = 0) { m_view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y)); }
  // No MK_LBUTTON here: at the release the button is no longer held.
  void Up(CPoint p, UINT keys = 0) { m_view->SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y)); }
  // Moves in two steps through the halfway point: from (60, 60) to (260, 200) the view sees (160,
  // 130) first.
  void Drag(CPoint from, CPoint to, UINT keys = 0) {
    Down(from, keys);
    Move(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), keys);
    Move(to, keys);
    Up(to, keys);
  }
  // Compares addresses, so it holds only for the element now in the chart's array; a negative
  // index means not selected.
  bool Selected(int i) {
    return CSelectionCollection::Find(m_view->m_Selection.m_Pictures, &Picture(i), 0, -1) >= 0;
  }
  std::vector<UINT> Codes() {
    std::vector<UINT> codes;
    for (const Heard& h : m_frame->m_heard) codes.push_back(h.code);
    return codes;
  }

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  CWinApp m_app{L"Chart view test"};
  ui::ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CYarnlogDoc> m_doc;
  ListeningFrame* m_frame = nullptr;
  PictureView* m_view = nullptr;
};

TEST_F(ChartViewSelection, AClickSelectsWhatIsUnderItAndSmallMovesStayAClick) {
  Down(CPoint(120, 110));
  Move(CPoint(130, 120));  // ten pixels each way: still a click
  Up(CPoint(130, 120));
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(Selected(1));
  EXPECT_EQ(Rect(0), CTRect<double>(1.0, 1.0, 2.0, 1.5)) << "a click moves nothing";
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ(m_view->m_SelectionHandler.GetGroupCount(), 1);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  // Another click replaces the selection; Ctrl adds to it; empty space clears it.
  Down(CPoint(300, 120));
  Up(CPoint(300, 120));
  EXPECT_FALSE(Selected(0));
  EXPECT_TRUE(Selected(1));
  Down(CPoint(120, 110), MK_CONTROL);
  Up(CPoint(120, 110), MK_CONTROL);
  EXPECT_TRUE(Selected(0));
  EXPECT_TRUE(Selected(1));
  // This point is about (5.2, 3.1) inches, beside both pictures. It is the fourth click, yet only
  // three notifications follow below, because an emptied selection is not reported.
  Down(CPoint(500, 300));
  Up(CPoint(500, 300));
  EXPECT_EQ(m_view->m_Selection.GetCount(), 0);
  EXPECT_EQ(m_view->m_SelectionHandler.GetGroupCount(), 0);

  // The parent heard each selection that left something selected, with the whole record.
  ASSERT_EQ(Codes(), (std::vector<UINT>{1102, 1102, 1102}));
  ARRAY<CChartObject*> all;
  Chart()->GetChartObjects(all);
  for (const Heard& h : m_frame->m_heard) {
    EXPECT_EQ(h.view, m_view);
    EXPECT_EQ(h.objects, all.Length());
  }
  EXPECT_EQ(m_frame->m_heard[2].selected, 2);
  // The messages did not move the real pointer, so the reported cursor is compared with the
  // system's position and not with the click point.
  CPoint pointer;
  GetCursorPos(&pointer);
  EXPECT_EQ(m_frame->m_heard[2].cursor, pointer) << "the cursor in screen coordinates";
}

TEST_F(ChartViewSelection, ADragMovesThePictureByTheDistanceAsOneUndoStep) {
  // Marks the journal's place before the drag, to show later that the records read back are not
  // older.
  const int64_t before = cKCXobject::journal()->rawTell();
  Down(CPoint(120, 110));
  Move(CPoint(144, 122));
  Move(CPoint(168, 134));  // half an inch right, a quarter down
  mfctest::Pump(50);
  mfctest::Screenshot("mainwnd-chart-view-drag.png");
  Up(CPoint(168, 134));
  EXPECT_EQ(Rect(0), CTRect<double>(1.5, 1.25, 2.5, 1.75));
  EXPECT_EQ(Rect(1), CTRect<double>(3.0, 1.0, 3.5, 1.5));
  EXPECT_TRUE(m_doc->IsModified());
  // One entry in spite of two moves: the rectangle is applied once for the whole drag.
  EXPECT_EQ(m_view->m_applied, std::vector<int>{CSelectionHandler::kMove});
  // The press reports the selection with 1102 and the finished move follows with 1104; the resizes
  // in the next test report 1103 instead.
  EXPECT_EQ(Codes(), (std::vector<UINT>{1102, 1104}));
  EXPECT_FALSE(Picture(0).IsDirty()) << "the chart's marks are cleared after the change";

  // The change is one transaction: the chart's record before the drag, then after it.
  cKCXobject reader;
  uint32_t first = 0, second = 0;
  uint16_t type = 0;
  // Rewinding walks backwards, so the later record comes first and the earlier one second. Equal
  // numbers put both in one transaction, and type is left holding the earlier record's type for
  // startRead().
  ASSERT_TRUE(reader.rewind(&second, &type));
  ASSERT_TRUE(reader.rewind(&first, &type));
  EXPECT_EQ(first, second);
  EXPECT_GE(cKCXobject::cursor(), before);
  // Read back as an undo does, the before record puts the picture back.
  JOURNAL_OPERATIONS op;
  ASSERT_TRUE(reader.startRead(op, type));
  EXPECT_EQ(op, JOURNAL_BEFORE);
  Chart()->transfer(reader);
  ASSERT_TRUE(Chart()->jread(op));
  EXPECT_EQ(Rect(0), CTRect<double>(1.0, 1.0, 2.0, 1.5));

  // The replay's reselection by index selects the picture again.
  ARRAY<CChartObject*> all;
  // The list is gathered after the replay, because the indexes count into the chart's objects as
  // they stand now.
  Chart()->GetChartObjects(all);
  ARRAY<int32_t> indexes;
  indexes.Insert(-1);  // no such object: skipped
  for (int32_t i = 0; i < all.Length(); ++i)
    if (all[i] == static_cast<CChartObject*>(&Picture(0))) indexes.Insert(i);
  // One past the last object, so it must be skipped like the -1. The call also empties the list it
  // is given.
  indexes.Insert(all.Length());
  m_view->ReselectByIndex(indexes);
  EXPECT_TRUE(indexes.Length() == 0);
  EXPECT_TRUE(Selected(0));
  EXPECT_EQ(m_view->m_Selection.GetCount(), 1);

  // A list of chart objects becomes the selection; kinds that cannot be selected are left out.
  testing_support::TestChartObject connector(nullptr, CO_CONNECTOR);
  ARRAY<CChartObject*> chosen;
  chosen.Insert(&Picture(1));
  chosen.Insert(&connector);
  // Returns how many objects were selected, one of the two here, and replaces the earlier
  // selection.
  EXPECT_EQ(m_view->SelectChartObjects(chosen), 1);
  EXPECT_FALSE(Selected(0));
  EXPECT_TRUE(Selected(1));
}

TEST_F(ChartViewSelection, HandlesResizeOnlyTheirSides) {
  struct Case {
    const char* handle;
    CPoint grab;  // the handle's middle, client pixels
    CSize drag;
    CTRect<double> after;
    UINT code;
  };
  // The marks stand on pixels 96 ... 192 by 96 ... 144; the handles lie just outside them.
  const std::vector<Case> cases = {
      {"left edge", CPoint(93, 120), CSize(-24, 30), CTRect<double>(0.75, 1.0, 2.0, 1.5), 1103},
      {"top-right corner", CPoint(196, 93), CSize(48, -24), CTRect<double>(1.0, 0.75, 2.5, 1.5), 1103},
  };
  // At 96 pixels per inch the left edge moves by -24 / 96 = -0.25, from 1.0 to 0.75, and the 30
  // pixels downwards are ignored. The corner moves the right side by 0.5 to 2.5 and the top by
  // -0.25 to 0.75; left and bottom stay.
  for (const Case& c : cases) {
    // Each case starts from the same rectangle, since the one before resized it. The click that
    // follows selects the picture at this place, so the handles match it.
    Picture(0) = CTRect<double>(1.0, 1.0, 2.0, 1.5);
    Down(CPoint(120, 110));
    Up(CPoint(120, 110));
    ASSERT_TRUE(Selected(0)) << c.handle;
    mfctest::Pump(30);
    // Makes sure the grab point really meets a handle; otherwise the drag would start something
    // other than a resize.
    ASSERT_NE(m_view->HitTestSelectionHandles(c.grab), 0) << c.handle;
    // Drops the 1102 of the selecting click, so only the resize's own code is left to compare.
    m_frame->m_heard.clear();
    Drag(c.grab, c.grab + c.drag);
    EXPECT_EQ(Rect(0), c.after) << c.handle;
    EXPECT_EQ(Codes(), std::vector<UINT>{c.code}) << c.handle;
  }
}

TEST_F(ChartViewSelection, ARubberBandSelectsWhatItCoversAndACtrlDragBesideASelectionMovesNothing) {
  // In inches this band is about 0.63 ... 2.71 across, which holds the first picture whole but not
  // the second at 3.0 ... 3.5. The next band reaches about 4.17 and holds both.
  Drag(CPoint(60, 60), CPoint(260, 200));
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(Selected(1)) << "only half covered";
  Drag(CPoint(60, 60), CPoint(400, 200));
  EXPECT_TRUE(Selected(0));
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(m_doc->IsModified()) << "a band changes no chart";

  Down(CPoint(300, 120));
  Up(CPoint(300, 120));
  m_doc->SetModifiedFlag(FALSE);
  // Starts on empty space while the second picture is selected. The band covers no picture, and
  // with Ctrl the selection stays.
  Drag(CPoint(450, 300), CPoint(520, 340), MK_CONTROL);
  EXPECT_EQ(Rect(0), CTRect<double>(1.0, 1.0, 2.0, 1.5));
  EXPECT_EQ(Rect(1), CTRect<double>(3.0, 1.0, 3.5, 1.5));
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(m_doc->IsModified()) << "marks alone are no change";
  // No entry means ApplyTrackedRect() was not called at all, which is stronger than finding the
  // rectangles unchanged.
  EXPECT_TRUE(m_view->m_applied.empty());
}

TEST_F(ChartViewSelection, HoldingADragNearTheRightEdgeScrollsOneLineAtATime) {
  CRect client;
  m_view->GetClientRect(&client);
  const CPoint nearRight(client.right - 5, 120);
  Down(CPoint(120, 110));
  Move(CPoint(150, 120));
  Move(nearRight);
  EXPECT_EQ(m_view->m_nAutoScrollEdges, CBaseChartView::kEdgeRight);
  // The first scroll waits 500 ms; after the first tick the timer runs at 50 ms.
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 500u);

  // The timer handler goes by the real pointer, which the sent messages leave alone, so it has to
  // be put near the edge as well.
  CPoint screen = nearRight;
  m_view->ClientToScreen(&screen);
  if (!SetCursorPos(screen.x, screen.y)) GTEST_SKIP() << "the display does not let the pointer move";
  int mapMode;
  SIZE total, page, line;
  m_view->GetDeviceScrollSizes(mapMode, total, page, line);
  // The ticks are sent by hand with no Pump() between them, so the position can be checked
  // exactly: one line after the first, two after the second.
  m_view->SendMessage(WM_TIMER, CBaseChartView::kAutoScrollTimer);
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(line.cx, 0));
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 50u);
  m_view->SendMessage(WM_TIMER, CBaseChartView::kAutoScrollTimer);
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(2 * line.cx, 0));

  // Back inside: the next move stops it; a timer that fires with the pointer inside stops too.
  Move(CPoint(300, 200));
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 0u);
  EXPECT_EQ(m_view->m_nAutoScrollEdges, 0);
  Move(nearRight);
  ASSERT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 500u);
  // The last move message was near the edge, so only the real pointer tells the handler that it is
  // inside now. It stops without scrolling a third line.
  CPoint inside(300, 200);
  m_view->ClientToScreen(&inside);
  SetCursorPos(inside.x, inside.y);
  m_view->SendMessage(WM_TIMER, CBaseChartView::kAutoScrollTimer);
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 0u);
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(2 * line.cx, 0));

  // Letting go near the edge ends the scrolling with the drag.
  Move(nearRight);
  ASSERT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 500u);
  Up(nearRight);
  EXPECT_EQ(m_view->GetTimerInterval(CBaseChartView::kAutoScrollTimer), 0u);
  EXPECT_EQ(m_view->m_nAutoScrollEdges, 0);
}

TEST_F(ChartViewSelection, EdgesNearThePointAndPlacingANewObject) {
  CRect client;
  m_view->GetClientRect(&client);
  struct Case {
    CPoint point;
    // A sum of bits, as the cases show: 1 top, 2 bottom, 4 left, 8 right. A corner gives two of
    // them, such as 8 | 2 = 10.
    int edges;
  };
  // Near means less than the 20 pixels of the margin: 19 from the left counts and 20 does not, and
  // likewise right - 19 counts and right - 20 does not.
  const std::vector<Case> cases = {
      {CPoint(client.right - 1, 200), 8},        {CPoint(client.right - 20, 200), 0},
      {CPoint(client.right - 19, 200), 8},        {CPoint(0, 200), 4},
      {CPoint(19, 200), 4},                       {CPoint(20, 200), 0},
      {CPoint(300, client.bottom - 1), 2},        {CPoint(300, 0), 1},
      {CPoint(client.right - 1, client.bottom - 1), 8 | 2}, {CPoint(5, 5), 4 | 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m_view->GetAutoScrollEdges(c.point, CSize(20, 20)), c.edges) << c.point.x << ", " << c.point.y;

  CGImage picture;
  picture = CTRect<double>(5.0, 5.0, 6.0, 5.5);
  // (240, 192) pixels are (2.5, 2.0) inches in a view that has not scrolled.
  const CPoint at(240, 192);
  m_view->PlaceNewObject(&picture, &at);
  const CTRect<double> inner = Chart()->GetInnermostRect();
  // The corner goes to the given point unless that lies left of or above the chart's innermost
  // rectangle, whose side then wins. The width of 1.0 is kept, so the picture is moved and not
  // stretched.
  EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(picture).left, std::max(2.5, inner.left));
  EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(picture).top, std::max(2.0, inner.top));
  EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(picture).Width(), 1.0);
}

}  // namespace
