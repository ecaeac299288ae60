// The start screen: its links in a larger font with their bullets, the card picture that shapes the
// window, the hovered link's fill, and the choice it hands back.
#include "app/dialogs/open_file_wizard.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/resources/resource_ids.h"
#include "app/shell/program_folders.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region_calls.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"  // IDOK

namespace {

// Paints a picture as the dialog's background, cuts the window to its outline and treats four
// child windows as links. The first erase loads the picture, and later ones repaint it with the
// bullets and the hover fill. Mouse moves keep m_pHoveredLink current and invalidate the areas
// affected, and a button release turns it into a command. The command handlers set the result
// members and then call OnOK, which reads the check box and closes the dialog.
constexpr COLORREF kMagenta = RGB(255, 0, 255), kLinkText = RGB(255, 255, 255), kHoverFill = RGB(0x1F, 0x2A, 0x46);
constexpr int kHoverMargin = 2, kBulletGap = 4;

// Peeking one byte also rejects a file that opens but is empty.
bool IsReadableFile(const CString& path) {
  if (path.IsEmpty()) return false;
  std::ifstream file(std::filesystem::path(text::ToUtf8(path.GetString())), std::ios::binary);
  return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

}  // namespace

const CMessageMap* COpenFileWizard::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::EraseBkgnd(&COpenFileWizard::OnEraseBkgnd),
                                   msgmap::CtlColor(&COpenFileWizard::OnCtlColor),
                                   msgmap::Mouse(WM_MOUSEMOVE, &COpenFileWizard::OnMouseMove),
                                   msgmap::Mouse(WM_LBUTTONUP, &COpenFileWizard::OnLButtonUp),
                                   msgmap::Mouse(WM_RBUTTONUP, &COpenFileWizard::OnRButtonUp),
                                   msgmap::Command(IDC_START_CREATE_NEW, &COpenFileWizard::OnCreateNew),
                                   msgmap::Command(IDC_START_OPEN_EXISTING, &COpenFileWizard::OnOpenExisting),
                                   msgmap::Command(IDC_START_VIEW_SAMPLE, &COpenFileWizard::OnViewSample),
                                   msgmap::Destroy(&COpenFileWizard::OnDestroy),
                               }};
  return &map;
}

COpenFileWizard::COpenFileWizard(CWnd* parent) : CDialog(IDD, parent) {}

void COpenFileWizard::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_START_SHOW_EVERY_TIME, m_nShowEveryTime);
  DDX_Control(dx, IDC_START_CREATE_NEW, m_CreateNew);
  DDX_Control(dx, IDC_START_OPEN_EXISTING, m_OpenExisting);
  DDX_Control(dx, IDC_START_QUICK_START, m_QuickStart);
  DDX_Control(dx, IDC_START_VIEW_SAMPLE, m_ViewSample);
}

BOOL COpenFileWizard::OnInitDialog() {
  CDialog::OnInitDialog();
  // The caller's flag is put on the box after the base class has run, since the exchange there
  // works with m_nShowEveryTime instead.
  CheckDlgButton(IDC_START_SHOW_EVERY_TIME, m_bShowEveryTime ? BST_CHECKED : BST_UNCHECKED);
  if (CWinApp* app = AfxGetApp()) SetWindowText(app->m_pszAppName);

  // OnDestroy deletes the font, so a dialog shown again makes a new one from its new controls.
  if (!m_LinkFont.m_hObject) {
    LOGFONTW font{};
    if (CFont* current = m_CreateNew.GetFont()) current->GetLogFont(&font);
    // Moves the height one away from zero whichever sign it has, so -11 becomes -12 and 11 becomes
    // 12; adding 1 to a negative height would shrink the text.
    font.lfHeight += font.lfHeight < 0 ? -1 : 1;
    m_LinkFont.CreateFontIndirect(&font);
  }
  for (CWnd* link : {&m_CreateNew, &m_OpenExisting, &m_QuickStart, &m_ViewSample}) link->SetFont(&m_LinkFont);

  if (!IsReadableFile(GetExampleFilePath())) m_ViewSample.ShowWindow(SW_HIDE);
  // Hidden links stay in the loops over the four, which test visibility, so this one gets no
  // bullet and no hover.
  m_QuickStart.ShowWindow(SW_HIDE);
  return TRUE;
}

