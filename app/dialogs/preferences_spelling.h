// CPreferencesSpelling: the Options dialog's "Spelling" page: which words are checked, the dictionaries
// in use (a picture per row says which), the user's custom dictionary and the defaults.
#pragma once

#include "app/controls/property_page_ux.h"
#include "app/resources/resource_ids.h"
#include "app/shell/spelling_settings.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

class CPreferencesSpelling : public CPropertyPageUx {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPreferencesSpelling();

  // The Options dialog's private copy of the settings, set before the page is made.
  SpellingSettings* m_pSettings = nullptr;

  // The dictionaries' list, which the template makes (and which goes with the page's window).
  CListCtrl& Dictionaries() const { return *static_cast<CListCtrl*>(GetDlgItem(IDC_SPELL_DICTIONARIES)); }

  BOOL OnInitDialog() override;
  // Reads the check boxes and the rows' pictures back into the record.
  void OnOK() override;

 private:
  // The check boxes and the eight rows from the record, and the controls enabled to match.
  void Fill();
  void EnableOptions();
  void OnSpellAsYouType();
  void OnDictionaryClick(NMHDR* header, LRESULT* result);
  void OnReset();
  void OnCustomDictionary();

  CImageList m_Pictures;
  HWND m_hFilledList = nullptr;
};
