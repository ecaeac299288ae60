// CWhichEventsDlg: what a new chart charts (all events, or those the current page restricts to) and,
// for a flag chart, whether it is horizontal or vertical; with "Set as Default" the choice is kept.
#pragma once

#include "platform/mfc/dialog.h"

class CWhichEventsDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 369;
  static constexpr int IDC_ALL_EVENTS = 1371, IDC_SOME_EVENTS = 1372, IDC_EVENTS_GROUP = 1484, IDC_ORIENTATION_GROUP = 1485,
                       IDC_HORIZONTAL = 1486, IDC_VERTICAL = 1487, IDC_SET_AS_DEFAULT = 1072;
  // The event entry page's kind: radio 1372 speaks of checked events there.
  static constexpr int kEventEntryPage = 4;

  // pageKind: the kind of the main window's active page.
  explicit CWhichEventsDlg(int pageKind, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  // 0 all events; 1 the restricted set.
  int m_nEventsChoice = 0;
  // 0 horizontal; 1 vertical.
  int m_nOrientation = 0;
  // Nonzero: the orientation can be chosen.
  int m_nOrientationAllowed = 0;
  int m_bSetAsDefault = 0;
  int m_nPageKind;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ChooseEvents(int choice);
  void ChooseOrientation(int orientation);
  void OnAllEvents() { ChooseEvents(0); }
  void OnSomeEvents() { ChooseEvents(1); }
  void OnHorizontal() { ChooseOrientation(0); }
  void OnVertical() { ChooseOrientation(1); }
};

// The dialog's template in dialog units, registered with the program's resources.
void RegisterWhichEventsTemplate();
