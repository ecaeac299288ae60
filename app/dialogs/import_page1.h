// CPage1: the import wizard's first step: the field delimiter, the text qualifier and the reading
// options, with a preview of the file split by them, rebuilt on every change.
#pragma once

#include "app/dialogs/import_file_settings.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/property_page.h"

class CPage1 : public CPropertyPage {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CPage1(ImportFileSettings* settings);

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  ImportFileSettings* m_pSettings;
  CString m_strDelimiter;
  wchar_t m_cQualifier = L'"';
  int m_nFirstRowNames = 0;
  int m_nMergeDelimiters = 0;
  CComboBox m_FileType, m_Delimiter, m_Qualifier, m_RowDelimiter;
  CListCtrl m_Preview;
  CWnd m_PreviewLabel;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void FillBoxesOnce();
  void BuildPreview();
  CString SelectedText(const CComboBox& box) const;
  void OnFileType();
  void OnDelimiter();
  void OnQualifier();
  void OnFirstRow();
  void OnMerge();
  void OnPreviewText(NMHDR* header, LRESULT* result);

  ImportRows m_rows;  // what the preview shows, asked of it cell by cell
};
