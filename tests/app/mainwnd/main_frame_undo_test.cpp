// Undo and redo through the main window's commands, each checked on the model: the events, the page,
// the charts, a view's zoom, the printer, the theme and a dragged picture that the replay restores, and
// the commands' states.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainwnd/selection_collection.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "app/shell/printer_device.h"
#include "core/devices/image_layer.h"
#include "core/engine/chart_stack.h"
#include "core/engine/graphic_event.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/styles/theme.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/win/dev_names.h"
#include "platform/win/devmode.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// The enabled state a command's update rule gives, or that it gave none.
class RecordedCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    m_nEnabled = on ? 1 : 0;
  }
  int m_nEnabled = -1;  // -1: the rule left the state alone
};

class MainFrameUndo : public MainFrameTest {
 protected:
  void Undo() { Frame().SendMessage(WM_COMMAND, ID_UNDO); }
  void Redo() { Frame().SendMessage(WM_COMMAND, ID_REDO); }
  int UpdateState(UINT id) {
    RecordedCmdUI state;
    state.m_nID = id;
    state.DoUpdate(&Frame(), TRUE);
    return state.m_nEnabled;
  }
  std::wstring Name(int32_t index) {
    std::wstring name;
    Doc()->m_events[index].Get(KcxTypes::EP_NAME, name);
    return name;
  }
  void Rename(int32_t index, const wchar_t* name) {
    cEVENT changed(Doc()->m_events[index]);
    changed.Set(KcxTypes::EP_NAME, std::wstring(name));
    Doc()->m_events.jstartTransaction();
    Doc()->ReplaceEvent(index, changed, true);
  }
};

// Every event's rectangle, the hidden ones' too, in event order.
std::vector<CTRect<double>> EventRectangles(CReportEngine& chart, EVENT_ARRAY& events) {
  std::vector<CTRect<double>> rectangles;
  for (int32_t i = 0; i < events.Length(); ++i) {
    const CGBaseEvent* event = chart.FindGraphicEvent(events[i]);
    rectangles.push_back(event ? static_cast<CTRect<double>>(*event) : CTRect<double>());
  }
  return rectangles;
}

// Edit > Select by Category > Employment, then Hide, then Undo: the chart comes back as it was.
TEST_F(MainFrameUndo, UndoOfAHiddenCategoryPutsEveryEventBackWhereItWas) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, true);
  CVuvaZovaView* view = Frame().GetVuvaZovaView();
  CReportEngine* chart = Doc()->GetActiveChart();
  ASSERT_TRUE(view && chart);
  const CCategoryList& categories = Doc()->m_events.m_Categories;
  int32_t employment = -1;
  for (int32_t i = 1; i < categories.Length(); ++i)
    if (categories[i].m_szDescription == L"Employment") employment = i;
  ASSERT_GT(employment, 0);
  const std::vector<CTRect<double>> before = EventRectangles(*chart, Doc()->m_events);
  int shown = 0;
  for (int32_t i = 0; i < Doc()->m_events.Length(); ++i) shown += Doc()->m_events[i].IsUseable(0) ? 1 : 0;
  view->SendMessage(WM_COMMAND, CBaseChartView::kFirstCategoryCommand + static_cast<UINT>(employment));
  view->SendMessage(WM_COMMAND, CBaseChartView::kDeleteCommand);
  int hidden = 0;
  for (int32_t i = 0; i < Doc()->m_events.Length(); ++i) hidden += Doc()->m_events[i].IsUseable(0) ? 0 : 1;
  ASSERT_GT(hidden, Doc()->m_events.Length() - shown) << "the category's events are hidden";

  Undo();
  chart = Doc()->GetActiveChart();
  const std::vector<CTRect<double>> after = EventRectangles(*chart, Doc()->m_events);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(after[i].left, before[i].left);
    EXPECT_DOUBLE_EQ(after[i].top, before[i].top);
    EXPECT_DOUBLE_EQ(after[i].right, before[i].right);
    EXPECT_DOUBLE_EQ(after[i].bottom, before[i].bottom);
  }
}

