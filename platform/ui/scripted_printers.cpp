// Scripted printers: a driver's device mode, its merge rules and the page each device mode gives.
#include "platform/ui/scripted_printers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win/print_flags.h"

namespace ui {
namespace {

// Plays the part of printer drivers from records held in memory. Each query finds its printer by
// exact device name and answers empty, zero or false when there is none. A caller asks DevModeSize
// first and hands GetDevMode or MergeDevMode a block of that many bytes, because both write the
// driver's own bytes after the public part. MergeDevMode lays the accepted fields over fresh
// driver settings, and Metrics turns a device mode, or those settings when it gets none, into
// pixels.
constexpr DWORD kDriverFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES;

bool IsCustom(SHORT paperSize) { return paperSize == 0 || paperSize == DMPAPER_USER; }

// Tenths of a millimetre to printer pixels, truncated as drivers report whole pixels.
int ToPixels(int tenthsMm, int dpi) { return static_cast<int>(static_cast<long long>(tenthsMm) * dpi / 254); }

// Cuts a name to CCHDEVICENAME - 1 units, so the field keeps its closing zero.
void PutName(char16_t (&field)[CCHDEVICENAME], const std::wstring& name) {
  std::fill(std::begin(field), std::end(field), u'\0');
  for (size_t i = 0; i < name.size() && i + 1 < CCHDEVICENAME; ++i) field[i] = static_cast<char16_t>(name[i]);
}

}  // namespace

// On false, length and width keep what the caller put there; Metrics relies on this to keep a
// custom paper's own measures.
bool StandardPaper(SHORT paperSize, SHORT& length, SHORT& width) {
  switch (paperSize) {
    case DMPAPER_LETTER: length = 2794; width = 2159; return true;
    case DMPAPER_LEGAL: length = 3556; width = 2159; return true;
    case DMPAPER_A4: length = 2970; width = 2100; return true;
    default: return false;
  }
}

// The default is taken before the move empties the record. A list emptied by Remove counts as new,
// so the next printer added replaces the default.
void ScriptedPrinters::Add(Printer printer) {
  if (m_printers.empty()) m_default = printer.device;
  m_printers.push_back(std::move(printer));
}

// m_default keeps the removed name, so DefaultPrinter answers none until a printer of that name is
// added again or another default is set.
void ScriptedPrinters::Remove(const std::wstring& device) {
  std::erase_if(m_printers, [&](const Printer& p) { return p.device == device; });
}

// The pointer goes into m_printers and holds only until the next Add or Remove. Of two printers
// with one name, the first added answers.
const ScriptedPrinters::Printer* ScriptedPrinters::Find(const std::wstring& device) const {
  for (const Printer& p : m_printers)
    if (p.device == device) return &p;
  return nullptr;
}

std::optional<DeviceNames> ScriptedPrinters::DefaultPrinter() { return FindPrinter(m_default); }

std::vector<DeviceNames> ScriptedPrinters::LocalPrinters() {
  std::vector<DeviceNames> printers;
  for (const Printer& p : m_printers) printers.push_back({p.driver, p.device, p.port});
  return printers;
}

std::optional<DeviceNames> ScriptedPrinters::FindPrinter(const std::wstring& device) {
  const Printer* p = Find(device);
  if (!p) return std::nullopt;
  return DeviceNames{p->driver, p->device, p->port};
}

size_t ScriptedPrinters::DevModeSize(const std::wstring& device) {
  const Printer* p = Find(device);
  return p ? sizeof(DEVMODEW) + p->driverExtra : 0;
}

bool ScriptedPrinters::GetDevMode(const std::wstring& device, DEVMODEW& out) {
  const Printer* p = Find(device);
  if (!p) return false;
  // Clears the driver's own bytes too, so out must be the start of a block of DevModeSize bytes,
  // not a bare DEVMODEW.
  std::memset(&out, 0, sizeof(DEVMODEW) + p->driverExtra);
  PutName(out.dmDeviceName, p->device);
  out.dmSpecVersion = DM_SPECVERSION;
  out.dmDriverVersion = p->driverVersion;
  out.dmSize = sizeof(DEVMODEW);
  out.dmDriverExtra = p->driverExtra;
  out.dmFields = kDriverFields;
  out.dmOrientation = p->orientation;
  out.dmPaperSize = p->paperSize;
  out.dmCopies = 1;
  if (!StandardPaper(p->paperSize, out.dmPaperLength, out.dmPaperWidth)) {
    out.dmPaperLength = p->paperLength;
    out.dmPaperWidth = p->paperWidth;
  }
  // The driver's own bytes, so that a copy that drops them shows.
  auto* extra = reinterpret_cast<unsigned char*>(&out) + sizeof(DEVMODEW);
  for (WORD i = 0; i < p->driverExtra; ++i) extra[i] = static_cast<unsigned char>(0xA0 + i);
  return true;
}

bool ScriptedPrinters::MergeDevMode(const std::wstring& device, DEVMODEW& dm) {
  const Printer* p = Find(device);
  if (!p) return false;
  const size_t size = sizeof(DEVMODEW) + p->driverExtra;
  // GetDevMode overwrites dm in place, so the request is copied whole beforehand, driver bytes
  // included.
  std::vector<unsigned char> asked(size);
  std::memcpy(asked.data(), &dm, size);
  const auto& in = *reinterpret_cast<const DEVMODEW*>(asked.data());
  GetDevMode(device, dm);
  if (in.dmFields & DM_ORIENTATION && (in.dmOrientation == DMORIENT_PORTRAIT || in.dmOrientation == DMORIENT_LANDSCAPE))
    dm.dmOrientation = in.dmOrientation;
  if (in.dmFields & DM_COPIES && in.dmCopies > 0) dm.dmCopies = in.dmCopies;
  SHORT length = 0, width = 0;
  // A standard size wins over any length and width sent with it: A4 with 1000 by 1000 still gives
  // 2970 by 2100.
  if (in.dmFields & DM_PAPERSIZE && StandardPaper(in.dmPaperSize, length, width)) {
    dm.dmPaperSize = in.dmPaperSize;
    dm.dmPaperLength = length;
    dm.dmPaperWidth = width;
  } else if ((in.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH) &&
             in.dmPaperLength > 0 && in.dmPaperWidth > 0 && (!(in.dmFields & DM_PAPERSIZE) || IsCustom(in.dmPaperSize))) {
    // Reached only with both measures positive and no size, or a custom one, named. A length alone
    // leaves the driver's paper.
    dm.dmPaperSize = DMPAPER_USER;
    dm.dmPaperLength = in.dmPaperLength;
    dm.dmPaperWidth = in.dmPaperWidth;
  }
  // The driver keeps its own bytes only when they are its own (same version and size).
  if (in.dmDriverVersion == p->driverVersion && in.dmDriverExtra == p->driverExtra)
    std::memcpy(reinterpret_cast<unsigned char*>(&dm) + sizeof(DEVMODEW), asked.data() + sizeof(DEVMODEW), p->driverExtra);
  return true;
}

std::optional<PageMetrics> ScriptedPrinters::Metrics(const std::wstring& device, const DEVMODEW* dm) {
  const Printer* p = Find(device);
  if (!p) return std::nullopt;
  DEVMODEW current{};
  // GetDevMode needs room for the driver's own bytes, which current lacks, so it fills this block
  // and only the public part is copied out.
  std::vector<unsigned char> own(sizeof(DEVMODEW) + p->driverExtra);
  if (!dm) {
    GetDevMode(device, *reinterpret_cast<DEVMODEW*>(own.data()));
    std::memcpy(&current, own.data(), sizeof current);
    dm = &current;
  }
  SHORT length = dm->dmPaperLength, width = dm->dmPaperWidth;
  // A standard size overrides the measures in dm; any other size uses them, and Letter steps in
  // when either is not positive.
  if (!StandardPaper(dm->dmPaperSize, length, width) && (length <= 0 || width <= 0))
    StandardPaper(DMPAPER_LETTER, length, width);
  PageMetrics m;
  m.dpiX = p->dpiX;
  m.dpiY = p->dpiY;
  int left = p->marginLeft, top = p->marginTop, right = p->marginRight, bottom = p->marginBottom;
  if (dm->dmOrientation == DMORIENT_LANDSCAPE) {
    std::swap(length, width);
    // The sheet turns a quarter anticlockwise: its portrait right edge becomes the top.
    const int l = left, t = top, r = right, b = bottom;
    // Margins of left 10, top 20, right 30 and bottom 40 become left 20, top 30, right 40 and
    // bottom 10.
    left = t, top = r, right = b, bottom = l;
  }
  // Letter at 300 dpi gives 2159 * 300 / 254 = 2550 by 2794 * 300 / 254 = 3300 pixels, and
  // landscape swaps the two.
  m.physicalWidth = ToPixels(width, p->dpiX);
  m.physicalHeight = ToPixels(length, p->dpiY);
  m.offsetX = left;
  m.offsetY = top;
  m.printableWidth = std::max(0, m.physicalWidth - left - right);
  m.printableHeight = std::max(0, m.physicalHeight - top - bottom);
  return m;
}

}  // namespace ui
