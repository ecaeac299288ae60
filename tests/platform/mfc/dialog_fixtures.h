// Small dialog templates and dialogs for the dialog tests, and a modal run driven by a script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"

namespace mfctest {

inline constexpr UINT IDD_ORDER = 4100;
inline constexpr int IDC_NAME = 1001, IDC_COPIES = 1002, IDC_COLLATE = 1003, IDC_PORTRAIT = 1004,
                     IDC_LANDSCAPE = 1005, IDC_BOTH = 1006, IDC_PAPER = 1007;

// An order form: a name (at most 20 characters), copies (1 to 99), a check box, a radio group of three
// and a paper list whose choice may have at most 5 characters. 200 x 100 dialog units in "MS Sans Serif" 8.
void RegisterOrderTemplate();

class COrderDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  COrderDlg() : CDialog(IDD_ORDER) {}
  BOOL OnInitDialog() override;

  CString m_name;
  int m_copies = 1;
  int m_collate = 0;
  int m_orientation = 0;
  CString m_paper;
  std::vector<std::string> m_events;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnDestroyMessage() { m_events.push_back("destroy"); }
};

// Runs the script once the modal wait that starts next is running.
void WhenModal(std::function<void()> script);
// Runs the dialog or sheet modally with the script.
template <class Modal>
INT_PTR RunModal(Modal& modal, std::function<void()> script) {
  WhenModal(std::move(script));
  return modal.DoModal();
}
// Presses a button of a dialog as a click does.
void Click(CWnd& dialog, int id);

}  // namespace mfctest
