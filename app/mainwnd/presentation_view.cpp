// CPresentationView's construction, message map, starting a presentation, resetting and preparing a
// slide, its window's creation and size, and its keys.
#include "app/mainwnd/presentation_view.h"

#include "app/mainwnd/presentation_toolbar.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/events/event_array.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

namespace {

// With the lift below, a window 1024 by 768 gets the toolbar at left (1024 - 600) / 2 = 212,
// bottom 768 - 30 = 738 and top 713.
constexpr int kToolbarWidth = 600, kToolbarHeight = 25;
// The toolbar's bottom edge lies this far above the window's.
constexpr int kToolbarLift = 30;
// A COLORREF holds its bytes as 0x00BBGGRR, so this is full red and green without blue: yellow.
constexpr COLORREF kGlowColour = 0x00FFFF;
constexpr float kGlowOpacity = 0.75f;
constexpr int kGlowBlur = 8;

}  // namespace

VZ_IMPLEMENT_DYNCREATE(CPresentationView, CBaseChartView)

const CMessageMap* CPresentationView::GetThisMessageMap() {
  static const CMessageMap map{
      CBaseChartView::GetThisMessageMap(),
      {
          msgmap::Create(&CPresentationView::OnCreate),
          msgmap::Size(&CPresentationView::OnSize),
          msgmap::Timer(&CPresentationView::OnTimer),
          msgmap::KeyDown(&CPresentationView::OnKeyDown),
          msgmap::EraseBkgnd(&CPresentationView::OnEraseBkgnd),
          msgmap::Mouse(WM_MOUSEMOVE, &CPresentationView::OnMouseMove),
          msgmap::Mouse(WM_LBUTTONDOWN, &CPresentationView::OnLButtonDown),
          msgmap::Mouse(WM_LBUTTONUP, &CPresentationView::OnLButtonUp),
          msgmap::Mouse(WM_NCMOUSEMOVE, &CPresentationView::OnNcMouseMove),
          msgmap::MouseWheel(&CPresentationView::OnMouseWheel),
          msgmap::Command(kToggleScrollBarsCommand, &CPresentationView::OnToggleScrollBars),
          msgmap::Command(kRestartCommand, &CPresentationView::OnRestart),
          msgmap::Command(kZoomInCommand, &CPresentationView::OnZoomIn),
          msgmap::Command(kZoomOutCommand, &CPresentationView::OnZoomOut),
          msgmap::Command(kStepForwardCommand, &CPresentationView::OnStepForward),
          msgmap::Command(kStepBackCommand, &CPresentationView::OnStepBack),
          msgmap::Command(kNextSlideCommand, &CPresentationView::OnNextSlide),
          msgmap::Command(kPrevSlideCommand, &CPresentationView::OnPrevSlide),
          msgmap::Command(kGoToChartCommand, &CPresentationView::OnGoToChart),
      }};
  return &map;
}

// The toolbar object exists from here until the destructor, so the other methods use m_pToolbar
// without a null check; its menu and buttons wait for OnCreate.
CPresentationView::CPresentationView()
    : CBaseChartView(KcxTypes::KCX_CPresentationView),
      m_pToolbar(std::make_unique<CPresentationToolBar>()),
      m_hPanCursor(LoadCursor(nullptr, MAKEINTRESOURCEW(IDC_PRESENT_PAN))),
      m_hArrowCursor(LoadCursor(nullptr, IDC_ARROW)) {
  m_Glow.m_fOpacity = kGlowOpacity;
  m_Glow.m_Color = kGlowColour;
  m_Glow.m_nBlurSize = kGlowBlur;
  // A presentation begins with the cursor out of sight until the pointer moves.
  HideCursor();
  // Runs after HideCursor because it derives m_bKeyboardStep from m_bCursorHidden. There is no
  // chart and no window yet, so its steps guarded by m_pChart and m_hWnd are skipped.
  ResetSlideState();
}

CPresentationView::~CPresentationView() {
  StopAnimation();
  DeleteBackBuffer();
  // The toolbar keeps a plain pointer back to this view, so it goes before the view's own members
  // and bases do.
  m_pToolbar.reset();
  // The view was never in the document's list of views: only the pointers go.
  m_pChart = nullptr;
  m_pDoc = nullptr;
  m_pDocument = nullptr;
}

// Both pointers must name the same document: m_pDoc serves this class with its full type,
// m_pDocument serves the framework and the base classes.
void CPresentationView::SetPresentedDocument(CYarnlogDoc* doc) {
  m_pDoc = doc;
  m_pDocument = doc;
}

int CPresentationView::GetChartType() { return m_pChart ? static_cast<int>(m_pChart->GetID()) : KcxTypes::KCX_NO_REPORT; }

