// The control's slide view: its construction and message map, what the control sets, the start of the
// show, the reset of a slide, the chart's preparation, and its window's creation, size and timers.
#include "presentation/presentation_view.h"

#include <wx/event.h>
#include <wx/window.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/report_engine.h"
#include "core/events/event_array.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_map.h"
#include "platform/res/resources.h"

namespace showdeck {
namespace {

// Runs the slide view from construction to each new show. StartShow picks the slide and its chart,
// Reset clears the state left by the previous one, and PrepareChart lays the chart out; the first
// paint then does the fitting and centring. Reset can run with neither window nor chart, so its
// steps test for them. Timers carry the animation, the delayed hover highlights and the hiding of
// a resting pointer.
constexpr int kToolbarWidth = 600, kToolbarHeight = 25;
constexpr COLORREF kGlowColour = 0x00FFFF;
constexpr float kGlowOpacity = 0.75f;
constexpr int kGlowBlur = 8;

}  // namespace

VZ_IMPLEMENT_DYNCREATE(CPresentationView, CBaseChartView)

const CMessageMap* CPresentationView::GetThisMessageMap() {
  // Built once, on first use, with the base class's map first so that messages not listed here can
  // still reach its handlers. The next and previous slide commands only finish a running move in
  // this view.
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
          msgmap::MouseWheel(&CPresentationView::OnMouseWheel),
          msgmap::Command(CPresentationToolBar::kZoomIn, &CPresentationView::ZoomIn),
          msgmap::Command(CPresentationToolBar::kZoomOut, &CPresentationView::ZoomOut),
          msgmap::Command(CPresentationToolBar::kStepForward, &CPresentationView::StepForward),
          msgmap::Command(CPresentationToolBar::kStepBack, &CPresentationView::StepBack),
          msgmap::Command(kNextSlideCommand, &CPresentationView::StopAnimation),
          msgmap::Command(kPrevSlideCommand, &CPresentationView::StopAnimation),
          msgmap::Command(CPresentationToolBar::kHideScrollbars, &CPresentationView::OnToggleScrollBars),
          msgmap::Command(CPresentationToolBar::kRestartPresentation, &CPresentationView::OnRestart),
      }};
  return &map;
}

CPresentationView::CPresentationView()
    : CBaseChartView(KcxTypes::KCX_CPresentationView),
      m_pToolbar(std::make_unique<CPresentationToolBar>()),
      m_hArrow(LoadCursor(nullptr, IDC_ARROW)),
      m_hDragPointer(LoadCursor(nullptr, MAKEINTRESOURCEW(IDC_PRESENT_PAN))) {
  m_Glow.m_fOpacity = kGlowOpacity;
  m_Glow.m_Color = kGlowColour;
  m_Glow.m_nBlurSize = kGlowBlur;
  // The member initialisers have already run, so Reset finds no chart and skips zoom and
  // scrolling. The pointer starts as hidden, hence the view begins in keyboard stepping.
  Reset();
}

// The toolbar must go last: finishing a move scrolls the view, and each scroll enables the
// toolbar's step buttons.
CPresentationView::~CPresentationView() {
  StopAnimation();
  DeleteBackBuffer();
  m_pToolbar.reset();
}

int CPresentationView::GetChartType() {
  return m_pChart ? static_cast<int>(m_pChart->GetID()) : KcxTypes::KCX_NO_REPORT;
}

// The match is exact. Unlike the step mode, the effect does not survive an unknown text: it falls
// back to no highlight.
void CPresentationView::SetFocusEffectText(const CString& text) {
  if (text == L"Fade") m_nFocusEffect = CChartSlide::kFade;
  else if (text == L"Glow") m_nFocusEffect = CChartSlide::kGlow;
  else m_nFocusEffect = CChartSlide::kNoHighlight;
}

void CPresentationView::SetStepModeText(const CString& text) {
  if (text == L"Half Page Step") m_nStepMode = CChartSlide::kHalfPageStep;
  else if (text == L"Right Page Step") m_nStepMode = CChartSlide::kRightPageStep;
  else if (text == L"Center Page Step") m_nStepMode = CChartSlide::kCenterPageStep;
  else if (text == L"None") m_nStepMode = CChartSlide::kNoJustify;
}

