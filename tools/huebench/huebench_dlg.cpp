// CHuebenchDlg: the sample colours, the Test run through the helper, and the About command.
#include "tools/huebench/huebench_dlg.h"

#include <algorithm>
#include <cwchar>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "tools/huebench/huebench_ids.h"

using namespace huebench;

namespace {

// Fills two lists with sample colours, passes them with the options to a colour dialog run through
// the helper, and shows what comes back. The members are the working copy: UpdateData moves the
// options and the selected colour between them and the controls, while the lists are refilled
// separately. The helper is loaded once when the window opens, and each test uses it again with
// the colours the last one left.
constexpr std::array<COLORREF, 12> kSampleTheme{1368555,  15031066, 11054166, 16320006, 979380,  540151,
                                                 15852046, 13187638, 11008815, 7454312,  2323676, 10914137};
constexpr COLORREF kWhite = 16777215;
constexpr UINT kSampleStartColor = 7464276;

}  // namespace

const CMessageMap* CHuebenchDlg::GetThisMessageMap() {
  // Built on the first call and chained to the base class's map, so messages without an entry here
  // still reach the dialog's own handlers.
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Message(WM_SYSCOMMAND, &CHuebenchDlg::OnSysCommand),
                                msgmap::Command(IDC_TEST, &CHuebenchDlg::OnTest)}};
  return &map;
}

CHuebenchDlg::CHuebenchDlg(std::string libraryPath)
    : CDialog(IDD_HUEBENCH_DIALOG), m_libraryPath(std::move(libraryPath)) {}

void CHuebenchDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_THEME_LIST, m_themeList);
  DDX_Control(dx, IDC_CUSTOM_LIST, m_customList);
  DDX_Check(dx, IDC_SHOW_CUSTOM, m_showCustom);
  DDX_Check(dx, IDC_SHOW_HSV, m_showHsv);
  DDX_Check(dx, IDC_SHOW_EXPANDED, m_showExpanded);
  DDX_Text(dx, IDC_SELECTED_COLOR, m_selectedColor);
}

BOOL CHuebenchDlg::OnInitDialog() {
  // Must come first: the base class runs the first data exchange, which attaches the two list
  // members to their controls, and they are filled below.
  CDialog::OnInitDialog();
  m_themeColors = kSampleTheme;
  m_themeCount = static_cast<int>(kSampleTheme.size());
  ShowColours(m_themeList, m_themeColors.data(), m_themeCount);
  m_customColors.fill(kWhite);
  m_customColors[0] = 2154386;
  m_customColors[1] = 3671751;
  m_customCount = static_cast<int>(m_customColors.size());
  ShowColours(m_customList, m_customColors.data(), m_customCount);
  m_helper.Load(m_libraryPath);
  m_selectedColor = kSampleStartColor;
  m_showCustom = m_showHsv = m_showExpanded = 1;
  // Copies the members to the controls, so it has to follow the assignments above.
  UpdateData(FALSE);
  return TRUE;
}

void CHuebenchDlg::ShowColours(CWnd& list, const COLORREF* colours, int count) {
  list.SendMessage(LB_RESETCONTENT);
  for (int i = 0; i < count; ++i) {
    wchar_t line[16];
    // Decimal, so white reads 16777215; a 32-bit colour has at most ten digits and fits the 16
    // characters.
    std::swprintf(line, 16, L"%ld", static_cast<long>(colours[i]));
    list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  }
}

// Each step that fails ends the test and leaves the window as it was.
void CHuebenchDlg::OnTest() {
  if (!UpdateData(TRUE)) return;
  if (m_helper.SetThemeColors(m_themeColors.data(), m_themeCount) != 0) return;
  if (m_helper.SetCustomColors(m_customColors.data(), m_customCount) != 0) return;
  m_helper.SetCurrentlySelectedColor(m_selectedColor, true);
  // Only a plain check mark counts as on; the third state of a check box, 2, would be off.
  m_helper.ShowCustomColors(m_showCustom == 1);
  m_helper.ShowHSV(m_showHsv == 1);
  m_helper.ShowWindowExpanded(m_showExpanded == 1);
  if (m_helper.RunDialog() != 1) return;

  // The answer goes to a local array first, so the members keep their colours when the call fails.
  std::array<COLORREF, 12> theme{};
  int count = 0;
  if (m_helper.GetThemeColors(theme.data(), &count) != 0) return;
  // The buffers hold no more than the lists do, whatever a library answers.
  m_themeCount = std::clamp(count, 0, static_cast<int>(theme.size()));
  // A count of 30 has become 12 and one of -1 has become 0, so the copy stays inside both arrays.
  std::copy_n(theme.begin(), m_themeCount, m_themeColors.begin());
  ShowColours(m_themeList, m_themeColors.data(), m_themeCount);

  std::array<COLORREF, 24> custom{};
  count = 0;
  if (m_helper.GetCustomColors(custom.data(), &count) != 0) return;
  m_customCount = std::clamp(count, 0, static_cast<int>(custom.size()));
  std::copy_n(custom.begin(), m_customCount, m_customColors.begin());
  ShowColours(m_customList, m_customColors.data(), m_customCount);
  m_selectedColor = m_helper.GetCurrentlySelectedColor();
  UpdateData(FALSE);
}

LRESULT CHuebenchDlg::OnSysCommand(WPARAM command, LPARAM extra) {
  // Windows uses the low four bits of a system command itself, so they are masked off before
  // comparing: 0xF012 counts as 0xF010. Other commands go to the default handling, which moves and
  // closes the window.
  if ((command & 0xFFF0) != IDM_ABOUTBOX) return DefWindowProc(WM_SYSCOMMAND, command, extra);
  CDialog about(IDD_ABOUTBOX, this);
  about.DoModal();
  return 0;
}
