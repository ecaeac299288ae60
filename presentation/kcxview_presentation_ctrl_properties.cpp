// The control's three persistent properties: their defaults, the exchange by name with the host's
// bag and the stream form.
#include "platform/mfc/prop_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/string_table.h"
#include "presentation/control_properties.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "presentation/kcxview_presentation_ids.h"

namespace {

std::wstring ModuleString(UINT id) { return ui::LoadStringText(AfxGetInstanceHandle(), id).GetString(); }

}  // namespace

// The values a new control starts with. They differ from LoadedDefaults, which stands in for
// values missing from saved data: glow and centre page step here, fade and half page step there.
showdeck::ControlProperties CKCXViewPresentationCtrl::ConstructedProperties() {
  return {FALSE, ModuleString(showdeck::IDS_GLOW), ModuleString(showdeck::IDS_CENTER_PAGE_STEP)};
}

showdeck::ControlProperties CKCXViewPresentationCtrl::LoadedDefaults() {
  return {FALSE, ModuleString(showdeck::IDS_FADE), ModuleString(showdeck::IDS_HALF_PAGE_STEP)};
}

// Like the other two setters, this marks the control as modified, so the host can tell that there
// is something to save. Loading or saving the stream clears the mark.
void CKCXViewPresentationCtrl::SetFullChart(BOOL fullChart) {
  m_bFullChart = fullChart;
  SetModifiedFlag();
}

void CKCXViewPresentationCtrl::SetFocusEffectProperty(const CString& text) {
  m_strFocusEffect = text;
  SetModifiedFlag();
}

void CKCXViewPresentationCtrl::SetStepModeProperty(const CString& text) {
  m_strStepMode = text;
  SetModifiedFlag();
}

// One routine serves both loading and saving, with the direction held by pPX. The version is
// exchanged before the values, and a default applies when a name is missing on loading. The names
// are the keys of saved data, so changing one loses the values stored under it.
void CKCXViewPresentationCtrl::DoPropExchange(CPropExchange* pPX) {
  ExchangeVersion(pPX, showdeck::kPropertyStreamVersion);
  const showdeck::ControlProperties defaults = LoadedDefaults();
  PX_Bool(pPX, L"FullChart", m_bFullChart, defaults.fullChart);
  PX_String(pPX, L"FocusEffect", m_strFocusEffect, CString(defaults.focusEffect));
  PX_String(pPX, L"StepMode", m_strStepMode, CString(defaults.stepMode));
}

// The three members take over what is in loaded whatever the outcome; a failed read shows only in
// the returned E_FAIL.
HRESULT CKCXViewPresentationCtrl::LoadStream(std::span<const uint8_t> stream) {
  showdeck::ControlProperties loaded;
  const bool read = showdeck::LoadPropertyStream(stream, LoadedDefaults(), loaded);
  m_bFullChart = loaded.fullChart;
  m_strFocusEffect = loaded.focusEffect;
  m_strStepMode = loaded.stepMode;
  SetModifiedFlag(FALSE);
  return read ? S_OK : E_FAIL;
}

HRESULT CKCXViewPresentationCtrl::SaveStream(std::string& stream) {
  stream = showdeck::SavePropertyStream(
      {m_bFullChart, m_strFocusEffect.GetString(), m_strStepMode.GetString()});
  SetModifiedFlag(FALSE);
  return S_OK;
}
