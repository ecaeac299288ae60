// CColorPickHelper: binds the colour picker library at run time and forwards to its exports.
#pragma once

#include <string>

#include "platform/win/types.h"

// Unbound, every call does nothing or answers its neutral value, so a caller runs on without colours.
// Neither the helper nor its destruction frees the library: once loaded it stays in the process, and
// its state with it.
class CColorPickHelper {
 public:
  CColorPickHelper() = default;
  virtual ~CColorPickHelper() = default;

  // Loads the library at the path (beside the running program unless given) and binds all twelve
  // exports by name. 0 when all are bound; 1 after a message box says what is missing.
  int Load(const std::string& libraryPath = LibraryBesideProgram());
  bool IsReady() const { return m_bReady; }

  // The library's DoModal: 1 OK; 2 when unbound.
  int RunDialog();
  // The dialog with the 24 custom colours kept in the INI file (section "HUECHOOSERHELPER_CUSTOM_COLORS",
  // keys "COLOR_00" to "COLOR_23", decimal, at least eight digits): read before it opens, a missing or
  // empty key giving the library's own default, and written back only on OK. The dialog's result, 1 for
  // OK; 2 when unbound (nothing read or written).
  int DoModal(const wchar_t* iniPath);
  COLORREF GetCurrentlySelectedColor();
  void SetCurrentlySelectedColor(COLORREF colour, bool addToCustom);
  // colours has room for 12 (theme) or 24 (custom). Unbound they answer 0 and leave *count alone.
  int GetThemeColors(COLORREF* colours, int* count);
  int GetCustomColors(COLORREF* colours, int* count);
  int SetThemeColors(const COLORREF* colours, int count);
  int SetCustomColors(const COLORREF* colours, int count);
  // What the dialog's reset restores. 0 unbound.
  int SetDefaultThemeColors(const COLORREF* colours, int count);
  void ShowCustomColors(bool show);
  void ShowHSV(bool show);
  void ShowWindowExpanded(bool show);

  static std::string LibraryBesideProgram();

 private:
  void* m_hModule = nullptr;
  bool m_bReady = false;
  int (*m_pDoModal)() = nullptr;
  COLORREF (*m_pGetCurrentlySelectedColor)() = nullptr;
  int (*m_pSetCurrentlySelectedColor)(COLORREF, bool) = nullptr;
  int (*m_pGetCustomColors)(COLORREF*, int*) = nullptr;
  int (*m_pSetCustomColors)(const COLORREF*, int) = nullptr;
  int (*m_pGetThemeColors)(COLORREF*, int*) = nullptr;
  int (*m_pSetThemeColors)(const COLORREF*, int) = nullptr;
  int (*m_pSetDefaultThemeColors)(const COLORREF*, int) = nullptr;
  bool (*m_pShowCustomColors)(bool) = nullptr;
  bool (*m_pShowHSV)(bool) = nullptr;
  bool (*m_pShowWindowExpanded)(bool) = nullptr;
  bool (*m_pInitCustomColors)(COLORREF*, int) = nullptr;
};
