// The main window's chart and slide commands: new, duplicate, rename and delete a chart, the slide
// options of the presentation, choosing a chart, and showing the chart list and the chart page panes.
#include "app/mainwnd/main_frame.h"

#include "app/mainwnd/main_frame_ids.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

using main_frame_ids::kBarChartKind;
using main_frame_ids::kBarChartPage;
using main_frame_ids::kFlagChartKind;
using main_frame_ids::kFlagChartPage;

// Chart commands work on the document and on the chart selected in the list, then bring the list
// and the shown chart into line with the result. Those that switch charts read the document's
// current index before SetCurrentChart, so that the thumbnail dropped afterwards belongs to the
// chart just left. Slide options share one table, which serves both the command and its menu
// state. The pane commands first ask ChartPagePanes which panes belong to the current page, and do
// nothing on other pages.
constexpr UINT kShowChartPageCommand = 13282;

// A slide option: what it changes and whether its check mark shows.
struct SlideOption {
  UINT command;
  // Changes the slide in place and records nothing; OnSlideOption puts the journal writes around
  // it.
  void (*apply)(CChartSlide&);
  bool (*checked)(const CChartSlide&);
};

// Items that flip a flag can be undone by choosing them again. Items that assign a fixed value
// behave like radio buttons: choosing one unchecks the others on the same field, because each
// check mark is computed from the slide.
const SlideOption kSlideOptions[] = {
    {13382, [](CChartSlide& s) { s.m_bInfoPopups = !s.m_bInfoPopups; }, [](const CChartSlide& s) { return s.m_bInfoPopups; }},
    {13267, [](CChartSlide& s) { s.m_bInPresentation = !s.m_bInPresentation; },
     [](const CChartSlide& s) { return s.m_bInPresentation; }},
    // "On" steps at the right or not at all; centred stepping is chosen only by its own item.
    {13273,
     [](CChartSlide& s) {
       // Centred stepping counts as on, so the first use turns it off and the second gives right
       // stepping; the centred choice is not remembered.
       s.m_nJustify = s.m_nJustify == CChartSlide::kNoJustify ? CChartSlide::kRightPageStep : CChartSlide::kNoJustify;
     },
     [](const CChartSlide& s) { return s.m_nJustify != CChartSlide::kNoJustify; }},
    {13274, [](CChartSlide& s) { s.m_nJustify = CChartSlide::kRightPageStep; },
     [](const CChartSlide& s) { return s.m_nJustify == CChartSlide::kRightPageStep; }},
    {13275, [](CChartSlide& s) { s.m_nJustify = CChartSlide::kCenterPageStep; },
     [](const CChartSlide& s) { return s.m_nJustify == CChartSlide::kCenterPageStep; }},
    {13277, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kFade; },
     [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kFade; }},
    {13276, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kGlow; },
     [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kGlow; }},
    {13280, [](CChartSlide& s) { s.m_nHighlight = CChartSlide::kNoHighlight; },
     [](const CChartSlide& s) { return s.m_nHighlight == CChartSlide::kNoHighlight; }},
    {13281, [](CChartSlide& s) { s.m_bFitHeight = !s.m_bFitHeight; }, [](const CChartSlide& s) { return s.m_bFitHeight; }},
    {13385, [](CChartSlide& s) { s.m_nStepOrder = CChartSlide::kByTime; },
     [](const CChartSlide& s) { return s.m_nStepOrder == CChartSlide::kByTime; }},
    {13386, [](CChartSlide& s) { s.m_nStepOrder = CChartSlide::kByCategory; },
     [](const CChartSlide& s) { return s.m_nStepOrder == CChartSlide::kByCategory; }},
};

// Returns a pointer into the static table, or null for a command that is not a slide option.
const SlideOption* FindSlideOption(UINT command) {
  for (const SlideOption& option : kSlideOptions) {
    if (option.command == command) return &option;
  }
  return nullptr;
}

}  // namespace

