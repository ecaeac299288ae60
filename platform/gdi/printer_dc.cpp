// The printer information target and the two page escapes.
#include "platform/gdi/printer_dc.h"

#include <map>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/device_private.h"

namespace gdi {
namespace {

// Accepts drawing and keeps it nowhere a reader can see: the printer's measures are what matter.
class PrinterInfoTarget : public Target {
 public:
  // Null extents make the recording unbounded, so drawing is not cut at the page edge. Members are
  // initialised in declaration order, so m_surface must stay declared before m_cr, which is
  // created from it.
  explicit PrinterInfoTarget(const DeviceCaps& caps)
      : m_caps(caps), m_surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)), m_cr(cairo_create(m_surface)) {}
  ~PrinterInfoTarget() override {
    // The context holds its own reference to the surface; each call here drops the one this object
    // owns.
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
  }
  PrinterInfoTarget(const PrinterInfoTarget&) = delete;
  PrinterInfoTarget& operator=(const PrinterInfoTarget&) = delete;

  cairo_t* Context() override { return m_cr; }
  const DeviceCaps& Caps() const override { return m_caps; }

 private:
  DeviceCaps m_caps;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

// The function-local static is built on first use, so a maker can be registered even during static
// initialisation.
std::map<std::wstring, PrinterTargetMaker>& TargetMakers() {
  static std::map<std::wstring, PrinterTargetMaker> makers;
  return makers;
}

}  // namespace

void SetPrinterTargetMaker(const std::wstring& device, PrinterTargetMaker maker) {
  // Registering a device again replaces its earlier maker.
  if (maker) TargetMakers()[device] = std::move(maker);
  else TargetMakers().erase(device);
}

DeviceCaps PrinterCaps(const ui::PageMetrics& page) {
  DeviceCaps caps;
  caps.width = page.printableWidth;
  caps.height = page.printableHeight;
  caps.dpiX = page.dpiX;
  caps.dpiY = page.dpiY;
  caps.physicalWidth = page.physicalWidth;
  caps.physicalHeight = page.physicalHeight;
  caps.physicalOffsetX = page.offsetX;
  caps.physicalOffsetY = page.offsetY;
  caps.printer = true;
  return caps;
}

}  // namespace gdi

HDC CreateDCW(const wchar_t*, const wchar_t* device, const wchar_t*, const DEVMODEW* dm) {
  if (!device) return nullptr;
  // A registered maker takes the place of the measuring target, but the printers service must
  // still know the device; otherwise no context is made and the maker is not called.
  if (const auto maker = gdi::TargetMakers().find(device); maker != gdi::TargetMakers().end()) {
    if (!ui::Printers().FindPrinter(device)) return nullptr;
    return gdi::CreateDC(maker->second(dm));
  }
  const std::optional<ui::PageMetrics> page = ui::Printers().Metrics(device, dm);
  // A page without a positive resolution in both directions is refused before its values become
  // device capabilities.
  if (!page || page->dpiX <= 0 || page->dpiY <= 0) return nullptr;
  return gdi::CreateDC(std::make_shared<gdi::PrinterInfoTarget>(gdi::PrinterCaps(*page)));
}

int Escape(HDC dc, int escape, int, LPCSTR, LPVOID out) {
  const gdi_device* d = gdi::AsDevice(dc);
  // The handle is tested first, because the printer flag is read through it.
  if (!d || !out || !d->target->Caps().printer) return 0;
  const gdi::DeviceCaps& caps = d->target->Caps();
  auto* point = static_cast<POINT*>(out);
  switch (escape) {
    case GETPHYSPAGESIZE: *point = {caps.physicalWidth, caps.physicalHeight}; return 1;
    case GETPRINTINGOFFSET: *point = {caps.physicalOffsetX, caps.physicalOffsetY}; return 1;
    default: return 0;
  }
}