// Null only follows from a missing document here. StartPresentation, ShowSlide and
// CollectSlideNames use the result unchecked, so m_pDoc must be set before they reach it.
CChartStack* CPresentationView::GetStack() const { return m_pDoc ? m_pDoc->m_events.m_ChartStack.get() : nullptr; }

void CPresentationView::KillTimers() {
  if (!m_hWnd) return;
  KillTimer(CPresentationToolBar::kCursorHideTimer);
  // The toolkit's cursor is one for the whole program: the windows shown after the presentation need it.
  if (m_bCursorHidden) SetCursor(m_hArrowCursor);
}

void CPresentationView::SetFocusEffect(const CString& text) {
  if (text == L"Fade") {
    m_WorkingSlide.m_nHighlight = CChartSlide::kFade;
  } else if (text == L"Glow") {
    m_WorkingSlide.m_nHighlight = CChartSlide::kGlow;
  } else {
    m_WorkingSlide.m_nHighlight = CChartSlide::kNoHighlight;
  }
}

// Unlike SetFocusEffect, which falls back to no highlight, a text that matches none of these
// leaves the mode as it was. Both change the working slide alone, so the next ShowSlide overwrites
// the choice with the slide's own.
void CPresentationView::SetStepMode(const CString& text) {
  if (text == L"Half Page Step") m_WorkingSlide.m_nJustify = CChartSlide::kHalfPageStep;
  if (text == L"Right Page Step") m_WorkingSlide.m_nJustify = CChartSlide::kRightPageStep;
  if (text == L"Center Page Step") m_WorkingSlide.m_nJustify = CChartSlide::kCenterPageStep;
  if (text == L"None") m_WorkingSlide.m_nJustify = CChartSlide::kNoJustify;
}

void CPresentationView::StartPresentation() {
  if (!m_pDoc) return;
  CChartStack* stack = GetStack();
  if (m_bAllSlides) {
    // The stack is set one place before the start slide so that asking for the next slide begins
    // at the start slide itself: start 3 sets 2, start 0 sets -1.
    stack->SetCurrentSlide(m_nStartSlide - 1);
    CChartSlide* slide = stack->GetNextSlide(true);
    if (!slide) return;
    ShowSlide(*slide);
  }
  // Needed when m_bAllSlides is off: ShowSlide has not run then, so the document's active chart is
  // presented with the working slide's settings as they stand.
  m_pChart = m_pDoc->GetActiveChart();
  ARRAY<CString> names;
  CollectSlideNames(names);
  m_pToolbar->SetChartNames(names);
  m_pToolbar->SetCurrentChart(m_nStartSlide);
  UpdateScrollSizes();
  PrepareChart();
  RefreshToolbarRect();
  UpdateToolbarButtons();
  SetOrigin(CTPoint<double>(0, 0));
  ScrollToPoint(CTPoint<double>(0, 0));
}

void CPresentationView::ShowSlide(CChartSlide& slide) {
  m_WorkingSlide = slide;
  m_pDoc->SelectChartByNumber(static_cast<int>(GetStack()->IndexOf(slide.GetChartView())));
  // Read again only after the selection, which decides what the document's active chart is.
  m_pChart = m_pDoc->GetActiveChart();
}

void CPresentationView::CollectSlideNames(ARRAY<CString>& names) {
  names.Clear();
  CChartStack* stack = GetStack();
  const int count = stack->GetSlideCount(false);
  for (int i = 0; i < count; ++i) {
    CChartSlide* slide = stack->GetSlide(i);
    // A name's place counts the included slides only: if slide 1 of 0, 1, 2 is left out, names 0
    // and 1 stand for slides 0 and 2. A place in this list is therefore not a stack index.
    if (slide->m_bInPresentation && slide->GetChartView()) names.Insert(CString(slide->GetChartView()->GetName()));
  }
}

void CPresentationView::ResetSlideState() {
  HideEventPopup();
  m_nZoomLevel = kZoom100;
  if (m_pChart) SetZoom(1.0);
  m_rcLastClient.SetRectEmpty();
  // A pan still running belongs to the slide as it was: it must not move the slide started afresh.
  if (m_bAnimationTimer && m_hWnd) KillTimer(kAnimationTimer);
  m_bAnimationTimer = false;
  m_AnimationPath.Clear();
  m_ptLast = CPoint(0, 0);
  m_nHoverEvent = m_nHoverImage = m_nHoverAnnotation = -1;
  m_nPendingEvent = m_nPendingImage = m_nPendingAnnotation = -1;
  // -1 means that no event is revealed yet: CanShowEventPopup accepts indexes from 0 up to the
  // current step, so it refuses them all now.
  m_nCurrentStep = -1;
  m_nAnimationIndex = -1;
  m_bDragging = m_bAtStart = m_bAtEnd = m_bPanned = m_bInstantScroll = false;
  m_bFitPending = true;
  if (m_pChart) {
    SetOrigin(CTPoint<double>(0, 0));
    ScrollToPoint(CTPoint<double>(0, 0));
    UpdateScrollSizes();
  }
  // A hidden cursor stays hidden where it is now, and hovering waits for the pointer to move.
  m_bKeyboardStep = m_bCursorHidden;
  if (m_bCursorHidden) HideCursor();
  else if (m_hWnd) SetCursor(m_hArrowCursor);
}

