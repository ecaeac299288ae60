// CPage3: the import wizard's second step, where each column of the file is named after the event
// field it feeds, and Finish writes the fixed file the importer reads.
#pragma once

#include <array>

#include "app/controls/x_list_ctrl.h"
#include "app/dialogs/import_file_settings.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/property_page.h"

class CECListCtrlEx : public CXListCtrl {
  VZ_DECLARE_DYNAMIC(CECListCtrlEx)
};

class CPage3 : public CPropertyPage {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kNamedColumns = 10;
  static constexpr int kFileColumns = 9;

  explicit CPage3(ImportFileSettings* settings);

  BOOL OnSetActive() override;
  BOOL OnWizardFinish() override;
  // The fixed file in the documents folder, written whole or not at all; empty when it could not be
  // written.
  CString WriteFixedImportFile();

  ImportFileSettings* m_pSettings;
  std::array<CString, kNamedColumns> m_chosenNames;
  std::array<CString, kImportColumnLimit> m_samples;
  bool m_bSamplesTaken = false;
  std::array<bool, kFileColumns> m_assigned{};
  std::array<int, kFileColumns> m_fieldOfColumn{};
  CComboBox m_Names;
  CECListCtrlEx m_Columns;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void BuildColumnList();
  bool SampleFits(int column, const CString& name);
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnNameChosen();
  void OnColumnText(NMHDR* header, LRESULT* result);

  ImportRows m_rows;  // the rows the list shows, cell by cell, the names' row left out
};