// The picture has to be loaded already. The difference in client size is added to the outer window
// size, which leaves the borders as they are.
bool COpenFileWizard::FitToPicture() {
  BITMAP picture{};
  m_Background.GetBitmap(&picture);
  CRect client;
  GetClientRect(&client);
  const int dx = picture.bmWidth - client.Width(), dy = picture.bmHeight - client.Height();
  // A dialog unit is a quarter of cx wide and an eighth of cy high. With base units of 8 by 16, a
  // difference of 1 pixel is corrected, while 2 pixels in either direction leave the window alone.
  const DialogBaseUnits units = GetBaseUnits();
  // Less than one dialog unit each way: the template's rounding, not a picture of another size.
  if ((dx == 0 && dy == 0) || std::abs(dx) * 4 >= units.cx || std::abs(dy) * 8 >= units.cy) return false;
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// The region is made only when the picture arrives or the window changed size, and without a redraw: a
// redraw from here would ask for another erase every time.
BOOL COpenFileWizard::OnEraseBkgnd(CDC* dc) {
  // A window made again from the same object has no shape yet.
  CRgn shape;
  // GetWindowRgn copies into an existing region, so an empty one is made first. ERROR means that
  // the window has none.
  shape.CreateRectRgn(0, 0, 0, 0);
  bool shapeWindow = GetWindowRgn(shape) == ERROR;
  if (!m_Background.m_hObject) {
    if (!CGdiPlus::LoadFileAsDIB(dc, &m_Background, AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_START_SCREEN_CARD)))
      return FALSE;
    shapeWindow = true;
  }
  // Comes before the client size is read, because the region and the painting below have to use
  // the corrected size.
  if (FitToPicture()) shapeWindow = true;
  CRect client;
  GetClientRect(&client);
  if (shapeWindow) {
    DIBSECTION section{};
    m_Background.GetObject(sizeof section, &section);
    // A positive height in a DIB header means the rows are stored from the bottom up; the region
    // would be upside down if this were mistaken.
    const bool bottomUp = section.dsBmih.biHeight > 0;
    // Pixels in magenta are left out of the window's shape. Once SetWindowRgn succeeds the system
    // owns the region, so it is not deleted here.
    if (HRGN card = CGdiPlus::CreateTransparentRegion(dc, client, &m_Background, kMagenta, false, bottomUp))
      SetWindowRgn(card, FALSE);
  }
  CGdiPlus::PaintDIB(dc, &m_Background, client);
  PaintBullets(dc);
  // The fill reaches 2 pixels beyond the link and the bullet ends at least 4 pixels before it, so
  // painting the fill last does not cover the bullet.
  if (m_pHoveredLink) dc->FillSolidRect(HoverRect(*m_pHoveredLink), kHoverFill);
  return TRUE;
}

void COpenFileWizard::PaintBullets(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  Gdiplus::Brush* white = CGdiPlus::CreateSolidBrush(kLinkText);
  if (!white) return;
  CGdiPlus::SetGDIPaintQualityHigh(true);
  for (CWnd* link : {&m_CreateNew, &m_OpenExisting, &m_QuickStart, &m_ViewSample}) {
    if (!link->m_hWnd || !link->IsWindowVisible()) continue;
    const CRect text = LinkRect(*link);
    // A link 20 pixels high gets a diameter of 8, placed 6 below its top; the deflation then
    // leaves a dot of 6.
    const int diameter = static_cast<int>(text.Height() * 0.4);
    CRect bullet(CPoint(text.left - kBulletGap - diameter, text.top + (text.Height() - diameter) / 2),
                 CSize(diameter, diameter));
    bullet.DeflateRect(1, 1);
    CGdiPlus::FillEllipse(dc, bullet, client, *white);
  }
  // Quality is put back and the brush deleted here, so a return added inside the loop would skip
  // both.
  CGdiPlus::SetGDIPaintQualityHigh(false);
  delete white;
}

