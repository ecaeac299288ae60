// The sister product's import wizard: its preset first step and the choices it hands back.
#include "app/dialogs/event_import_wizard.h"

#include <cwchar>
#include <utility>

#include "platform/mfc/document.h"

namespace import {

namespace {

// The preset text is two digits, target then option. The constructor decodes it into the starting
// choices and GetPresetText writes the current ones in the same form, so one wizard's answer can
// start another.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

EventImportWizard::EventImportWizard(CDocument* document, MappingData& mapping, ImportData& preview,
                                     const std::vector<ImportColumnRecord>& remembered, PreviewCallback callback,
                                     const wchar_t* options)
    : CStandInDialog(IDD),
      m_pDocument(document),
      m_mappingData(mapping),
      m_importData(preview),
      m_remembered(remembered),
      m_previewCallback(std::move(callback)) {
  if (!options || std::wcslen(options) != 2) return;
  m_bPreset = true;
  // A character that is no digit leaves its choice at the default. "21" gives target 2 with
  // add-only on; an option digit other than 1 turns it off.
  if (IsDigit(options[0])) m_nTarget = options[0] - L'0';
  if (IsDigit(options[1])) m_bAddOnly = options[1] == L'1';
  if (m_pDocument) m_strExistingPath = m_pDocument->GetPathName();
}

CString EventImportWizard::GetPresetText() const {
  const wchar_t text[] = {static_cast<wchar_t>(L'0' + m_nTarget), m_bAddOnly ? L'1' : L'0', L'\0'};
  return text;
}

}  // namespace import
