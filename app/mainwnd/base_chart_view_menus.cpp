// CBaseChartView's share of the chart views' context menus: building them from item lists, the picture
// submenu, the selection a right click makes, and tracking a menu whose command runs at once.
#include "app/mainwnd/base_chart_view.h"
#include "core/devices/image_layer.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/win_app.h"

// Builds the context menus, picks the one that fits the selection and runs the chosen command. The
// path of a right click is to settle the selection under the pointer, note the context point,
// choose a menu by what is selected, then track it. The chart menu is built once with its submenus
// and brought up to date each time it is chosen, while the time scale menu is built for the point
// clicked. The view's m_ptContext and m_bContextMenu link the steps, so the point must be noted
// before a menu is chosen or run.
void CBaseChartView::AppendContextItems(CMenu& menu, std::initializer_list<ContextItem> items) {
  for (const ContextItem& item : items) {
    if (item.id == 0)
      menu.AppendMenu(MF_SEPARATOR);
    else
      menu.AppendMenu(MF_STRING, item.id, item.text);
  }
}

bool CBaseChartView::BuildPictureMenu(CMenu& menu) {
  if (!menu.CreatePopupMenu()) return false;
  AppendContextItems(menu, {{kClipArtCommand, L"Clip Art..."}, {kFromFileCommand, L"From File..."}});
  return true;
}

void CBaseChartView::SelectForContextMenu(CPoint point) {
  // The menu takes the place of an unpinned event popup; no hover timer opens one under it.
  CancelEventHover();
  // A click inside the selection keeps it, so the menu acts on all the selected objects; a click
  // elsewhere selects what lies there first.
  if (!IsPointInSelection(point)) SelectInRubberBand(0, point, false);
  ReloadSelectionHandles();
  if (m_SelectionHandler.GetGroupCount() > 0) SetHandleMode(&point, CSelectionHandler::kMarksOnly);
  if (m_Selection.m_Axes.Length() == 0)
    ClearBreakHighlight();
  else
    TrackBreakHighlight(0, point);
  if (m_hWnd) Invalidate();
}

// Unlike a right click, this selects anew even when the point is already inside the selection.
void CBaseChartView::SelectForDoubleClick(CPoint point) {
  m_SelectionHandler.Reset();
  SelectInRubberBand(0, point, true);
  ReloadSelectionHandles();
  if (m_SelectionHandler.GetGroupCount() > 0) SetHandleMode(&point, CSelectionHandler::kMarksOnly);
}

bool CBaseChartView::IsInsideChartRect(CPoint point) {
  CReportEngine* chart = GetChart();
  if (!chart) return false;
  CRect area = ChartRectToClient(chart->GetChartRect());
  // PtInRect finds no point in a rectangle whose sides are swapped, so they are put in order
  // first. Points on the right and bottom edges count as outside.
  area.NormalizeRect();
  return area.PtInRect(point) != FALSE;
}

// Stores the cursor relative to the window's outer corner, not its client area: a cursor at (500,
// 400) over a window at (120, 90) gives (380, 310).
void CBaseChartView::NoteContextPoint() {
  CPoint cursor;
  GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(&window);
  m_ptContext = CPoint(cursor.x - window.left, cursor.y - window.top);
}

void CBaseChartView::RunContextMenu(CMenu& menu) {
  CPoint cursor;
  GetCursorPos(&cursor);
  // While this is set, the paste and picture commands place their picture at m_ptContext. It must
  // therefore stay set until the sent command returns.
  m_bContextMenu = true;
  // TPM_RETURNCMD makes the call return the chosen id instead of sending it; 0 means the menu was
  // dismissed, and nothing runs.
  const UINT chosen =
      static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x, cursor.y, this));
  // Sent, not posted: the command runs through the whole routing while the context point holds.
  CWnd* main = AfxGetMainWnd();
  if (chosen) (main ? main : this)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
  m_bContextMenu = false;
}

// The place of the category submenu depends on connectors: counting separators from 0 it is item
// 14 without that entry and 15 with it. PrepareChartMenu finds it by this position, so an item
// added above it shifts the number its caller must pass; the gridlines entry comes later and does
// not.
void CBaseChartView::BuildChartMenu(CMenu& chart, CMenu& insertPicture, CMenu& category, bool connectors,
                                    bool gridlines) {
  chart.CreatePopupMenu();
  AppendContextItems(chart, {{kPasteCommand, L"Paste"},
                             {0, nullptr},
                             {12826, L"Title..."},
                             {12951, L"Footer..."},
                             {13188, L"Background..."}});
  if (connectors) AppendContextItems(chart, {{13189, L"Connectors..."}});
  AppendContextItems(chart, {{13190, L"Legend..."},
                             {0, nullptr},
                             {12942, L"Time Scale..."},
                             {0, nullptr},
                             {12772, L"Insert Event..."},
                             {1212, L"Insert Annotation..."}});
  BuildPictureMenu(insertPicture);
  chart.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&insertPicture), L"Insert Picture");
  AppendContextItems(chart, {{0, nullptr}, {12814, L"Select All"}});
  category.CreatePopupMenu();
  FillCategoryMenu(category, GetDocument());
  chart.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&category), L"Select Category");
  AppendContextItems(chart, {{13205, L"Search/Select"}, {0, nullptr}});
  if (gridlines) AppendContextItems(chart, {{12831, L"Gridlines"}});
  AppendContextItems(chart, {{12997, L"Border"}});
}

// Brings the parts that can change between two showings up to date: the border check mark, whether
// Paste is enabled, and the category list. Without a chart or a border setting the mark is off.
void CBaseChartView::PrepareChartMenu(CMenu& chart, int categoryPosition) {
  CReportEngine* engine = GetChart();
  const bool* border = engine ? engine->GetBorder() : nullptr;
  chart.CheckMenuItem(12997, border && *border ? MF_CHECKED : MF_UNCHECKED);
  chart.EnableMenuItem(kPasteCommand, L_ClipboardReady() ? MF_ENABLED : MF_GRAYED);
  if (CMenu* category = chart.GetSubMenu(categoryPosition)) FillCategoryMenu(*category, GetDocument());
}

// The first match wins, so a single annotation goes before pictures, then axes, then legends. Two
// or more annotations match nothing themselves and fall through to the later tests. The result
// points into the caller's menus or timeScale, and is null only without a chart.
CMenu* CBaseChartView::ChooseObjectMenu(ContextMenus& menus, CMenu& timeScale, int categoryPosition) {
  CReportEngine* chart = GetChart();
  if (!chart) return nullptr;
  const CSelectionCollection& selected = m_Selection;
  if (selected.m_Annotations.Length() == 1) {
    const CGAnnotation* annotation = selected.m_Annotations[0];
    // Title and footer are annotations too, so they are told apart before the general annotation
    // menu is used.
    if (chart->IsTitle(annotation)) return &menus.title;
    return chart->IsFooter(annotation) ? &menus.footer : &menus.annotation;
  }
  if (selected.m_Pictures.Length() > 0) return &menus.picture;
  if (selected.m_Axes.Length() > 0) {
    BuildTimeScaleMenu(timeScale, m_ptContext);
    return &timeScale;
  }
  if (selected.m_Legends.Length() > 0) return &menus.legend;
  PrepareChartMenu(menus.chart, categoryPosition);
  return &menus.chart;
}