TEST_F(MainFrameUndo, AReplacedEventComesBackAndGoesAgain) {
  Start({SampleCopy()});
  ASSERT_GT(Doc()->m_events.Length(), 2);
  const std::wstring first = Name(1);
  Rename(1, L"Changed");
  ASSERT_EQ(Name(1), L"Changed");
  Doc()->SetModifiedFlag(FALSE);

  Undo();
  EXPECT_EQ(Name(1), first);
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_FALSE(Frame().IsReplaying());
  EXPECT_FALSE(Frame().m_bNoPageJournal);
  Redo();
  EXPECT_EQ(Name(1), L"Changed");
  EXPECT_TRUE(Doc()->m_bDocumentReady);
  Undo();
  EXPECT_EQ(Name(1), first);
}

// A record of one event restores the event at the position it carries; one whose position lies outside
// the list is of another document and is passed over as no change (so the skipped cases come first: undo
// goes on past a transaction that changed nothing).
TEST_F(MainFrameUndo, AnEventRecordRestoresTheEventAtItsIndexAndSkipsAnIndexOutsideTheList) {
  struct Case {
    int32_t index;
    bool restores;
  };
  Start({SampleCopy()});
  for (const Case& c : {Case{-1, false}, Case{1000000, false}, Case{1, true}}) {
    SCOPED_TRACE(c.index);
    const int32_t count = Doc()->m_events.Length();
    const std::wstring name = Name(1);
    {
      cEVENT record;  // a copy would be of no journal type; and it goes before the library stops
      record = Doc()->m_events[1];
      record.SetStoredIndex(c.index);
      record.Set(KcxTypes::EP_NAME, std::wstring(L"Before"));
      record.jstartTransaction();
      ASSERT_TRUE(record.jwrite(JOURNAL_BEFORE));
      record.Set(KcxTypes::EP_NAME, std::wstring(L"After"));
      ASSERT_TRUE(record.jwrite(JOURNAL_AFTER));
    }
    Undo();
    EXPECT_EQ(Doc()->m_events.Length(), count);
    EXPECT_EQ(Name(1), c.restores ? L"Before" : name);
    Redo();
    EXPECT_EQ(Name(1), c.restores ? L"After" : name);
  }
}

TEST_F(MainFrameUndo, TheCommandsAreEnabledByWhatTheJournalHoldsAndUndoKeepsItsStateWhileBusy) {
  Start({SampleCopy()});
  Rename(0, L"Changed");
  EXPECT_EQ(UpdateState(ID_UNDO), 1);
  EXPECT_EQ(UpdateState(ID_REDO), 0);
  {
    CYarnlogApp::BusyGuard busy(m_app.get());
    EXPECT_EQ(UpdateState(ID_UNDO), -1);
  }
  for (int i = 0; i < 50 && cKCXobject::canUndo(); ++i) Undo();
  EXPECT_EQ(UpdateState(ID_UNDO), 0);
  EXPECT_EQ(UpdateState(ID_REDO), 1);
  for (int i = 0; i < 50 && cKCXobject::canRedo(); ++i) Redo();
  EXPECT_EQ(UpdateState(ID_REDO), 0);
  EXPECT_EQ(Name(0), L"Changed");
}

// The page where a change was made comes back with it; redo replays the change and stops at the page
// switch that followed.
TEST_F(MainFrameUndo, AChangeBetweenPageSwitchesIsUndoneWithItsPageAndRedoStopsAfterTheChange) {
  Start({SampleCopy()});
  const std::wstring first = Name(0);
  Frame().SwitchPage(1, true);
  Rename(0, L"Changed");
  Frame().SwitchPage(0, true);
  ASSERT_EQ(Frame().GetCurrentPage(), 0);

  Undo();
  EXPECT_EQ(Name(0), first);
  EXPECT_EQ(Frame().GetCurrentPage(), 1) << "the page of the change";
  Redo();
  EXPECT_EQ(Name(0), L"Changed");
  EXPECT_EQ(Frame().GetCurrentPage(), 1) << "the page switch after it is the next step";
  EXPECT_TRUE(cKCXobject::canRedo());
  Redo();
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
}

