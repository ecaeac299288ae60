// The Search dialog's three pages: Simple (one text in one chosen field), Date & Time (a date or a
// range), and Advanced (every field with dates, which edits the document's stored criterion).
#pragma once

#include <cstdint>
#include <memory>

#include "app/controls/date_edit.h"
#include "app/controls/property_page_ux.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/edit.h"
#include "platform/win/cstring.h"

class CSearchDlg;

// Moves the focus among page's visible enabled tab stops on Tab and Shift+Tab, and swallows the key's
// press and release; TRUE when the message was the page's.
BOOL MoveSearchPageFocus(CWnd* page, const MSG* msg);

class CSearchSimpleDlg : public CPropertyPageUx {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  enum Kind : int32_t { kAnywhere, kEventName, kNotes, kPlace, kSources, kCategory, kKindCount };

  CSearchSimpleDlg();

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Makes the text box once a field is chosen; the dialog then lays itself out.
  void ChooseField();
  // "Select" goes with text in the box.
  void UpdateSelect();
  // The text box; null until a field is chosen.
  CEdit* TextBox() const { return m_pText.get(); }
  CString Text() const;

  CComboBox m_Field;
  int32_t m_nKind = kAnywhere;
  int32_t m_nKindIndex[kKindCount] = {0, 1, 2, 3, 4, 5};
  std::unique_ptr<CEdit> m_pText;
  int32_t m_nFocusId = 0;
  CSearchDlg* m_pSearch = nullptr;  // lays the dialog out when the text box appears; not owned

 private:
  void OnTextChange() { UpdateSelect(); }
  void OnDestroy();
};

// What the Date and the Advanced pages share: the mode list and the date and time pairs it shows.
class CSearchDatesPage : public CPropertyPageUx {
 public:
  CSearchDatesPage(UINT templateId, UINT modeListId) : CPropertyPageUx(templateId, 0), m_nModeListId(modeListId) {}

  BOOL PreTranslateMessage(MSG* msg) override;
  // Fills the mode list and selects the mode's entry.
  void FillModes(int32_t mode);
  // The mode the list shows: "Happened on" 0, "Ended on" 2, anything else 1.
  int32_t ChosenMode() const;
  // Shows the second pair for mode 0 and names the first pair by the mode.
  void ShowMode();

  CComboBox m_Mode;
  CDateEdit m_FirstDate;
  CDateEdit m_SecondDate;
  CString m_strFirstTime;
  CString m_strSecondTime;
  int32_t m_nDateMode = 0;
  int32_t m_nModeIndex[3] = {0, 1, 2};

 protected:
  // Takes over the list and the two date edits.
  void AttachDateControls();
  CString ItemText(int id) const;
  UINT m_nModeListId;
};

class CSearchDateDlg : public CSearchDatesPage {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CSearchDateDlg();
  BOOL OnInitDialog() override;
  void UpdateSelect();

 private:
  void OnModeChange();
  void OnFirstDateChange();
  void OnSecondDateChange();
  // With a date, "Select" and the time edit go on; without, both go off and the time is emptied.
  void FollowDate(const CDateEdit& date, int timeId);
};

class CSearchAdvancedDlg : public CSearchDatesPage {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CSearchAdvancedDlg();
  BOOL OnInitDialog() override;
  void UpdateSelect();
  // Reads the eight texts and the two dates from the controls, or (false) shows them.
  void Exchange(bool read);

  CString m_strAnywhere, m_strName, m_strNotes, m_strPlace, m_strSources, m_strCategory;
  CString m_strFirstDate, m_strSecondDate;

 private:
  void OnModeChange();
  void OnFirstDateChange();
  void OnSecondDateChange();
  void OnClear();
  // The time edit goes on while the date text is a valid date.
  void FollowDate(const CDateEdit& date, int timeId);
};
