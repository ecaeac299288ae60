// The registry of control factories by class name, and the template styles of the windows they made.
#include "platform/mfc/control_factory.h"

#include <map>
#include <unordered_map>

#include <wx/window.h>

#include "platform/mfc/standard_controls.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"

namespace {

// Keeps one process-wide map from class name to factory and a second from live window to template
// style. CreateTemplateControl looks the class up, lets the factory build the window, applies the
// row's id, font and states, then records the style that TemplateStyleOf reads. Both maps are
// built on first use, so registration can run at any time.
struct NoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const { return text::CompareNoCase(a, b) < 0; }
};

std::map<std::wstring, ControlFactory, NoCaseLess>& Factories() {
  static std::map<std::wstring, ControlFactory, NoCaseLess> factories = [] {
    std::map<std::wstring, ControlFactory, NoCaseLess> standard;
    for (auto& [name, factory] : mfc_detail::StandardControlFactories()) standard[name] = std::move(factory);
    // Assigned after the standard set, so a name found in both keeps this factory.
    for (auto& [name, factory] : mfc_detail::CommonControlFactories()) standard[name] = std::move(factory);
    return standard;
  }();
  return factories;
}

std::unordered_map<const wxWindow*, DWORD>& Styles() {
  static std::unordered_map<const wxWindow*, DWORD> styles;
  return styles;
}

}  // namespace

void RegisterControlClass(const std::wstring& className, ControlFactory factory) {
  Factories()[className] = std::move(factory);
}

wxWindow* CreateTemplateControl(wxWindow* parent, const DialogItemTemplate& item, const CRect& place, const wxFont& font) {
  auto it = Factories().find(item.className);
  if (it == Factories().end()) return nullptr;
  wxWindow* control = it->second(parent, item, place);
  if (!control) return nullptr;
  // Only the low 16 bits count: an id of -1 becomes 65535.
  control->SetId(WxId(static_cast<UINT>(static_cast<WORD>(item.id))));
  control->SetFont(font);
  control->Enable((item.style & WS_DISABLED) == 0);
  control->Show((item.style & WS_VISIBLE) != 0);
  Styles()[control] = item.style;
  control->Bind(wxEVT_DESTROY, [control](wxWindowDestroyEvent& e) {
    e.Skip();
    // Destroy events of child windows also arrive here. The entry must go with its window, or a
    // new window at the same address would inherit the old style.
    if (e.GetEventObject() == control) Styles().erase(control);
  });
  return control;
}

DWORD TemplateStyleOf(const wxWindow* window) {
  auto it = Styles().find(window);
  return it == Styles().end() ? 0 : it->second;
}
