// CColorPickHelper: loading and binding the colour picker library, and the forwarders.
#include "libs/huechooser/helper/color_pick_helper.h"

#include <dlfcn.h>

#include <array>
#include <cwchar>

#include "platform/io/private_profile.h"
#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

// Binds the colour picker library's exports at run time, forwards calls to them and keeps the
// custom colours in an INI file. Load has to succeed first: it sets m_bReady only when every
// pointer is bound, and the forwarders test that flag before calling through one. DoModal does
// more than forward: it starts from the library's palette, overlays the stored colours, runs the
// dialog and saves on OK. The colours and flags live in the library, so helpers bound to the same
// loaded library share them.
constexpr int kCustomColours = 24;
constexpr const wchar_t* kCustomSection = L"HUECHOOSERHELPER_CUSTOM_COLORS";

std::wstring CustomKey(int index) {
  wchar_t key[16];
  std::swprintf(key, 16, L"COLOR_%02ld", static_cast<long>(index));
  return key;
}

// F is deduced from the member passed in, and the symbol's address is cast to that type. A name
// carries no signature here, so the member declarations must be kept in step with the exports by
// hand.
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
  // Cleared first, so a failed reload leaves the helper unbound even after an earlier success.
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
  // The handle is kept even when a symbol was missing, and pointers bound before the gap stay set.
  // Only m_bReady tells whether calls may go through.
  m_hModule = module;
  m_bReady = bound;
  return bound ? 0 : 1;
}

// The unbound answer, 2, is the same as Cancel, so a caller that acts only on 1 needs no separate
// case.
int CColorPickHelper::RunDialog() { return m_bReady ? m_pDoModal() : 2; }

int CColorPickHelper::DoModal(const wchar_t* iniPath) {
  if (!m_bReady) return 2;
  std::array<COLORREF, kCustomColours> colours{};
  // Fills each slot with the default for its key. The library accepts exactly 24 here; with
  // another count it would write nothing and the defaults would be 0, black.
  m_pInitCustomColors(colours.data(), kCustomColours);
  for (int i = 0; i < kCustomColours; ++i) {
    wchar_t fallback[16], stored[128];
    // The default is passed as text in the stored format: red, 255, becomes 00000255.
    std::swprintf(fallback, 16, L"%08ld", static_cast<long>(colours[i]));
    GetPrivateProfileStringW(kCustomSection, CustomKey(i).c_str(), fallback, stored, 128, iniPath);
    // Base 10 is given outright because base 0 would read the leading zeros as octal. An empty
    // value keeps the palette's colour; text that does not start with a number reads as 0.
    if (stored[0] != L'\0') colours[i] = static_cast<COLORREF>(std::wcstol(stored, nullptr, 10));
  }
  m_pSetCustomColors(colours.data(), kCustomColours);
  // This overrides an earlier ShowHSV(false), and the flag stays on in the library after the run.
  m_pShowHSV(true);
  const int result = m_pDoModal();
  if (result != 1) return result;
  // After OK the library holds all 24 slots, so the loop below writes every key without looking at
  // count.
  int count = kCustomColours;
  m_pGetCustomColors(colours.data(), &count);
  for (int i = 0; i < kCustomColours; ++i) {
    wchar_t value[16];
    std::swprintf(value, 16, L"%08ld", static_cast<long>(colours[i]));
    WritePrivateProfileStringW(kCustomSection, CustomKey(i).c_str(), value, iniPath);
  }
  return result;
}

// Unbound, the answer 0 is also the value of black; IsReady tells the two apart.
COLORREF CColorPickHelper::GetCurrentlySelectedColor() { return m_bReady ? m_pGetCurrentlySelectedColor() : 0; }

void CColorPickHelper::SetCurrentlySelectedColor(COLORREF colour, bool addToCustom) {
  if (m_bReady) m_pSetCurrentlySelectedColor(colour, addToCustom);
}

// The bound export answers 0 as well, so the result does not show whether colours were filled in;
// IsReady does.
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

int CColorPickHelper::SetDefaultThemeColors(const COLORREF* colours, int count) {
  return m_bReady ? m_pSetDefaultThemeColors(colours, count) : 0;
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