// A new chart's undo takes the page switch before it along; its redo goes on through the page switches
// that follow.
TEST_F(MainFrameUndo, ANewChartIsUndoneWithThePageSwitchBeforeItAndRedoneWithThoseAfter) {
  Start({SampleCopy()});
  CChartStack& stack = *Doc()->m_events.m_ChartStack;
  const int32_t charts = stack.Length();
  Frame().SwitchPage(1, true);
  ASSERT_GT(Doc()->NewChart(0), 0);
  ASSERT_EQ(stack.Length(), charts + 1);
  Frame().SwitchPage(0, true);
  Frame().SwitchPage(1, true);

  Undo();
  EXPECT_EQ(stack.Length(), charts);
  EXPECT_EQ(Frame().GetCurrentPage(), 0) << "the page before the switch that preceded the chart";
  EXPECT_FALSE(cKCXobject::canUndo());
  Redo();
  EXPECT_EQ(stack.Length(), charts + 1);
  EXPECT_EQ(Frame().GetCurrentPage(), 1);
  EXPECT_FALSE(cKCXobject::canRedo()) << "both page switches after the chart came with it";
}

TEST_F(MainFrameUndo, AZoomChangeComesBackWithItsFitFlag) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, false);
  CVuvaZovaView& view = *Frame().GetVuvaZovaView();
  view.SendMessage(WM_COMMAND, CBaseChartView::kFitToWindowCommand);
  ASSERT_TRUE(view.IsFitToWindow());
  const double fitted = view.GetZoom();
  view.jstartTransaction();
  ASSERT_TRUE(view.jwrite(JOURNAL_BEFORE));
  view.SendMessage(WM_COMMAND, 12937);  // 200 %
  ASSERT_TRUE(view.jwrite(JOURNAL_AFTER));
  ASSERT_FALSE(view.IsFitToWindow());

  Undo();
  EXPECT_TRUE(view.IsFitToWindow());
  EXPECT_DOUBLE_EQ(view.GetZoom(), fitted);
  Redo();
  EXPECT_FALSE(view.IsFitToWindow());
  EXPECT_DOUBLE_EQ(view.GetZoom(), 2.0);
}

// The printer of the restored state becomes the application's, in its INI file, and the document lets
// go of the DC it made for the other one.
TEST_F(MainFrameUndo, APrinterChangeUndoneRestoresTheApplicationsPrinterAndReleasesTheDocumentsDC) {
  Start({SampleCopy()});
  const auto attach = [](CPrinterDevice& printer, const wchar_t* name) {
    HGLOBAL mode = GlobalAlloc(GHND, sizeof(DEVMODEW)), previousMode = nullptr, previousNames = nullptr;
    {
      GlobalLocked<DEVMODEW> dm(mode);
      const std::u16string device(name, name + std::wcslen(name));
      std::memcpy(dm->dmDeviceName, device.data(), device.size() * 2);
      dm->dmSize = sizeof(DEVMODEW);
    }
    printer.AttachHandles(mode, MakeDevNames({L"winspool", name, L"LPT1:"}), &previousMode, &previousNames);
  };
  {
    CPrinterDevice before, after;
    attach(before, L"Before Printer");
    attach(after, L"After Printer");
    before.jstartTransaction();
    after.setJournal(before.getJournal());
    ASSERT_TRUE(before.jwrite(JOURNAL_BEFORE));
    ASSERT_TRUE(after.jwrite(JOURNAL_AFTER));
    for (CPrinterDevice* printer : {&before, &after}) {
      HGLOBAL mode = nullptr, names = nullptr;
      printer->DetachHandles(&mode, &names);
      GlobalFree(mode);
      GlobalFree(names);
    }
  }
  ASSERT_TRUE(Doc()->m_printerDC.CreateCompatibleDC(nullptr));

  Undo();
  EXPECT_NE(ReadIni().find("Before Printer"), std::string::npos);
  EXPECT_EQ(ReadIni().find("After Printer"), std::string::npos);
  EXPECT_EQ(Doc()->m_printerDC.m_hDC, nullptr);
  Redo();
  EXPECT_NE(ReadIni().find("After Printer"), std::string::npos);
}