void CPresentationView::StartShow() {
  m_pDoc = CBaseChartView::GetDocument();
  if (!m_pDoc || !m_pDoc->m_events.m_ChartStack) return;
  CChartStack& stack = *m_pDoc->m_events.m_ChartStack;
  CChartSlide* slide = nullptr;
  // The search moves on from the current slide, so the current one is set one place early: for
  // index 3 it becomes 2, and slide 3 is the first candidate.
  if (m_bPlayListStart) {
    stack.SetCurrentSlide(m_nSlideIndex - 1);
    slide = stack.GetNextSlide(true);
  } else {
    stack.SetCurrentSlide(m_nSlideIndex);
    slide = stack.GetCurrSlide();
  }
  if (!slide || !slide->GetChartView()) return;
  // The view keeps its own copy, and PrepareChart reads the step order from it, so this must come
  // before the chart is prepared.
  m_Slide = *slide;
  m_pDoc->SelectChartByNumber(static_cast<int>(stack.IndexOf(slide->GetChartView())));
  // The play list start is used up by one show; a later call takes the slide at the index unless
  // the flag is set again. Only that single-slide path asks for the height to be fitted, which
  // happens at the first draw.
  if (m_bPlayListStart) m_bPlayListStart = false;
  else m_bFitHeight = true;

  m_pChart = m_pDoc->GetActiveChart();
  if (!m_pChart) return;
  // A show started again, on this slide or another, begins at the slide's start.
  Reset();
  UpdateScrollSizes();
  PrepareChart();
  RememberToolbarRect();
  EnableStepButtons();

  // Setting the origin alone would leave the stored scroll position and the bars where they were.
  // The scroll that follows has no distance to cover but brings both into line.
  SetOrigin(CTPoint<double>(0, 0));
  ScrollToOrigin(CTPoint<double>(0, 0));
  if (m_hWnd && GetFocus() != this) SetFocus();
  HidePointer();
}

// Init needs the page size in inches and Create needs a device context to measure with, so a
// screen context is borrowed and its state restored before it is released. The event order is set
// after the layout, and the hit index is dropped because the layout it served has been replaced.
void CPresentationView::PrepareChart() {
  double width = 0, height = 0;
  m_pDoc->GetPrintableAreaInches(width, height);
  CTSize<double> page(width, height);
  m_pChart->Init(&m_pDoc->m_chartOptions, page);
  {
    CMeasuringDC screen(nullptr);
    CDC* dc = screen.get();
    const int saved = dc->SaveDC();
    PrepareChartDC(dc);
    m_pChart->Create(dc);
    dc->RestoreDC(saved);
  }
  m_pChart->ResetBrosOrder(m_Slide.m_nStepOrder);
  m_pHitIndex.reset();
}

// Keeps the chosen slide, chart, effect and step mode, and clears only what a running show
// changes. An index of -1 means none throughout.
void CPresentationView::Reset() {
  HideEventPopup();
  m_nZoomCommand = kZoom100;
  if (m_pChart) SetZoom(1.0);
  // An empty rectangle differs from the client area, so the next paint creates the back buffer
  // anew.
  m_rcBackBuffer.SetRectEmpty();
  // A move still running belongs to the slide as it was: it must not move the slide started afresh.
  if (m_bAnimating && m_hWnd) KillTimer(kAnimationTimer);
  m_bAnimating = false;
  // Emptied here and not through StopAnimation, which would first scroll to the last point. Points
  // left behind would make a later stop jump to the old target.
  m_AnimationPoints.Clear();
  m_ptLast = CPoint(0, 0);
  m_nHoveredEvent = m_nHoveredPicture = m_nHoveredAnnotation = -1;
  m_nPendingEvent = m_nPendingPicture = m_nPendingAnnotation = -1;
  m_nCurrentEvent = -1;
  m_nAnimationIndex = -1;
  m_bDragging = false;
  // Makes the next paint run ReplaceView, and with it the fit to height.
  m_bFirstDraw = true;
  m_bAtStart = m_bAtEnd = false;
  m_bDragMoved = m_bZooming = false;
  if (m_pChart) {
    SetOrigin(CTPoint<double>(0, 0));
    ScrollToOrigin(CTPoint<double>(0, 0));
    UpdateScrollSizes();
  }
  // A pointer that was hidden stays hidden and the keys keep control of the highlight; a visible
  // one gives hovering its say again.
  if (m_bPointerHidden) {
    HidePointer();
    m_bKeyboardStepping = true;
  } else {
    if (m_hWnd) SetCursor(m_hArrow);
    m_bKeyboardStepping = false;
  }
}

