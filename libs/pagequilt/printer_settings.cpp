// Reading and writing the application's printer in the host's INI file, under the settings mutex.
#include "libs/pagequilt/printer_settings.h"

#include <cstring>
#include <cwchar>
#include <optional>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/io/private_profile.h"
#include "platform/proc/named_mutex.h"
#include "platform/win/dev_names.h"

namespace pagequilt {
namespace {

constexpr size_t kLongestText = 1023;
constexpr WORD kSettingsDriverOffset = 8;
struct Settings {
  std::wstring file;

  std::wstring Text(const wchar_t* key) const {
    std::wstring text = io::ReadProfileValue(file, kSettingsSection, key).value_or(L"");
    if (text.size() > kLongestText) text.resize(kLongestText);
    return text;
  }
  // An absent key gives the fallback; an empty value gives 0, as a number read from the file does.
  long Number(const wchar_t* key, long fallback) const {
    const std::optional<std::wstring> text = io::ReadProfileValue(file, kSettingsSection, key);
    if (!text) return fallback;
    return std::wcstol(text->c_str(), nullptr, 10);
  }
  void Write(const wchar_t* key, const std::wstring& value) {
    WritePrivateProfileStringW(kSettingsSection, key, value.c_str(), file.c_str());
  }
  void WriteNumber(const wchar_t* key, long value) { Write(key, std::to_wstring(value)); }
  void WriteNumberIf(const wchar_t* key, bool has, long value) { Write(key, has ? std::to_wstring(value) : std::wstring()); }
};

// The system's default printer's names (the dialog's handles are freed); false when there is none.
bool DefaultPrinterNames(DeviceNames& names) {
  PRINTDLG pd;
  ZeroPrintDlg(pd);
  pd.lStructSize = sizeof(PRINTDLG);
  pd.Flags = PD_RETURNDEFAULT;
  const bool found = ui::PrintDlg(pd) && ReadDevNames(pd.hDevNames, names);
  GlobalFree(pd.hDevMode);
  GlobalFree(pd.hDevNames);
  return found;
}

// The stored default printer is set and is no longer the system's: the stored choice is stale.
bool DefaultPrinterChanged(const Settings& settings) {
  const std::wstring driver = settings.Text(L"DefaultDriverString"), device = settings.Text(L"DefaultDeviceString"),
                     port = settings.Text(L"DefaultOutputString");
  DeviceNames now;
  if (driver.empty() || device.empty() || port.empty() || !DefaultPrinterNames(now)) return false;
  return driver != now.driver || device != now.device || port != now.port;
}

// Paper lengths and widths are tenths of a millimetre in 16 bits; others are not a paper.
bool IsPaperExtent(long value) { return value >= 1 && value <= 32767; }

// The stored values over the driver's device mode.
void ApplyStoredMode(const Settings& settings, DEVMODEW& dm) {
  dm.dmSpecVersion = static_cast<WORD>(settings.Number(L"SpecVersion", dm.dmSpecVersion));
  dm.dmDriverVersion = static_cast<WORD>(settings.Number(L"DriverVersion", dm.dmDriverVersion));
  dm.dmOrientation = static_cast<SHORT>(settings.Number(L"Orientation", dm.dmOrientation));
  dm.dmFields |= DM_ORIENTATION;
  dm.dmPaperSize = static_cast<SHORT>(settings.Number(L"PaperSize", dm.dmPaperSize));
  if (dm.dmPaperSize != 0 && dm.dmPaperSize != DMPAPER_USER) {
    dm.dmFields |= DM_PAPERSIZE;
    return;
  }
  const long length = settings.Number(L"PaperLength", 0), width = settings.Number(L"PaperWidth", 0);
  if (!IsPaperExtent(length) || !IsPaperExtent(width)) return;
  dm.dmPaperLength = static_cast<SHORT>(length);
  dm.dmPaperWidth = static_cast<SHORT>(width);
  dm.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
}

// The stored printer's blocks; false (nothing made) when a name is missing or the printer is gone.
// The device mode is null when the driver would not merge it.
bool ReadStoredPrinter(const Settings& settings, HGLOBAL& devMode, HGLOBAL& devNames) {
  const std::wstring device = settings.Text(L"DeviceString"), driver = settings.Text(L"DriverString"),
                     port = settings.Text(L"OutputString");
  if (device.empty() || driver.empty() || port.empty()) return false;
  HGLOBAL names = MakeSettingsDevNames(driver, device, port);
  if (!names) return false;
  HGLOBAL mode = CTilePrintPreview::CreateDevMode(device.c_str());
  if (!mode) {
    GlobalFree(names);
    return false;
  }
  if (GlobalLocked<DEVMODEW> dm(mode); dm) ApplyStoredMode(settings, *dm.get());
  if (!CTilePrintPreview::MergeDevMode(device.c_str(), mode)) {
    GlobalFree(mode);
    mode = nullptr;
  }
  devMode = mode;
  devNames = names;
  return true;
}

void WriteStoredPrinter(Settings& settings, HGLOBAL devMode, HGLOBAL devNames) {
  if (DeviceNames system; DefaultPrinterNames(system)) {
    settings.Write(L"DefaultDriverString", system.driver);
    settings.Write(L"DefaultDeviceString", system.device);
    settings.Write(L"DefaultOutputString", system.port);
  }
  DeviceNames chosen;
  ReadDevNames(devNames, chosen);
  settings.Write(L"DriverString", chosen.driver);
  settings.Write(L"DeviceString", chosen.device);
  settings.Write(L"OutputString", chosen.port);
  DEVMODEW dm{};
  if (GlobalLocked<DEVMODEW> locked(devMode); locked.Holds(sizeof(DEVMODEW))) std::memcpy(&dm, locked.get(), sizeof dm);
  settings.WriteNumber(L"SpecVersion", dm.dmSpecVersion);
  settings.WriteNumber(L"DriverVersion", dm.dmDriverVersion);
  settings.WriteNumberIf(L"Orientation", dm.dmFields & DM_ORIENTATION, dm.dmOrientation);
  settings.WriteNumberIf(L"PaperSize", dm.dmFields & DM_PAPERSIZE, dm.dmPaperSize);
  settings.WriteNumberIf(L"PaperLength", dm.dmFields & DM_PAPERLENGTH, dm.dmPaperLength);
  settings.WriteNumberIf(L"PaperWidth", dm.dmFields & DM_PAPERWIDTH, dm.dmPaperWidth);
}

// Runs body with the section's settings while the mutex is held; skipped when it cannot be had in time.
template <class F>
void UnderSettingsLock(const wchar_t* iniPath, F body) {
  if (!iniPath) return;
  proc::NamedMutex mutex(SettingsMutexName(iniPath));
  proc::NamedMutexLock lock(mutex, std::chrono::milliseconds(kSettingsLockMilliseconds));
  if (!lock.Owned()) return;
  Settings settings{iniPath};
  body(settings);
}

// Reading into either structure: zeroed, then the stored printer unless the default printer changed.
template <class Dialog>
bool ReadInto(Settings& settings, Dialog& dialog) {
  if (DefaultPrinterChanged(settings)) {
    CTilePrintPreview::SetApplicationDefault(nullptr, nullptr);
    return false;
  }
  return ReadStoredPrinter(settings, dialog.hDevMode, dialog.hDevNames);
}

}  // namespace

std::wstring SettingsMutexName(const wchar_t* iniPath) {
  std::wstring name = L"PAGEQUILT_MUTEX_";
  for (const wchar_t* c = iniPath; c && *c; ++c)
    name += (*c == L'\\' || *c == L':' || *c == L' ' || *c == L'.' || *c == L'/') ? L'_' : *c;
  return name;
}

HGLOBAL MakeSettingsDevNames(const std::wstring& driver, const std::wstring& device, const std::wstring& port) {
  return MakeDevNames(DeviceNames{driver, device, port}, kSettingsDriverOffset);
}

}  // namespace pagequilt