TEST_F(MainFrameUndo, AWholeThemeRecordRestoresTheWholeTheme) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, false);
  CTheme& theme = *Doc()->GetCurrentTheme();
  const CString name = theme.GetName();
  theme.jstartTransaction();
  ASSERT_TRUE(theme.apply_jwrite(JOURNAL_BEFORE));
  theme.SetName(L"Another Theme");  // only a whole theme's record carries the name
  ASSERT_TRUE(theme.apply_jwrite(JOURNAL_AFTER));

  Undo();
  EXPECT_EQ(Doc()->GetCurrentTheme()->GetName(), name);
  Redo();
  EXPECT_EQ(Doc()->GetCurrentTheme()->GetName(), CString(L"Another Theme"));
}

// A picture dragged in the time-line view is one step that the main window's Undo takes back; the
// picture's index in the chart's objects selects it again.
TEST_F(MainFrameUndo, ADraggedPictureComesBackWithUndoAndIsSelectedAgainByItsIndex) {
  Start({SampleCopy()});
  Frame().ShowBarChartPage();
  CVuvaZovaView& view = *Frame().GetVuvaZovaView();
  CReportEngine& chart = *Doc()->GetBarChart();
  const CTRect<double> placed(1.0, 1.0, 2.0, 1.5);
  {
    CGImage picture;
    picture = placed;
    picture.GetNode().GetBgImage().TileHorizontally(true);
    chart.GetImages().Insert(picture);
  }
  const int32_t last = chart.GetImages().Length() - 1;
  view.Invalidate();
  mfctest::Pump(50);
  const CPoint from = view.ChartPointToClient(CTPoint<double>(1.5, 1.25));
  const CPoint to(from.x + 40, from.y + 30);
  view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
  view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  ASSERT_NE(CTRect<double>(chart.GetImages()[last]), placed) << "the drag moved the picture";

  Undo();
  CReportEngine& restored = *Doc()->GetBarChart();
  ASSERT_EQ(restored.GetImages().Length(), last + 1);
  EXPECT_EQ(CTRect<double>(restored.GetImages()[last]), placed);
  view.ClearSelection();
  ARRAY<CChartObject*> all;
  restored.GetChartObjects(all);
  ARRAY<int32_t> indexes;
  for (int32_t i = 0; i < all.Length(); ++i) {
    if (all[i] == static_cast<CChartObject*>(&restored.GetImages()[last])) indexes.Insert(i);
  }
  ASSERT_EQ(indexes.Length(), 1);
  view.ReselectByIndex(indexes);
  EXPECT_GE(CSelectionCollection::Find(view.m_Selection.m_Pictures, &restored.GetImages()[last], 0, -1), 0);
  Redo();
  EXPECT_NE(CTRect<double>(Doc()->GetBarChart()->GetImages()[last]), placed);
}

// A picture inserted from a file in the time-line view is one step: Undo removes it, Redo brings it
// back with its picture and size.
TEST_F(MainFrameUndo, AnInsertedPictureGoesWithUndoAndComesBackWithRedo) {
  Start({SampleCopy()});
  Frame().ShowBarChartPage();
  CVuvaZovaView& view = *Frame().GetVuvaZovaView();
  const std::wstring path = m_home.Scratch().Wide("small.bmp");
  {
    _BITMAPHANDLE bitmap{};
    ASSERT_EQ(L_CreateBitmap(&bitmap, sizeof(bitmap), 0, 100, 50, 24, 0), 1);
    ASSERT_EQ(L_SaveFile(path.c_str(), &bitmap, kImageBmp, 24, 0), 1);
    L_FreeBitmap(&bitmap);
  }
  const int32_t before = Doc()->GetBarChart()->GetImages().Length();
  const CPoint point(120, 90);
  CGImage* inserted = view.InsertPictureFromFile(path.c_str(), &point);
  ASSERT_NE(inserted, nullptr);
  const CTRect<double> placed = *inserted;
  ASSERT_EQ(Doc()->GetBarChart()->GetImages().Length(), before + 1);

  Undo();
  EXPECT_EQ(Doc()->GetBarChart()->GetImages().Length(), before) << "one undo removes the picture";
  Redo();
  JARRAY<CGImage>& images = Doc()->GetBarChart()->GetImages();
  ASSERT_EQ(images.Length(), before + 1) << "redo brings it back";
  EXPECT_EQ(CTRect<double>(images[before]), placed);
  EXPECT_NE(images[before].GetNode().GetBgImage().GetBitmap(), nullptr) << "with its picture";
}

}  // namespace
}  // namespace frametest