void CPresentationView::OnRestart() {
  Reset();
  if (m_hWnd) Invalidate(FALSE);
}

void CPresentationView::OnToggleScrollBars() {
  m_bShowScrollBars = !m_bShowScrollBars;
  UpdateScrollSizes();
  if (m_hWnd) Invalidate(FALSE);
}

// Both stay enabled even at the ends, because a further step there hands over to the host.
void CPresentationView::EnableStepButtons() {
  m_pToolbar->EnableStepBack(true);
  m_pToolbar->EnableStepForward(true);
}

// A rectangle is two points laid end to end, so each corner is converted in place. With no window
// the rectangle stays in view coordinates. FitHeight reads the result, so it must be refreshed
// whenever the toolbar moves.
void CPresentationView::RememberToolbarRect() {
  m_rcToolbar = m_pToolbar->GetRectInView();
  if (!m_hWnd) return;
  ClientToScreen(reinterpret_cast<LPPOINT>(&m_rcToolbar.left));
  ClientToScreen(reinterpret_cast<LPPOINT>(&m_rcToolbar.right));
}

void CPresentationView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  if (activate) CBaseChartView::OnActivateView(activate, activated, deactivated);
}

int CPresentationView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseChartView::OnCreate(create) == -1) return -1;
  SetOrigin(CTPoint<double>(0, 0));
  m_pDoc = CBaseChartView::GetDocument();
  // The pointer that leaves the view is the host's again: hidden, it shows, and no rest hides it there.
  GetWx()->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
    // Lets other handlers of the leave event run too.
    event.Skip();
    KillTimer(kPointerIdleTimer);
    if (m_bPointerHidden) ShowPointer();
  });
  // The toolbar has no window of its own here: the view paints it and hands it its mouse messages.
  return m_pToolbar->CreateInView(this, CRect()) ? 0 : -1;
}

// The passed size is ignored in favour of the client rectangle. In a client of 1000 by 700 the
// toolbar spans 200 to 800 across and 645 to 670 down. Below 600 pixels wide the left edge turns
// negative, and the toolbar overhangs both sides.
void CPresentationView::OnSize(UINT, int, int) {
  UpdateBars();
  if (m_pChart) UpdateScrollSizes();
  CRect client;
  GetClientRect(&client);
  const int left = (client.Width() - kToolbarWidth) / 2;
  const int bottom = client.Height() - kToolbarLift;
  m_pToolbar->MoveInView(CRect(left, bottom - kToolbarHeight, left + kToolbarWidth, bottom));
  RememberToolbarRect();
}

// The hover and idle timers would repeat, so each is killed on its first tick; the animation timer
// runs on until OnAnimationTick stops it. A hover tick promotes the pending object to the hovered
// one and empties the pending slot.
void CPresentationView::OnTimer(UINT_PTR id) {
  switch (id) {
    case kAnimationTimer:
      OnAnimationTick();
      return;
    case kPointerIdleTimer:
      KillTimer(kPointerIdleTimer);
      HidePointer();
      Invalidate(FALSE);
      return;
    case kEventHoverTimer:
      KillTimer(id);
      m_nHoveredEvent = m_nPendingEvent;
      m_nPendingEvent = -1;
      Invalidate(FALSE);
      return;
    case kPictureHoverTimer:
      KillTimer(id);
      m_nHoveredPicture = m_nPendingPicture;
      m_nPendingPicture = -1;
      Invalidate(FALSE);
      return;
    case kAnnotationHoverTimer:
      KillTimer(id);
      m_nHoveredAnnotation = m_nPendingAnnotation;
      m_nPendingAnnotation = -1;
      Invalidate(FALSE);
      return;
    default:
      OnChartTimer(id);
  }
}

}  // namespace showdeck