using pagequilt::Settings;

void CTilePrintPreview::ReadPrinterSettings(const wchar_t* iniPath, PRINTDLG& pd) {
  pagequilt::UnderSettingsLock(iniPath, [&](Settings& settings) {
    ZeroPrintDlg(pd);
    if (!pagequilt::ReadInto(settings, pd)) return;
    if (pd.hDevMode && pd.hDevNames) SetApplicationDefault(pd.hDevMode, pd.hDevNames);
  });
}

void CTilePrintPreview::ReadPrinterSettings(const wchar_t* iniPath, PAGESETUPDLG& psd) {
  pagequilt::UnderSettingsLock(iniPath, [&](Settings& settings) {
    psd = PAGESETUPDLG{};
    if (!pagequilt::ReadInto(settings, psd)) return;
    psd.rtMargin.left = static_cast<LONG>(settings.Number(L"LeftMargin", 0));
    psd.rtMargin.right = static_cast<LONG>(settings.Number(L"RightMargin", 0));
    psd.rtMargin.top = static_cast<LONG>(settings.Number(L"TopMaring", 0));
    psd.rtMargin.bottom = static_cast<LONG>(settings.Number(L"BottomMargin", 0));
    psd.Flags |= PSD_MARGINS;
    if (psd.hDevMode && psd.hDevNames) SetApplicationDefault(psd.hDevMode, psd.hDevNames);
  });
}

void CTilePrintPreview::WritePrinterSettings(const wchar_t* iniPath, const PRINTDLG& pd) {
  pagequilt::UnderSettingsLock(iniPath, [&](Settings& settings) { pagequilt::WriteStoredPrinter(settings, pd.hDevMode, pd.hDevNames); });
}

void CTilePrintPreview::WritePrinterSettings(const wchar_t* iniPath, const PAGESETUPDLG& psd) {
  pagequilt::UnderSettingsLock(iniPath, [&](Settings& settings) {
    pagequilt::WriteStoredPrinter(settings, psd.hDevMode, psd.hDevNames);
    settings.WriteNumber(L"LeftMargin", psd.rtMargin.left);
    settings.WriteNumber(L"RightMargin", psd.rtMargin.right);
    settings.WriteNumber(L"TopMaring", psd.rtMargin.top);
    settings.WriteNumber(L"BottomMargin", psd.rtMargin.bottom);
  });
}
