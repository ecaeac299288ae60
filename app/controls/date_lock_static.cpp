// The date range display's painting: the text, and the lock mark after it.
#include "app/controls/date_lock_static.h"

#include <algorithm>

#include "app/controls/keyed_picture.h"
#include "app/resources/resource_ids.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/res/resources.h"
#include "platform/win/system_metrics.h"

// The control paints itself entirely: background, then the text on one vertically centred line,
// then the lock picture if the range is locked and there is text. Painting also records where the
// mark went in m_lockRect, which GetLockRect hands out, so that place is only as fresh as the last
// paint.
VZ_IMPLEMENT_DYNCREATE(CDateLockStatic, CStatic)

const CMessageMap* CDateLockStatic::GetThisMessageMap() {
  static const CMessageMap map{CStatic::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CDateLockStatic::OnCreate),
                                   msgmap::Size(&CDateLockStatic::OnSize),
                                   msgmap::Paint(&CDateLockStatic::OnPaint),
                               }};
  return &map;
}

namespace {
constexpr UINT kFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
}  // namespace

int CDateLockStatic::OnCreate(LPCREATESTRUCT) {
  // Without its picture the control shows the text alone.
  if (!m_lock.GetSafeHandle()) CGdiPlus::LoadFileAsDIB(nullptr, &m_lock, AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_DATE_LOCK));
  SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged);
  return 0;
}

void CDateLockStatic::OnSize(UINT, int, int) { SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged); }

void CDateLockStatic::SetLocked(int32_t locked) {
  m_nLocked = locked;
  Invalidate();
}

void CDateLockStatic::GetLockRect(LPRECT rect) const {
  if (!rect) return;
  // The state is checked again here because m_lockRect still holds the old place between
  // SetLocked(0) and the next paint.
  const bool shown = m_nLocked && !GetWindowTextString().IsEmpty();
  *rect = shown ? m_lockRect : CRect();
}

void CDateLockStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  const CString text = GetWindowTextString();
  const CSize lock = KeyedPictureSize(m_lock);
  CRect area = client;
  // Room for the mark is kept even while unlocked, so the text is not cut differently when the
  // lock changes. With a client 200 wide and a mark of 10, the text ends at 188.
  area.right = client.right - lock.cx - 2;
  if (GetFont()) dc.SelectObject(GetFont());
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  // A space stands in for an empty text so that there is still a line height to centre.
  const CSize extent = dc.GetTextExtent(text.IsEmpty() ? CString(L" ") : text);
  area.top = client.top + (client.Height() - extent.cy) / 2;
  area.bottom = area.top + extent.cy;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  // Emptied before the early return, so a paint without the mark leaves no old place behind.
  m_lockRect.SetRectEmpty();
  if (!m_nLocked || text.IsEmpty() || lock.cx <= 0) return;
  // After the text, or after the area's end where the text was cut short, so the mark stays in view.
  const int left = std::min(area.left + extent.cx, area.right) + 2;
  // With that text end of 188, a text 60 wide puts the mark at 62, and one 300 wide puts it at
  // 190, ending exactly at the client's right edge.
  const int top = client.top + (client.Height() - lock.cy) / 2;
  m_lockRect.SetRect(left, top, left + lock.cx, top + lock.cy);
  PaintKeyedPicture(dc, m_lock, m_lockRect);
}