void CMainFrame::OnNewChart(int kind) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  {
    // The inner block ends the wait cursor before the chart page is shown.
    CWaitCursor wait;
    const int position = doc->NewChart(kind);
    // A negative position means no chart was added: the list and the current chart stay as they
    // are, but the chart page is still shown.
    if (position >= 0) {
      m_chartListWnd.RefreshList();
      const int old = doc->GetCurrentChartIndex();
      SetCurrentChart(position);
      m_chartListWnd.DropChartThumbnail(old);
    }
  }
  // SendMessage returns only when the command has been handled, so the layout is nudged after the
  // page switch.
  SendMessage(WM_COMMAND, MAKEWPARAM(kShowChartPageCommand, 0), 0);
  NudgeChartLayout();
}

void CMainFrame::OnNewBarChart() { OnNewChart(kBarChartKind); }

void CMainFrame::OnNewFlagChart() { OnNewChart(kFlagChartKind); }

void CMainFrame::OnDuplicateChart() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  CWaitCursor wait;
  // The copy is made from the chart selected in the list, which need not be the document's current
  // one.
  const int position = doc->DuplicateChart(m_chartListWnd.GetSelectedChartIndex());
  if (position < 0) return;
  m_chartListWnd.RefreshList();
  const int old = doc->GetCurrentChartIndex();
  SetCurrentChart(position);
  m_chartListWnd.DropChartThumbnail(old);
}

void CMainFrame::OnRenameChart() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  const int index = m_chartListWnd.GetSelectedChartIndex();
  CChartStack* stack = m_chartListWnd.GetChartStack();
  // Index 0 is refused as well as no selection: with a stack of length 4, only 1 to 3 can be
  // renamed.
  if (!doc || !stack || index < 1 || index >= stack->Length()) return;
  m_chartListWnd.BeginRenameChart(index);
  doc->SetModifiedFlag();
}

void CMainFrame::OnDeleteChart() {
  if (m_chartListWnd.GetList().GetItemCount() == 1) {
    AfxMessageBox(IDS_AT_LEAST_ONE_CHART, MB_OK | MB_ICONWARNING);
    return;
  }
  if (AfxMessageBox(IDS_DELETE_CHART_QUESTION, MB_YESNO | MB_ICONWARNING) != IDYES) return;
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChartStack* stack = m_chartListWnd.GetChartStack();
  const int chart = m_chartListWnd.GetSelectedChartIndex();
  if (!doc || !stack || chart <= 0 || chart >= stack->Length()) return;
  // The neighbour is shown first, so the working copy never holds the chart that goes.
  const int neighbour = chart + 1 < stack->Length() ? chart + 1 : chart - 1;
  // With length 5, deleting chart 2 shows chart 3, which is selected as 2 afterwards; deleting
  // chart 4 shows chart 3, which keeps its number.
  SetCurrentChart(neighbour);
  // Taken before the deletion, since the index no longer identifies this chart afterwards. The
  // list uses the address to find the entry to remove.
  const CChartView* view = &(*stack)[chart];
  if (doc->DeleteChart(chart)) {
    m_chartListWnd.RemoveChartOfView(view);
    // The document forgets its current chart with the deletion; the neighbour, already in the working
    // copy, is current again at its new position, so later edits are stored back into it.
    doc->SelectChartByNumber(neighbour > chart ? neighbour - 1 : neighbour);
  }
  m_chartListWnd.GetList().SetFocus();
}

void CMainFrame::OnSlideOption(UINT command) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChartSlide* slide = m_chartListWnd.GetSelectedSlide();
  CChartStack* stack = m_chartListWnd.GetChartStack();
  const SlideOption* option = FindSlideOption(command);
  if (!doc || !slide || !stack || !option) return;
  // The order matters: the transaction is opened first, and the two writes enclose the change so
  // that it forms one undoable step. The slide stays marked dirty until the second write is done.
  stack->jstartTransaction();
  slide->SetDirty(true);
  stack->jwrite(JOURNAL_BEFORE);
  option->apply(*slide);
  stack->jwrite(JOURNAL_AFTER);
  slide->SetDirty(false);
  doc->SetModifiedFlag();
  // Only this option changes which slides are in the presentation, so only it renumbers the
  // charts.
  if (command == 13267) m_chartListWnd.RenumberCharts();
}

