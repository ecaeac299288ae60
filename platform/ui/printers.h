// The printers service: what printing code asks of the system's spooler (the printers there are, the
// default one, each driver's device mode and the page a device mode gives), as an interface the
// program implements with the toolkit and tests with scripted printers. Win32-style calls sit on top.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/dev_names.h"
#include "platform/win/devmode.h"
#include "platform/win/handles.h"

namespace ui {

// A page as a device mode sets it up, in printer pixels: the resolution, the whole sheet, and the part
// of it the printer can reach (HORZRES by VERTRES from the offset).
struct PageMetrics {
  int dpiX = 0, dpiY = 0;
  int physicalWidth = 0, physicalHeight = 0;
  int printableWidth = 0, printableHeight = 0;
  int offsetX = 0, offsetY = 0;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  virtual std::optional<DeviceNames> DefaultPrinter() = 0;
  // The printers installed on this machine, their driver names being their make and model.
  virtual std::vector<DeviceNames> LocalPrinters() = 0;
  // The printer's names; none when the system has no printer of that device name.
  virtual std::optional<DeviceNames> FindPrinter(const std::wstring& device) = 0;
  // Bytes of the driver's whole device mode: the public part and the driver's own bytes after it.
  virtual size_t DevModeSize(const std::wstring& device) = 0;
  // Writes the driver's current settings (DevModeSize bytes) to out; false for an unknown printer.
  virtual bool GetDevMode(const std::wstring& device, DEVMODEW& out) = 0;
  // Takes the fields that dm's dmFields names and the driver accepts, puts the driver's own values in
  // the others and completes the block in place (DevModeSize bytes); false for an unknown printer.
  virtual bool MergeDevMode(const std::wstring& device, DEVMODEW& dm) = 0;
  // The page of the printer with dm's paper and orientation (the driver's current ones when dm is null).
  virtual std::optional<PageMetrics> Metrics(const std::wstring& device, const DEVMODEW* dm) = 0;
};

// Installs the service (not owned); null restores the one of a machine without printers.
void SetPrinterService(PrinterService* service);
// The system's printers with the stand-in printer beside them, when one is installed.
PrinterService& Printers();

// Installs a printer that stands in for a kit's installed printer (not owned; null removes it): it is
// listed after the system's printers, answers for its own device names, and is the default printer
// when the system has none.
void SetStandInPrinters(PrinterService* standIn);

// The printer this process prints to by default: the one chosen with SetProcessDefaultPrinter while it
// is installed, else the service's default. The choice never reaches the user's or the system's default.
std::optional<DeviceNames> DefaultPrinter();
// False, changing nothing, when no printer of that device name is installed.
bool SetProcessDefaultPrinter(const std::wstring& device);
void ClearProcessDefaultPrinter();

// Tells this process's top-level windows that a setting changed (WM_SETTINGCHANGE): the window layer
// installs the broadcaster; without one nothing listens.
void SetSettingChangeBroadcaster(std::function<void()> broadcaster);
void BroadcastSettingChange();

// A new DEVNAMES and DEVMODE pair of the printer with the driver's current settings; false (both left
// null) for an unknown printer or when the blocks cannot be had.
bool MakePrinterHandles(const std::wstring& device, HGLOBAL& devMode, HGLOBAL& devNames);

}  // namespace ui

// Win32-style calls on the service. A printer handle names one printer until it is closed.
struct PRINTER__;
using HPRINTER = PRINTER__*;
// FALSE (and *printer null) when there is no printer of that device name.
BOOL OpenPrinter(const wchar_t* device, HPRINTER* printer, void* defaults);
BOOL ClosePrinter(HPRINTER printer);
// mode 0: the bytes of the driver's whole device mode. DM_OUT_BUFFER: fills out, first taking in's
// values with DM_IN_BUFFER (in may be out); answers IDOK (1), or a negative value on failure. out must
// hold as many bytes as mode 0 answers: the caller checks its block against that size.
LONG DocumentProperties(HWND window, HPRINTER printer, const wchar_t* device, DEVMODEW* out, const DEVMODEW* in, DWORD mode);

// A printer's level-2 information: the names point into the caller's buffer, after the records.
struct PRINTER_INFO_2W {
  wchar_t* pServerName;
  wchar_t* pPrinterName;
  wchar_t* pShareName;
  wchar_t* pPortName;
  wchar_t* pDriverName;  // the make and model
  wchar_t* pComment;
  wchar_t* pLocation;
  DEVMODEW* pDevMode;    // GetPrinterW only; null in an enumeration
  wchar_t* pSepFile;
  wchar_t* pPrintProcessor;
  wchar_t* pDatatype;
  wchar_t* pParameters;
  void* pSecurityDescriptor;
  DWORD Attributes, Priority, DefaultPriority, StartTime, UntilTime, Status, cJobs, AveragePPM;
};
inline constexpr DWORD PRINTER_ENUM_LOCAL = 0x2;

// Level 2 only. With too small a buffer (or none) the bytes needed go to *needed and the answer is
// FALSE (last error ERROR_INSUFFICIENT_BUFFER).
BOOL EnumPrintersW(DWORD flags, wchar_t* name, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned);
BOOL GetPrinterW(HPRINTER printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
// The process's default printer (ui::DefaultPrinter); *size in characters, the zero included, is the
// room in and, on a short buffer, the room needed (FALSE, ERROR_INSUFFICIENT_BUFFER).
BOOL GetDefaultPrinterW(wchar_t* buffer, DWORD* size);
// Makes the printer this process's default (ui::SetProcessDefaultPrinter); FALSE with
// ERROR_INVALID_PRINTER_NAME for one that is not installed.
BOOL SetDefaultPrinterW(const wchar_t* device);
