// Dragging a chart list tile: the drop mark under the mouse, scrolling at the edges, and the drop that
// moves the slide in the chart stack as one undo step.
#include "app/mainwnd/chart_list.h"

#include "core/engine/chart_stack.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"

namespace {

// Carries one drag from its begin notification to its drop. OnBeginDrag records the source tile,
// and mouse moves go through TrackDrag, which scrolls beyond the upper or lower edge and keeps
// m_nDropTarget and its highlight current. A button release, or a move without the button, ends in
// Drop, which changes the stack first and the tiles after it, then resets the shared indexes and
// timers.
constexpr UINT kScrollPeriodMs = 10;
constexpr int kScrollStep = 3;

}  // namespace

void CChartList::OnBeginDrag(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int item = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  if (!ItemAt(item)) return;
  m_bDragging = true;
  m_nDragSource = m_nDropTarget = item;
  POINT corner{};
  m_pDragImage.reset(CreateDragImage(item, &corner));
  const POINT at = reinterpret_cast<NMLISTVIEW*>(header)->ptAction;
  // The hot spot is the pointer's offset within the picture, so the tile does not jump when picked
  // up: a corner at (100, 40) and a pointer at (130, 50) give (30, 10).
  const bool shown = m_pDragImage && m_pDragImage->BeginDrag(0, POINT{at.x - corner.x, at.y - corner.y}) &&
                     CImageList::DragEnter(this, at);
  // The picture holds the mouse while it shows; without one the list holds it itself.
  if (!shown) SetCapture();
}

void CChartList::OnMouseMove(UINT flags, CPoint point) {
  if (!m_bDragging) return;
  // The button went up without this list hearing of it. The drop uses the last tracked target, not
  // this point.
  if (!(flags & MK_LBUTTON)) {
    Drop();
    return;
  }
  CImageList::DragMove(point);
  TrackDrag(point);
}

void CChartList::TrackDrag(CPoint point) {
  UINT where = 0;
  const int hit = HitTest(point, &where);
  if (where & LVHT_ABOVE) {
    Scroll(CSize(-kScrollStep, -kScrollStep));
    if (!m_bScrollTimer) SetTimer(kScrollUpTimer, kScrollPeriodMs);
    m_bScrollTimer = true;
  } else if (where & LVHT_BELOW) {
    Scroll(CSize(kScrollStep, kScrollStep));
    if (!m_bScrollTimer) SetTimer(kScrollDownTimer, kScrollPeriodMs);
    m_bScrollTimer = true;
  } else {
    StopScrollTimers();
  }
  if (hit == m_nDropTarget) return;
  // The picture is hidden while tiles change beneath it, and UpdateWindow paints them at once,
  // before it is shown again; otherwise the repaint and the picture would spoil each other. A hit
  // of -1 also lands here and leaves no target, so a drop there moves nothing.
  CImageList::DragShowNolock(FALSE);
  if (m_nDropTarget >= 0) {
    SetItemState(m_nDropTarget, 0, LVIS_DROPHILITED);
    RedrawItem(m_nDropTarget, true);
  }
  m_nDropTarget = hit;
  if (hit >= 0 && hit != m_nDragSource) {
    SetItemState(hit, LVIS_DROPHILITED, LVIS_DROPHILITED);
    RedrawItem(hit, true);
  }
  UpdateWindow();
  CImageList::DragShowNolock(TRUE);
}

void CChartList::OnTimer(UINT_PTR id) {
  if (id == kScrollUpTimer) Scroll(CSize(-kScrollStep, -kScrollStep));
  else if (id == kScrollDownTimer) Scroll(CSize(kScrollStep, kScrollStep));
}

void CChartList::OnLButtonUp(UINT, CPoint) {
  if (m_bDragging) Drop();
}

void CChartList::StopScrollTimers() {
  KillTimer(kScrollUpTimer);
  KillTimer(kScrollDownTimer);
  m_bScrollTimer = false;
}

void CChartList::Drop() {
  // Cleared first, so that mouse messages arriving during the calls below cannot start a second
  // drop.
  m_bDragging = false;
  if (m_pDragImage) {
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    m_pDragImage.reset();
  }
  const int source = m_nDragSource, target = m_nDropTarget;
  bool moved = false;
  if (m_pChartStack && ItemAt(source) && target >= 0) {
    // A target without a slide stands for the end of the stack's slides.
    const CChartSlide* to = GetItemSlide(target);
    // Tiles and slides count differently, since a slide without a chart has no tile. If slide 0
    // has none, dragging tile 0 onto tile 2 moves slide 1 to slide 3.
    const int from = m_pChartStack->GetSlideIndex(GetItemSlide(source));
    const int toIndex = to ? m_pChartStack->GetSlideIndex(to) : m_pChartStack->GetSlideCount(false) - 1;
    if (from >= 0 && toIndex >= 0) {
      jstartTransaction();
      JournalSlideMove(JOURNAL_BEFORE, from, from);
      m_pChartStack->MoveSlide(from, toIndex);
      JournalSlideMove(JOURNAL_AFTER, from, toIndex);
      if (CFrameWnd* frame = GetParentFrame())
        if (CDocument* doc = frame->GetActiveDocument()) doc->SetModifiedFlag();
      moved = true;
    }
  }
  if (GetCapture() == this) ReleaseCapture();
  if (moved) {
    // The highlight goes before the tiles shift, while target still names the highlighted one;
    // after a move down the list that tile sits at target - 1.
    SetItemState(target, 0, LVIS_DROPHILITED);
    MoveItem(source, target);
    SelectItem(target);
  }
  m_nDragSource = m_nDropTarget = -1;
  StopScrollTimers();
  // Sent last and synchronously, so the parent's handler finds the drag over and the tiles in
  // their new order.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONUP);
}