CRect COpenFileWizard::LinkRect(const CWnd& link) const {
  CRect rect;
  link.GetWindowRect(&rect);
  CPoint topLeft(rect.left, rect.top), bottomRight(rect.right, rect.bottom);
  ScreenToClient(&topLeft);
  ScreenToClient(&bottomRight);
  return CRect(topLeft, bottomRight);
}

CRect COpenFileWizard::HoverRect(const CWnd& link) const {
  CRect rect = LinkRect(link);
  rect.InflateRect(kHoverMargin, kHoverMargin);
  return rect;
}

// The white text colour is set for every kind of control, before the button case is singled out.
HBRUSH COpenFileWizard::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
  dc->SetTextColor(kLinkText);
  if (kind != CTLCOLOR_BTN) return brush;
  // The check box shows the card through unless themed buttons draw their own background.
  CUxTheme::HTHEME buttons = m_theme.IsLoaded() ? m_theme.OpenThemeData(this, L"Button") : nullptr;
  if (buttons) {
    m_theme.CloseThemeData(buttons);
    return brush;
  }
  dc->SetBkMode(TRANSPARENT);
  // A null brush paints nothing, which leaves the card visible behind the check box.
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void COpenFileWizard::OnMouseMove(UINT, CPoint point) {
  CWnd* hovered = nullptr;
  for (CWnd* link : {&m_CreateNew, &m_OpenExisting, &m_QuickStart, &m_ViewSample}) {
    if (link->m_hWnd && link->IsWindowVisible() && LinkRect(*link).PtInRect(point)) {
      hovered = link;
      break;
    }
  }
  // Without this test each mouse move would repaint the link. On a change, both the old and the
  // new rectangle are invalidated, at the same enlarged size the fill uses.
  if (hovered == m_pHoveredLink) return;
  if (m_pHoveredLink) InvalidateRect(HoverRect(*m_pHoveredLink));
  m_pHoveredLink = hovered;
  if (m_pHoveredLink) InvalidateRect(HoverRect(*m_pHoveredLink));
}

void COpenFileWizard::OnLButtonUp(UINT, CPoint) {
  // A click on the card outside the links counts as creating a new document, as does a right click
  // anywhere on it.
  if (!m_pHoveredLink) {
    OnCreateNew();
    return;
  }
  // Posted, so the link's handler runs from the message map after this one has returned.
  PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_pHoveredLink->GetDlgCtrlID()), 0), 0);
}

void COpenFileWizard::OnRButtonUp(UINT, CPoint) { OnCreateNew(); }

void COpenFileWizard::OnCreateNew() {
  m_bCreateNew = TRUE;
  OnOK();
}

void COpenFileWizard::OnOpenExisting() {
  m_bCreateNew = FALSE;
  OnOK();
}

void COpenFileWizard::OnViewSample() {
  m_bCreateNew = FALSE;
  // Set before OnOK, because the caller reads it once the dialog has ended.
  m_strFileToOpen = GetExampleFilePath();
  OnOK();
}

void COpenFileWizard::OnOK() {
  // Brings the box's state into m_nShowEveryTime, which the next line reads. Closing by Enter
  // arrives here directly and leaves m_bCreateNew at its initial TRUE.
  UpdateData(TRUE);
  m_bShowEveryTime = m_nShowEveryTime == BST_CHECKED;
  EndDialog(IDOK);
}

void COpenFileWizard::OnDestroy() {
  // The picture is kept for another showing, while the hover and the font belong to the controls
  // being destroyed.
  m_pHoveredLink = nullptr;
  m_LinkFont.DeleteObject();
}
