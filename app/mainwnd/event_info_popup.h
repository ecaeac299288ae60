// CEventInfoPopup: the speech-bubble window over an event of a chart view, with the event's dates, name
// and chosen columns and clickable links, shown while hovering or pinned open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/win/rect.h"
#include "platform/wxui/wx_handles.h"

class CDC;
class ColumnsCollection;
class CYarnlogDoc;
class EventInfoPopupWindow;
class cEVENT;
class wxScrollBar;
namespace gdi {
class ImageTarget;
}

class CEventInfoPopup {
 public:
  // One laid-out line; its rectangle is relative to the text's top-left, stacked from y = 0.
  struct Line {
    CRect rect;
    bool wordWrap = true;
    std::wstring link;  // empty for a line that is no link
    std::wstring text;
  };

  static constexpr int kMargin = 12, kTailHeight = 15, kTailTextTop = 27, kCornerRadius = 10;
  static constexpr UINT_PTR kFocusTimerId = 0x4118;
  static constexpr UINT kFocusPeriod = 150;
  static constexpr int kScrollBarId = 1001;
  static constexpr LONG kNoPoint = static_cast<LONG>(0x80000000);
  static constexpr const wchar_t* kBullet = L"\x2022 ";

  CEventInfoPopup();
  ~CEventInfoPopup();
  CEventInfoPopup(const CEventInfoPopup&) = delete;
  CEventInfoPopup& operator=(const CEventInfoPopup&) = delete;

  // The window, hidden, owned by the main window; true when it exists.
  bool Create();
  // The font for measuring and drawing; the view owns it.
  void SetFont(HFONT font) { m_hFont = font; }
  // A list that differs from the held one replaces it and hides the popup.
  void SetPropertyIds(const std::vector<int32_t>& ids);
  // A different event replaces the held one and hides the popup.
  void SetEvent(const std::shared_ptr<cEVENT>& event);
  // At the point (screen), beside the anchor (screen), hovering or pinned; viewScroll is the view's
  // content origin on screen. A shown popup is laid out again only for a pinned show of an unpinned one;
  // the focus timer restarts in every case. Nothing is shown without lines.
  void Show(CPoint point, const CRect& anchor, bool pinned, CPoint viewScroll, HWND ownerView,
            std::function<void()> onHide);
  // Runs a held hide action once; the pinned flag stays.
  void Hide();
  void ClearPinnedState();
  // A pinned popup moves with the view's content and hides while its anchor point is outside the view.
  void FollowView(CPoint viewScroll);
  void DestroyPopupWindow();

  bool IsPinned() const { return m_bPinned; }
  bool IsShown() const;
  HWND GetWindow() const;

  // What the window hears; points are client pixels of the popup unless said otherwise.
  void OnMouseMove(CPoint point);
  void OnLButtonDown(CPoint point);
  void OnLButtonUp(CPoint point);
  // The cursor (screen) left the window.
  void OnMouseLeave(CPoint cursor);
  void OnMouseWheel(int delta);
  // The scroll bar's request (SB_ codes) and, for thumb tracking, its position.
  void OnVScroll(int code, int position);
  void OnFocusTimer();

  // The index of the link line at the point, or the line count + 1.
  size_t HitTestLink(CPoint point) const;
  const std::vector<Line>& GetLines() const { return m_lines; }
  const CRect& GetWindowRect() const { return m_rcWindow; }
  const CRect& GetTextRect() const { return m_rcText; }
  const CRect& GetCloseBoxRect() const { return m_rcCloseBox; }
  int GetTextTop() const { return m_nTextTop; }
  bool HasScrollBar() const { return m_bHasScrollBar; }
  int GetScrollRange() const { return m_nScrollRange; }
  int GetScrollPos() const { return m_nScrollPos; }
  wxScrollBar* GetScrollBar() const { return m_pScrollBar; }
  COLORREF GetKeyColor() const { return m_keyColor; }
  // The last painted picture of the window; null before the first paint.
  const gdi::ImageTarget* GetPicture() const { return m_picture.get(); }

  // Set by the view before each show.
  CYarnlogDoc* m_pDocument = nullptr;
  const ColumnsCollection* m_pColumns = nullptr;
  int32_t m_nShownObjectId = -1;

 private:
  // How a line is measured and drawn: wrapped at the width, or on one line cut with an ellipsis.
  static UINT LineFlags(bool wordWrap);
  void BuildLines();
  // The text's width and height, each line measured with the width limit.
  CSize MeasureLines(CDC& dc, int widthLimit);
  void PlaceScrollBarAndCloseBox(bool hasScrollBar, bool pinned);
  void AddLine(const std::wstring& text, bool wordWrap, const std::wstring& link = {});
  // The window's picture drawn anew (the bubble, the text, a pinned popup's close box) and shown.
  void RenderPicture();
  // The picture handed to the window, which takes its shape from it.
  void PresentPicture();
  void DrawBubble(CDC& dc);
  void DrawText(CDC& dc);
  void DrawCloseBox(CDC& dc);
  // Moves the window to m_rcWindow and shows it, or hides it.
  void PlaceWindow(bool show);

  COLORREF m_textColor;
  COLORREF m_borderColor;
  COLORREF m_fillColor;
  COLORREF m_keyColor;
  std::function<void()> m_onHide;
  CRect m_rcAnchor;
  int m_nTextTop = kMargin;
  CPoint m_ptAnchor{0, 0};
  std::vector<Line> m_lines;
  int m_nBulletWidth = 0;
  std::vector<int32_t> m_propertyIds;
  std::shared_ptr<cEVENT> m_spEvent;
  uint64_t m_nPressedLine = ~uint64_t{0};
  HFONT m_hFont = nullptr;
  UINT_PTR m_nTimerId = kFocusTimerId;
  EventInfoPopupWindow* m_pWindow = nullptr;  // destroyed by DestroyPopupWindow
  CRect m_rcText{-1, -1, -1, -1};
  CRect m_rcWindow{-1, -1, -1, -1};
  CRect m_rcCloseBox;
  wxScrollBar* m_pScrollBar = nullptr;  // a child of the window
  bool m_bHasScrollBar = false;
  bool m_bPinned = false;
  int m_nScrollRange = 0;
  int m_nScrollPos = 0;
  std::set<HWND> m_focusWindows;
  CPoint m_ptViewScroll{0, 0};
  HWND m_hOwnerView = nullptr;
  std::shared_ptr<gdi::ImageTarget> m_picture;
};
