// The chart list pane's context menu for a slide, with its check marks and greyed items.
#include "app/mainwnd/chart_mgmt_wnd.h"

#include "core/engine/chart_slide.h"
#include "platform/mfc/menu.h"

namespace {

// Builds the context menu afresh from the slide's current settings and leaves showing it to the
// caller; the slide itself is only read. Two small helpers turn a condition into the flag that
// checks or greys an item. Submenus are filled first and then hung under their parent, the
// innermost first. The item numbers are command ids: OnListRightClick gets the chosen one back
// from the menu and posts it to the main window.
UINT Checked(bool on) { return on ? MF_CHECKED : MF_UNCHECKED; }
UINT Enabled(bool on) { return on ? MF_ENABLED : MF_GRAYED; }

// A submenu handed to its parent, which owns it from then on.
void AppendPopup(CMenu& parent, CMenu& popup, const wchar_t* text) {
  parent.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), text);
}

}  // namespace

void CChartMgmtWnd::BuildChartMenu(CMenu& menu, const CChartSlide& slide, bool overChartView) {
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 13265, L"Duplicate");
  menu.AppendMenu(MF_STRING, 13266, L"Delete");
  menu.AppendMenu(MF_STRING, 13278, L"Rename");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | Checked(slide.m_bInfoPopups), 13382, L"Show Event Info");
  // Customize can be chosen only while Show Event Info is checked, as both read m_bInfoPopups.
  menu.AppendMenu(MF_STRING | Enabled(slide.m_bInfoPopups), 13395, L"Customize...");
  menu.AppendMenu(MF_SEPARATOR);
  if (overChartView) {
    CMenu publish, graphic;
    publish.CreatePopupMenu();
    graphic.CreatePopupMenu();
    publish.AppendMenu(MF_STRING, 13200, L"PDF Document");
    publish.AppendMenu(MF_STRING, 12917, L"&HTML Document");
    graphic.AppendMenu(MF_STRING, 12918, L"&JPG");
    graphic.AppendMenu(MF_STRING, 13193, L"G&IF");
    graphic.AppendMenu(MF_STRING, 13356, L"&TIF");
    graphic.AppendMenu(MF_STRING, 12920, L"&BMP");
    graphic.AppendMenu(MF_STRING, 12919, L"&PNG");
    AppendPopup(publish, graphic, L"&Graphic Document");
    AppendPopup(menu, publish, L"Publish");
    CMenu copy;
    copy.CreatePopupMenu();
    copy.AppendMenu(MF_STRING, 13206, L"Chart Shown");
    copy.AppendMenu(MF_STRING, 13178, L"Entire Chart");
    AppendPopup(menu, copy, L"Copy Chart to Clipboard");
  }
  menu.AppendMenu(MF_STRING | Checked(slide.m_bInPresentation), 13267, L"Show in Presentation");
  menu.AppendMenu(MF_SEPARATOR);

  // Stepping has no flag of its own: it counts as on when a justification is set. With kNoJustify
  // the On item is unchecked, and the Order, Justify and Highlight submenus are greyed.
  const bool stepping = slide.m_nJustify != CChartSlide::kNoJustify;
  CMenu order, justify, highlight, step, presentation;
  order.CreatePopupMenu();
  order.AppendMenu(MF_STRING | Checked(slide.m_nStepOrder == CChartSlide::kByTime), 13385, L"by Time");
  order.AppendMenu(MF_STRING | Checked(slide.m_nStepOrder == CChartSlide::kByCategory), 13386, L"by Category");
  justify.CreatePopupMenu();
  justify.AppendMenu(MF_STRING | Checked(slide.m_nJustify == CChartSlide::kRightPageStep), 13274, L"Right");
  justify.AppendMenu(MF_STRING | Checked(slide.m_nJustify == CChartSlide::kCenterPageStep), 13275, L"Center");
  highlight.CreatePopupMenu();
  highlight.AppendMenu(MF_STRING | Checked(slide.m_nHighlight == CChartSlide::kNoHighlight), 13280, L"None");
  highlight.AppendMenu(MF_STRING | Checked(slide.m_nHighlight == CChartSlide::kGlow), 13276, L"Glow");
  highlight.AppendMenu(MF_STRING | Checked(slide.m_nHighlight == CChartSlide::kFade), 13277, L"Fade");
  step.CreatePopupMenu();
  step.AppendMenu(MF_STRING | Checked(stepping), 13273, L"On");
  // The separator counts as a position: On is 0, the separator 1, and Order, Justify and Highlight
  // are 2 to 4. The greying loop below relies on these positions, so an item added or moved here
  // must change its bounds too.
  step.AppendMenu(MF_SEPARATOR);
  AppendPopup(step, order, L"Order");
  AppendPopup(step, justify, L"Justify");
  AppendPopup(step, highlight, L"Highlight");
  // Without stepping its settings mean nothing.
  for (int position = 2; position <= 4; ++position) step.EnableMenuItem(position, MF_BYPOSITION | Enabled(stepping));
  presentation.CreatePopupMenu();
  presentation.AppendMenu(MF_STRING | Checked(slide.m_bFitHeight), 13281, L"Fit Height");
  AppendPopup(presentation, step, L"Step Through Events");
  AppendPopup(menu, presentation, L"Presentation Options");
}