void CPresentationView::PrepareChart() {
  if (!m_pDoc || !m_pChart) return;
  double width = 0, height = 0;
  // The layout follows the document's printable area, not the window, so resizing the window does
  // not call for a new layout.
  m_pDoc->GetPrintableAreaInches(width, height);
  CTSize<double> page(width, height);
  m_pChart->Init(&m_pDoc->m_chartOptions, page);
  {
    CMeasuringDC screen(nullptr);
    CDC* dc = screen.get();
    // PrepareChartDC changes the context for measuring; the saved state is put back before the
    // screen context is released at the end of the block.
    const int saved = dc->SaveDC();
    PrepareChartDC(dc);
    m_pChart->Create(dc);
    dc->RestoreDC(saved);
  }
  // The slide's step order is applied last, to the chart that Init and Create have just laid out.
  m_pChart->ResetBrosOrder(m_WorkingSlide.m_nStepOrder);
}

// Deactivation is not passed on, so the base class acts on activation only.
void CPresentationView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  if (activate) CBaseChartView::OnActivateView(activate, activated, deactivated);
}

int CPresentationView::OnCreate(LPCREATESTRUCT) {
  SetOrigin(CTPoint<double>(0, 0));
  // Replaces whatever m_pDoc held, so the framework's document must already be set when the window
  // is created; otherwise m_pDoc becomes null and StartPresentation does nothing.
  m_pDoc = dynamic_cast<CYarnlogDoc*>(CView::GetDocument());
  // The empty rectangle is provisional, since OnSize places the toolbar. Returning -1 from
  // WM_CREATE makes the creation of the view's window fail too.
  return m_pToolbar->CreateInView(this, CRect()) ? 0 : -1;
}

void CPresentationView::OnSize(UINT, int, int) {
  UpdateBars();
  if (m_pChart) UpdateScrollSizes();
  CRect window;
  // The whole window is measured, not the client area, so scroll bars that UpdateBars shows or
  // hides do not shift the toolbar. In a window narrower than the toolbar, left turns negative and
  // both ends are cut off equally.
  GetWindowRect(&window);
  const int left = (window.Width() - kToolbarWidth) / 2;
  const int bottom = window.Height() - kToolbarLift;
  m_pToolbar->MoveInView(CRect(left, bottom - kToolbarHeight, left + kToolbarWidth, bottom));
  RefreshToolbarRect();
}

void CPresentationView::RefreshToolbarRect() {
  m_rcToolbar = m_pToolbar->GetRectInView();
  if (!m_hWnd) return;
  // A RECT is laid out as two POINTs, left with top and right with bottom, so each call converts
  // one corner in place. Without a window the rectangle stays in view coordinates.
  ClientToScreen(reinterpret_cast<LPPOINT>(&m_rcToolbar.left));
  ClientToScreen(reinterpret_cast<LPPOINT>(&m_rcToolbar.right));
}

void CPresentationView::OnTimer(UINT_PTR id) {
  if (id == kAnimationTimer) {
    AnimationStep();
    return;
  }
  // The result is ignored, so the chart's timer handler also receives the ids of the hover and
  // cursor timers.
  OnPointerTimer(id);
  OnChartTimer(id);
}

// The stepping keys return at once, which keeps the base class from acting on them as well; the
// zoom keys, Escape and all others go on to it. The letters are virtual key codes, so they match
// with or without Shift.
void CPresentationView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  switch (key) {
    case VK_RETURN: case VK_SPACE: case VK_NEXT: case VK_RIGHT: case VK_DOWN: case 'N':
      OnStepForward();
      return;
    case VK_PRIOR: case VK_LEFT: case VK_UP: case 'P':
      OnStepBack();
      return;
    case VK_ADD:
      OnZoomIn();
      break;
    case VK_SUBTRACT:
      OnZoomOut();
      break;
    case VK_ESCAPE:
      StopAnimation();
      // Posted rather than sent, so this handler finishes before the main window ends the
      // presentation. The source passed is the view's window handle, whereas the toolbar passes
      // its object pointer with the same command.
      if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, kEndPresentationCommand, reinterpret_cast<LPARAM>(GetSafeHwnd()));
      break;
    default:
      break;
  }
  CBaseChartView::OnKeyDown(key, repeat, flags);
}
