// The dialog-control service registry, the calls through it and the scripted dialog.
#include "platform/ui/dialog_controls.h"

namespace ui {
namespace {
// Routes control calls to the installed service, stopping null windows before they reach it. The
// scripted dialog uses addresses as handles: its own for the dialog, and those of its map entries
// for the controls. It only compares a handle it is given with these addresses, so an unknown one
// finds nothing.
DialogControlService* g_controls = nullptr;
}  // namespace

void SetDialogControlService(DialogControlService* service) { g_controls = service; }

HWND GetDlgItem(HWND dialog, int id) { return g_controls && dialog ? g_controls->GetDlgItem(dialog, id) : nullptr; }

std::wstring GetWindowText(HWND window, int maxChars) {
  // A negative limit has to stop here, because the cast to size_t below would turn it into a huge
  // one.
  if (!g_controls || !window || maxChars <= 0) return {};
  std::wstring text = g_controls->GetWindowText(window);
  if (text.size() > static_cast<size_t>(maxChars)) text.resize(static_cast<size_t>(maxChars));
  return text;
}

// A missing control gives a null window, which GetWindowText turns into the empty text.
std::wstring GetDlgItemText(HWND dialog, int id, int maxChars) { return GetWindowText(GetDlgItem(dialog, id), maxChars); }

void EnableWindow(HWND window, bool enable) {
  if (g_controls && window) g_controls->EnableWindow(window, enable);
}

void SetFocus(HWND window) {
  if (g_controls && window) g_controls->SetFocus(window);
}

void ScriptedDialog::SetText(int id, std::wstring text) {
  // try_emplace leaves an existing control as it is, so a new text changes neither its handle nor
  // whether it is enabled.
  Item& control = m_Controls.try_emplace(id, Item{id, {}}).first->second;
  control.text = std::move(text);
}

HWND ScriptedDialog::Control(int id) const {
  const auto found = m_Controls.find(id);
  return found == m_Controls.end() ? nullptr : reinterpret_cast<HWND>(const_cast<Item*>(&found->second));
}

bool ScriptedDialog::IsEnabled(int id) const {
  const auto found = m_Controls.find(id);
  return found != m_Controls.end() && found->second.enabled;
}

ScriptedDialog::Item* ScriptedDialog::Find(HWND window) {
  // Searching by address costs a pass over the controls, but a foreign handle is never
  // dereferenced.
  for (auto& [id, control] : m_Controls)
    if (reinterpret_cast<HWND>(&control) == window) return &control;
  return nullptr;
}

HWND ScriptedDialog::GetDlgItem(HWND dialog, int id) { return dialog == Handle() ? Control(id) : nullptr; }

std::wstring ScriptedDialog::GetWindowText(HWND window) {
  const Item* control = Find(window);
  return control ? control->text : std::wstring();
}

void ScriptedDialog::EnableWindow(HWND window, bool enable) {
  if (Item* control = Find(window)) control->enabled = enable;
}

void ScriptedDialog::SetFocus(HWND window) {
  if (const Item* control = Find(window)) m_Focused.push_back(control->id);
}

}  // namespace ui