void CMainFrame::OnSlideOptionUpdate(CCmdUI* cmdUI) {
  const CChartSlide* slide = m_chartListWnd.GetSelectedSlide();
  const SlideOption* option = FindSlideOption(cmdUI->m_nID);
  cmdUI->Enable(slide != nullptr);
  // A command outside the table is left unchecked, though still enabled while a slide is selected.
  cmdUI->SetCheck(slide && option && option->checked(*slide) ? 1 : 0);
}

void CMainFrame::OnChartCommandUpdate(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  switch (cmdUI->m_nID) {
    case 13271:
    case 13270: cmdUI->Enable(doc != nullptr); break;
    // Needs a selection above 0, the same lower limit that renaming and deleting apply.
    case 13266: cmdUI->Enable(doc && m_chartListWnd.GetSelectedChartIndex() > 0); break;
    default: cmdUI->Enable(m_chartListWnd.GetSelectedSlide() != nullptr); break;
  }
}

void CMainFrame::OnChooseChart(UINT command) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc) return;
  CWaitCursor wait;
  // The command number carries the chart index: base + 3 chooses chart 3.
  const int chart = static_cast<int>(command - CChartMgmtWnd::kChartChoiceBase);
  if (m_chartListWnd.GetSelectedChartIndex() != chart) m_chartListWnd.SelectChart(chart);
  // Read after the list selection, so if that has already made the chart current, the switch below
  // is skipped.
  const int old = doc->GetCurrentChartIndex();
  if (old == chart) return;
  SetCurrentChart(chart);
  m_chartListWnd.DropChartThumbnail(old);
}

void CMainFrame::OnChartList() { m_chartListWnd.SetExpanded(!m_chartListWnd.GetList().IsWindowVisible()); }

void CMainFrame::OnChartListUpdate(CCmdUI* cmdUI) {
  cmdUI->Enable(IsWindowVisible());
  cmdUI->SetCheck(m_chartListWnd.IsExpanded() ? 1 : 0);
}

// On a page without a chart it returns false and leaves the three outputs untouched, so callers
// must test the result before using them.
bool CMainFrame::ChartPagePanes(int& form, int& picker, int& theme) const {
  if (m_nCurrentPage == kBarChartPage) {
    form = m_nPageForm[kBarChartPage];
    picker = m_nPicker1Item;
    theme = m_nTheme1Item;
    return true;
  }
  if (m_nCurrentPage == kFlagChartPage) {
    form = m_nPageForm[kFlagChartPage];
    picker = m_nPicker2Item;
    theme = m_nTheme2Item;
    return true;
  }
  return false;
}

void CMainFrame::OnStyleSelector() {
  int form = 0, picker = 0, theme = 0;
  if (ChartPagePanes(form, picker, theme)) m_formWnd.TogglePane(form, picker);
}

void CMainFrame::OnThemeList() {
  int form = 0, picker = 0, theme = 0;
  if (!ChartPagePanes(form, picker, theme)) return;
  // While the picker is open, the theme list toggles on its own.
  if (!m_formWnd.IsPaneCollapsed(form, picker)) {
    m_formWnd.TogglePane(form, theme);
    return;
  }
  // With the picker collapsed, the command opens the picker and makes sure the theme list is open
  // too; a theme list already open is not toggled shut.
  m_formWnd.TogglePane(form, picker);
  if (m_formWnd.IsPaneCollapsed(form, theme)) m_formWnd.TogglePane(form, theme);
}

void CMainFrame::OnChartPaneUpdate(CCmdUI* cmdUI) {
  int form = 0, picker = 0, theme = 0;
  const bool onChartPage = ChartPagePanes(form, picker, theme);
  cmdUI->Enable(onChartPage);
  const int pane = cmdUI->m_nID == 13180 ? picker : theme;
  // The page test comes first, so the form is not asked about pane 0 when no chart page is shown.
  cmdUI->SetCheck(onChartPage && !m_formWnd.IsPaneCollapsed(form, pane) ? 1 : 0);
}
