// A dialog's controls read and set by id as a replaceable service: the program reaches real windows,
// tests script a dialog, and without a user interface every control is empty and nothing happens.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/win/handles.h"

namespace ui {

class DialogControlService {
 public:
  virtual ~DialogControlService() = default;
  // The control of that id in the dialog; null when there is none.
  virtual HWND GetDlgItem(HWND dialog, int id) = 0;
  virtual std::wstring GetWindowText(HWND window) = 0;
  virtual void EnableWindow(HWND window, bool enable) = 0;
  virtual void SetFocus(HWND window) = 0;
};

// Installs the service (not owned); null restores the one without a user interface.
void SetDialogControlService(DialogControlService* service);

HWND GetDlgItem(HWND dialog, int id);
// The window's text cut to at most maxChars characters; empty for a null window.
std::wstring GetWindowText(HWND window, int maxChars);
// Of the dialog's control by id; empty when the dialog has no such control.
std::wstring GetDlgItemText(HWND dialog, int id, int maxChars);
// Both do nothing for a null window.
void EnableWindow(HWND window, bool enable);
void SetFocus(HWND window);

// A service for tests: one dialog of scripted controls, recording where the focus went.
class ScriptedDialog : public DialogControlService {
 public:
  ScriptedDialog() { SetDialogControlService(this); }
  ~ScriptedDialog() override { SetDialogControlService(nullptr); }
  ScriptedDialog(const ScriptedDialog&) = delete;
  ScriptedDialog& operator=(const ScriptedDialog&) = delete;

  HWND Handle() const { return reinterpret_cast<HWND>(const_cast<ScriptedDialog*>(this)); }
  // Adds the control, or sets its text; a new control starts enabled.
  void SetText(int id, std::wstring text);
  // The control's own handle, as GetDlgItem gives it; null when there is none.
  HWND Control(int id) const;
  bool IsEnabled(int id) const;
  // The ids of the controls that took the focus, in order.
  const std::vector<int>& Focused() const { return m_Focused; }

  HWND GetDlgItem(HWND dialog, int id) override;
  std::wstring GetWindowText(HWND window) override;
  void EnableWindow(HWND window, bool enable) override;
  void SetFocus(HWND window) override;

 private:
  struct Item {
    int id;
    std::wstring text;
    bool enabled = true;
  };
  Item* Find(HWND window);

  std::map<int, Item> m_Controls;  // nodes never move, so their addresses serve as handles
  std::vector<int> m_Focused;
};

}  // namespace ui
