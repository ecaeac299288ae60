// import::EventImportWizard: the sister product's import wizard, which chooses where the export's events
// go and how existing ones are treated, and maps its fields to the document's columns.
#pragma once

#include <functional>
#include <vector>

#include "app/dialogs/stand_in_dialog.h"
#include "core/docio/import_column_record.h"
#include "platform/win/cstring.h"

class CDocument;

namespace import {

class MappingData;
class ImportData;

// What the mapping page calls for the export's rows: fills the preview, true when it was read whole.
using PreviewCallback = std::function<bool(MappingData& mapping, ImportData& preview)>;

class EventImportWizard : public CStandInDialog {
 public:
  static constexpr UINT IDD = 414;  // its first page, the import options
  static constexpr INT_PTR kFinish = 12325;
  enum Target : int { kCurrentTimeline = 0, kNewTimeline = 1, kExistingTimeline = 2 };

  // A two-character options text (target, then option, as digits) presets the first step, as another
  // instance chose it, and names the document's own file as the existing timeline.
  EventImportWizard(CDocument* document, MappingData& mapping, ImportData& preview,
                    const std::vector<ImportColumnRecord>& remembered, PreviewCallback callback,
                    const wchar_t* options);

  void SetWizardMode() { m_bWizardMode = true; }
  bool IsWizardMode() const { return m_bWizardMode; }
  // The choices for another instance: the target and the option, each as its digit.
  CString GetPresetText() const;

  CDocument* m_pDocument;
  MappingData& m_mappingData;
  ImportData& m_importData;
  const std::vector<ImportColumnRecord>& m_remembered;
  PreviewCallback m_previewCallback;
  bool m_bPreset = false;
  int m_nTarget = kCurrentTimeline;
  bool m_bAddOnly = false;  // "Add new events and data only" rather than "Overwrite existing and add new ..."
  CString m_strExistingPath;
  // The mapping the mapping page committed at Finish.
  std::vector<ImportColumnRecord> m_mappedFields;

 private:
  bool m_bWizardMode = false;
};

}  // namespace import
