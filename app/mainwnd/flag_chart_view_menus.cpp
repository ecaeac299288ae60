// CFlagChartView's context menus and double click, and the commands that act at the menu's point: the
// time scale stretched.
#include "app/mainwnd/flag_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/flag_chart.h"
#include "platform/mfc/file_drop.h"

namespace {
// The category popup's place in the chart menu, separators counted.
constexpr int kFlagCategoryPosition = 15;
// The message map binds the same number to OnDeletePicture, so the two have to change together.
// The annotation menu's Delete is a different command, 13260.
constexpr UINT kDeletePictureCommand = 13261;
}  // namespace

void CFlagChartView::BuildMenus() {
  m_Menus.event.CreatePopupMenu();
  AppendContextItems(
      m_Menus.event,
      {{12977, L"Format Event..."}, {0, nullptr}, {13185, L"Linked Files..."}, {0, nullptr}, {12820, L"Hide"}});
  BuildChartMenu(m_Menus.chart, m_Menus.insertPicture, m_Menus.category, true, false);
  m_Menus.title.CreatePopupMenu();
  AppendContextItems(m_Menus.title, {{12995, L"Format Title..."}, {0, nullptr}});
  m_Menus.footer.CreatePopupMenu();
  AppendContextItems(m_Menus.footer, {{12996, L"Format Footer..."}, {0, nullptr}});
  m_Menus.picture.CreatePopupMenu();
  AppendContextItems(m_Menus.picture,
                     {{13186, L"Format Picture..."}, {0, nullptr}, {kDeletePictureCommand, L"Delete"}});
  m_Menus.annotation.CreatePopupMenu();
  AppendContextItems(m_Menus.annotation, {{13187, L"Format Annotation..."}, {0, nullptr}, {13260, L"Delete"}});
  m_Menus.legend.CreatePopupMenu();
  AppendContextItems(m_Menus.legend, {{13190, L"Format Legend..."}, {0, nullptr}});
}

int CFlagChartView::OnCreate(LPCREATESTRUCT cs) {
  // Returning -1 makes the window's creation fail, so the menus are built only after the base has
  // succeeded.
  if (CView::OnCreate(cs) == -1) return -1;
  BuildMenus();
  AcceptDroppedFiles(*this, [this](const std::vector<std::wstring>& files, CPoint point) { InsertReadyFiles(files, &point); });
  return 0;
}

void CFlagChartView::OnDestroy() {
  OnChartDestroy();
  // DestroyMenu also destroys attached submenus, so the popups inside the chart menu are not
  // listed.
  for (CMenu* menu : {&m_Menus.event, &m_Menus.chart, &m_Menus.annotation, &m_Menus.title, &m_Menus.footer,
                      &m_Menus.picture, &m_Menus.legend})
    menu->DestroyMenu();
}

CMenu* CFlagChartView::ChooseContextMenu(CMenu& timeScale) {
  CGFlagChart* chart = GetFlagChart();
  if (!chart) return nullptr;
  const CSelectionCollection& selected = m_Selection;
  // Flag events win over other kinds: a flag selected together with a picture still gets the event
  // menu.
  if (selected.m_FlagEvents.Length() > 0) return &m_Menus.event;
  return ChooseObjectMenu(m_Menus, timeScale, kFlagCategoryPosition);
}

void CFlagChartView::OnRButtonUp(UINT flags, CPoint point) {
  // A pinned popup or a document icon takes the click before the view's own menu.
  if (ShowEventPopup(true)) return;
  if (OnDocIconRightClick(flags, point, GetChart())) return;
  if (!GetDocument() || !GetFlagChart()) return;
  SelectForContextMenu(point);
  NoteContextPoint();
  // ChooseContextMenu may return the address of this menu, so it has to live until RunContextMenu
  // is done.
  CMenu timeScale;
  if (CMenu* menu = ChooseContextMenu(timeScale)) RunContextMenu(*menu);
}

void CFlagChartView::OnLButtonDblClk(UINT, CPoint point) {
  if (ShowEventPopup(true)) return;
  if (!GetDocument() || !GetFlagChart()) return;
  SelectForDoubleClick(point);
  const CSelectionCollection& selected = m_Selection;
  // Past this point at most one object is selected, so no more than one branch below can match. A
  // single object of a kind not listed opens nothing, since the background branch needs an empty
  // selection and a point inside the chart.
  if (selected.GetCount() > 1) return;
  // Sent through the message map, where 12977 leads to OnFormatFlagEvents, the same path the menu
  // command takes. SendMessage returns after the handler has finished.
  if (selected.m_FlagEvents.Length() == 1)
    SendMessage(WM_COMMAND, 12977, 0);
  else if (selected.m_Annotations.Length() == 1)
    OnFormatSelectedTextBoxes();
  else if (selected.m_Legends.Length() == 1)
    OnFormatLegend();
  else if (selected.m_Axes.Length() == 1)
    OnFormatTimeScale();
  else if (selected.m_Pictures.Length() == 1)
    OnFormatSelectedPictures();
  else if (selected.GetCount() == 0 && IsInsideChartRect(point))
    OnFormatBackground();
}

void CFlagChartView::OnStretchTimeScale(UINT id) {
  // The map sends the whole range from kExpandCommand to kCompressCommand here, and any id other
  // than the first shrinks the scale. The new scale must be set before OnChartChanged lays the
  // chart out with it.
  StretchTimeScale(id == kExpandCommand);
  OnChartChanged();
}
