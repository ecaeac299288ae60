// CVuvaZovaView's context menus and double click, and the commands that act at the menu's point: the
// time scale stretched.
#include <variant>

#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/app_options_keys.h"
#include "app/shell/data_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cmd_ui.h"

namespace {
// The category popup's place in the chart menu, separators counted.
constexpr int kTimelineCategoryPosition = 14;
// The caption-position popup's place in the event popup.
constexpr int kTextPositionPosition = 4;
}  // namespace

// Builds the view's popups once, at creation; ChooseContextMenu later picks one by the selection.
// Positions inside them matter, because popups are looked up by index there.
void CVuvaZovaView::BuildMenus() {
  m_Menus.event.CreatePopupMenu();
  CMenu events, positions;
  events.CreatePopupMenu();
  positions.CreatePopupMenu();
  // The right position is listed before the left although its id is higher. That is harmless,
  // since the commands are matched by id and not by place in the menu.
  AppendContextItems(
      positions,
      {{13357, L"Automatic"}, {13358, L"Inside Event"}, {13360, L"Right of Event"}, {13359, L"Left of Event"}});
  AppendContextItems(events, {{12977, L"Format Event..."}, {0, nullptr}, {13185, L"Linked Files..."}, {0, nullptr}});
  // Lands at index 4, after two items and two separators, which is what kTextPositionPosition
  // expects; an item added before it moves that index.
  events.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&positions), L"Event Text Position");
  AppendContextItems(events, {{0, nullptr}, {12982, L"Hide"}});
  // The event popup is the only entry of its outer menu, so GetSubMenu(0) finds it.
  m_Menus.event.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&events), L"GEVENT");

  BuildChartMenu(m_Menus.chart, m_Menus.insertPicture, m_Menus.category, false, true);
  m_Menus.title.CreatePopupMenu();
  AppendContextItems(m_Menus.title, {{12826, L"Format Title..."}, {0, nullptr}});
  m_Menus.footer.CreatePopupMenu();
  AppendContextItems(m_Menus.footer, {{12951, L"Format Footer..."}, {0, nullptr}});
  m_Menus.picture.CreatePopupMenu();
  AppendContextItems(m_Menus.picture, {{13186, L"Format Picture..."}, {0, nullptr}, {kDeleteCommand, L"Delete"}});
  m_Menus.annotation.CreatePopupMenu();
  AppendContextItems(m_Menus.annotation, {{13187, L"Format Annotation..."}, {0, nullptr}, {13260, L"Delete"}});
  m_Menus.legend.CreatePopupMenu();
  AppendContextItems(m_Menus.legend, {{13190, L"Format Legend..."}, {0, nullptr}});
}

void CVuvaZovaView::OnDestroy() {
  OnChartDestroy();
  for (CMenu* menu : {&m_Menus.event, &m_Menus.chart, &m_Menus.annotation, &m_Menus.legend}) menu->DestroyMenu();
}

// Selected bar events win over any other selected object. The caller owns timeScale and has to
// keep it alive while the returned menu is in use, since the answer may point to it.
CMenu* CVuvaZovaView::ChooseContextMenu(CMenu& timeScale) {
  CGVuvaZova* chart = GetBarChart();
  if (!chart) return nullptr;
  const CSelectionCollection& selected = m_Selection;
  if (selected.m_BarEvents.Length() > 0) {
    CMenu* events = m_Menus.event.GetSubMenu(0);
    // The positions popup is brought up to date each time, because its check marks depend on the
    // events selected now.
    if (CMenu* positions = events ? events->GetSubMenu(kTextPositionPosition) : nullptr)
      UpdateMenuItems(*positions, *this);
    return events;
  }
  CMenu* menu = ChooseObjectMenu(m_Menus, timeScale, kTimelineCategoryPosition);
  // The grid line mark is set afresh at each opening, as the lines may have been switched since.
  if (menu == &m_Menus.chart)
    m_Menus.chart.CheckMenuItem(12831, chart->IsGridLinesVisible() ? MF_CHECKED : MF_UNCHECKED);
  return menu;
}

void CVuvaZovaView::OnRButtonUp(UINT flags, CPoint point) {
  // Nothing during a rubber band or a drag; then a pinned popup or a document icon takes the click
  // before the view's own menu.
  if (m_bRubberBand || m_bTracking || !GetBarChart()) return;
  // These two early exits leave the selection untouched.
  if (ShowEventPopup(true)) return;
  m_ptDown = point;
  if (OnDocIconRightClick(flags, point, GetChart())) return;
  // The selection has to be settled before ChooseContextMenu, which reads it to pick the menu.
  SelectForContextMenu(point);
  NoteContextPoint();
  // Declared out here so that a time scale menu built in it lives until RunContextMenu returns.
  CMenu timeScale;
  if (CMenu* menu = ChooseContextMenu(timeScale)) RunContextMenu(*menu);
}

void CVuvaZovaView::OnLButtonDblClk(UINT, CPoint point) {
  if (ShowEventPopup(true)) return;
  CGVuvaZova* chart = GetBarChart();
  if (!GetDocument() || !chart) return;
  // Selects by the point first; everything below only reads the resulting selection.
  SelectForDoubleClick(point);
  const CSelectionCollection& selected = m_Selection;
  if (selected.m_BarEvents.Length() > 1) return;
  // The kinds are tried in a fixed order and only the first match acts, so a legend goes before an
  // annotation. A single event takes the route of its menu command, which the message map leads to
  // OnFormatEvents. The background needs an empty selection and a point inside the chart.
  if (selected.m_BarEvents.Length() == 1)
    SendMessage(WM_COMMAND, 12977, 0);
  else if (selected.m_Legends.Length() == 1)
    OnFormatLegend();
  else if (selected.m_Annotations.Length() == 1)
    OnFormatSelectedTextBoxes();
  else if (selected.m_Axes.Length() == 1)
    OnFormatTimeScale();
  else if (selected.m_Pictures.Length() == 1)
    OnFormatSelectedPictures();
  else if (selected.GetCount() == 0 && IsInsideChartRect(point))
    OnFormatBackground();
}

// The steps build on each other: the axis is stretched, the events are sized against it, and only
// then can they be arranged by their new sizes.
void CVuvaZovaView::OnStretchTimeScale(UINT id) {
  // Both commands arrive here through one range; any id but the expand command compresses.
  const bool expand = id == kExpandCommand;
  StretchTimeScale(expand);
  if (CGVuvaZova* chart = GetBarChart()) {
    CMeasuringDC screen(nullptr);
    chart->SizeEventsAndAnnotations(screen.get());
  }
  // Compressing never reads the option. It has to be stored as a bool, since std::get throws for
  // another type.
  const bool arrange =
      expand && std::get<bool>(app_options::ReadOption(
                    app_options::Key(app_options::OptionId::AutoArrangeAfterAxisExpand), GetAppIniFilePath()));
  if (arrange) ArrangeEvents(true, true);
  // Reached on every path, so a compression or an expansion without arranging is laid out and
  // repainted too.
  OnChartChanged();
}
