// CColorPickHelper: loading and binding the colour picker library, and the forwarders.
#include "libs/huechooser/helper/color_pick_helper.h"

#include <dlfcn.h>


#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

template <class F>
bool Resolve(void* module, const char* name, const wchar_t* missing, F& target) {
  target = reinterpret_cast<F>(dlsym(module, name));
  if (target) return true;
  ui::ShowMessageBox(missing, L"", MB_OK);
  return false;
}

}  // namespace

std::string CColorPickHelper::LibraryBesideProgram() { return proc::BesideProgram("libHuechooser.so"); }

int CColorPickHelper::Load(const std::string& libraryPath) {
  m_bReady = false;
  // A bare name would send dlopen through the search path.
  void* module = libraryPath.empty() || libraryPath.front() != '/' ? nullptr
                                                                   : dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    const std::wstring text = reason ? text::FromUtf8(reason) : L"The colour picker library \"" +
                                                                    text::FromUtf8(libraryPath) + L"\" was not found.";
    ui::ShowMessageBox(text, L"Error", MB_OK | MB_ICONINFORMATION);
    return 1;
  }
  // In this order; the first one missing is the one reported.
  const bool bound =
      Resolve(module, "DoModal", L"Error loading doModal proc", m_pDoModal) &&
      Resolve(module, "GetCurrentlySelectedColor", L"Error loading GetCurrentlySelectedColor_proc",
              m_pGetCurrentlySelectedColor) &&
      Resolve(module, "SetCurrentlySelectedColor", L"Error loading SetCurrentlySelectedColor_proc",
              m_pSetCurrentlySelectedColor) &&
      Resolve(module, "GetCustomColors", L"Error loading GetCustomColors_proc", m_pGetCustomColors) &&
      Resolve(module, "SetCustomColors", L"Error loading SetCustomColors_proc", m_pSetCustomColors) &&
      Resolve(module, "GetThemeColors", L"Error loading GetThemeColors_proc", m_pGetThemeColors) &&
      Resolve(module, "SetThemeColors", L"Error loading SetThemeColors_proc", m_pSetThemeColors) &&
      Resolve(module, "SetDefaultThemeColors", L"Error loading SetDefaultThemeColors_proc", m_pSetDefaultThemeColors) &&
      Resolve(module, "ShowCustomColors", L"Error loading ShowCustomColors_proc", m_pShowCustomColors) &&
      Resolve(module, "ShowHSV", L"Error loading ShowHSV_proc", m_pShowHSV) &&
      Resolve(module, "ShowWindowExpanded", L"Error loading ShowWindowExpanded_proc", m_pShowWindowExpanded) &&
      Resolve(module, "InitCustomColors", L"Error loading InitCustomColors_proc", m_pInitCustomColors);
  m_hModule = module;
  m_bReady = bound;
  return bound ? 0 : 1;
}

int CColorPickHelper::RunDialog() { return m_bReady ? m_pDoModal() : 2; }

COLORREF CColorPickHelper::GetCurrentlySelectedColor() { return m_bReady ? m_pGetCurrentlySelectedColor() : 0; }

void CColorPickHelper::SetCurrentlySelectedColor(COLORREF colour, bool addToCustom) {
  if (m_bReady) m_pSetCurrentlySelectedColor(colour, addToCustom);
}

int CColorPickHelper::GetThemeColors(COLORREF* colours, int* count) {
  return m_bReady ? m_pGetThemeColors(colours, count) : 0;
}

int CColorPickHelper::GetCustomColors(COLORREF* colours, int* count) {
  return m_bReady ? m_pGetCustomColors(colours, count) : 0;
}

int CColorPickHelper::SetThemeColors(const COLORREF* colours, int count) {
  return m_bReady ? m_pSetThemeColors(colours, count) : 0;
}

int CColorPickHelper::SetCustomColors(const COLORREF* colours, int count) {
  return m_bReady ? m_pSetCustomColors(colours, count) : 0;
}

void CColorPickHelper::ShowCustomColors(bool show) {
  if (m_bReady) m_pShowCustomColors(show);
}

void CColorPickHelper::ShowHSV(bool show) {
  if (m_bReady) m_pShowHSV(show);
}

void CColorPickHelper::ShowWindowExpanded(bool show) {
  if (m_bReady) m_pShowWindowExpanded(show);
}
