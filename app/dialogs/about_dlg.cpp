// The About box: its version line in the bold font, and the banner loaded on the first colour request
// and handed to the picture control on each paint.
#include "app/dialogs/about_dlg.h"

#include "app/resources/resource_ids.h"
#include "app/shell/program_folders.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/res/resources.h"
#include "utility/file_dates.h"
#include "utility/version_info.h"

const CMessageMap* CAboutDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::CtlColor(&CAboutDlg::OnCtlColor),
                                   msgmap::Paint(&CAboutDlg::OnPaint),
                               }};
  return &map;
}

CAboutDlg::~CAboutDlg() {
  m_boldFont.DeleteObject();
  m_banner.DeleteObject();
}

BOOL CAboutDlg::OnInitDialog() {
  CWaitCursor wait;
  CDialog::OnInitDialog();
  // The font starts as a copy of the dialog's own, so that only the weight differs. It is made
  // once and kept if the dialog is opened again.
  if (!m_boldFont.m_hObject) {
    LOGFONTW font{};
    if (CFont* current = GetFont()) current->GetLogFont(&font);
    font.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&font);
  }
  DWORD major = 0, minor = 0, build = 0;
  // Version and date are read independently, and either may fail. Without the version the text
  // loses the program's name as well and consists of the date alone; without both it is empty.
  const bool versionKnown = GetModuleVersion(&major, &minor, &build);
  SYSTEMTIME modified{};
  const bool dated = GetFileModificationDate(GetProgramExePath().GetString(), &modified);
  const CWinApp* app = AfxGetApp();
  const CString text = FormatVersionText(app ? app->m_pszAppName : CString(), versionKnown, major, minor,
                                         dated ? &modified : nullptr);
  if (CWnd* version = GetDlgItem(IDC_ABOUT_VERSION)) {
    version->SetWindowText(text);
    // The control only borrows the font, which is why it is a member and not a local of this
    // method: it has to live as long as the control draws with it.
    version->SetFont(&m_boldFont);
  }
  UpdateData(FALSE);
  return TRUE;
}

// The banner is loaded here because the loader takes a device context, and a colour request brings
// one. The flag is set only after a success, so from then on requests go straight to the base
// class's brush.
HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
  if (!m_bBannerLoaded) {
    // A banner that cannot be loaded now is tried again on the next request.
    if (!CGdiPlus::LoadFileAsDIB(dc, &m_banner, AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_ABOUT_BANNER)))
      return nullptr;
    m_bBannerLoaded = 1;
  }
  return brush;
}

void CAboutDlg::OnPaint() {
  // Constructing the paint context validates the window although nothing is drawn through it.
  // Without it the system would keep sending WM_PAINT.
  CPaintDC validate(this);
  // Passes the handle alone; m_banner remains the owner, so the bitmap must not be deleted while
  // the picture control shows it. Until the banner is loaded the handle is null.
  SendDlgItemMessage(IDC_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_banner.m_hObject));
}
