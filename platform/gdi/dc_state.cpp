// Device contexts: their lifetime, saved states, capabilities, mapping, attributes and selected objects.
#include "platform/gdi/dc_state.h"

#include <unordered_set>

#include "platform/gdi/bitmap_private.h"
#include "platform/gdi/dc_clip.h"
#include "platform/gdi/device_private.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster_private.h"

namespace gdi {

namespace {

// Keeps the live device contexts and the drawing state behind each handle. A call turns its HDC
// into a gdi_device through AsDevice, which never reads through an unknown handle, and then works
// on the device's DcState. SaveDC and RestoreDC copy that state to and from a stack, but the clip
// must also be put into the cairo context, which ApplyClip does. StartState pushes two cairo
// states that Retarget and DeleteDC pop again, so saves made elsewhere must be balanced by then.
std::unordered_set<gdi_device*>& LiveDevices() {
  static std::unordered_set<gdi_device*> live;
  return live;
}

// Every call checks its handle, and a run of calls mostly names one context: the one found last is
// answered without a look-up until it is deleted. Like the set, painting thread only; constant
// initialised, so that it is ready before any static constructor asks.
gdi_device* g_RecentDevice = nullptr;

// The object slots start filled with stock objects, so SelectedFont can use the font without a
// null check.
void StartState(gdi_device* d) {
  d->state.pen = ObjectRef(GetStockObject(BLACK_PEN));
  d->state.brush = ObjectRef(GetStockObject(WHITE_BRUSH));
  d->state.font = ObjectRef(GetStockObject(SYSTEM_FONT));
  d->state.palette = ObjectRef(GetStockObject(DEFAULT_PALETTE));
  cairo_save(d->cr);  // the target's own state, given back by DeleteDC
  cairo_save(d->cr);  // the state ApplyClip rebuilds from
}

}  // namespace

HDC CreateDC(std::shared_ptr<Target> target) {
  if (!target || !target->Context()) return nullptr;
  auto* d = new gdi_device;
  d->target = std::move(target);
  d->cr = d->target->Context();
  StartState(d);
  LiveDevices().insert(d);
  return d;
}

Target* TargetOf(HDC dc) {
  gdi_device* d = AsDevice(dc);
  return d ? d->target.get() : nullptr;
}

bool ViewOf(HDC dc, cairo_t** context, cairo_matrix_t* logicalToDevice) {
  gdi_device* d = AsDevice(dc);
  if (!d) return false;
  const Mapping& m = d->state.map;
  *context = d->cr;
  // Device x is viewportOrg.x + (x - windowOrg.x) * scale, with the constant part folded into the
  // offset. With scale 2, window origin 10 and viewport origin 5 the offset is 5 - 20 = -15, so
  // logical 12 lands on 24 - 15 = 9.
  cairo_matrix_init(logicalToDevice, m.ScaleX(), 0, 0, m.ScaleY(), m.viewportOrg.x - m.windowOrg.x * m.ScaleX(),
                    m.viewportOrg.y - m.windowOrg.y * m.ScaleY());
  return true;
}

gdi_device* AsDevice(HDC h) {
  if (h && h == g_RecentDevice) return h;
  if (!h || !LiveDevices().count(h)) return nullptr;
  g_RecentDevice = h;
  return h;
}

// Starts from the whole target and only shrinks: a missing base or caller's clip sets no limit,
// while an empty one leaves no pixels.
Region VisibleRegion(const gdi_device* d) {
  const DeviceCaps& caps = d->target->Caps();
  Region visible(RECT{0, 0, caps.width, caps.height});
  if (auto base = d->target->BaseClip()) visible.Combine(visible, *base, RGN_AND);
  if (d->state.clip) visible.Combine(visible, *d->state.clip, RGN_AND);
  return visible;
}

// Both pops happen while the old target is still held, since assigning the new one may release it.
// The two saves rebuild the stack StartState made, and ApplyClip carries the clip over to the new
// context.
void Retarget(gdi_device* d, std::shared_ptr<Target> target) {
  cairo_restore(d->cr);
  cairo_restore(d->cr);
  d->target = std::move(target);
  d->cr = d->target->Context();
  cairo_save(d->cr);
  cairo_save(d->cr);
  ApplyClip(d);
}

// cairo_clip can only narrow the current clip, so a changed one is built afresh: the restore goes
// back to the state saved before any caller's clip, and the save keeps that state for the next
// call.
void ApplyClip(gdi_device* d) {
  cairo_restore(d->cr);
  cairo_save(d->cr);
  if (!d->state.clip) return;
  // cairo_restore does not clear the path, so leftovers would join the clip. A region without
  // rectangles clips with an empty path, which shuts out all drawing.
  cairo_new_path(d->cr);
  for (const RECT& r : d->state.clip->Rects())
    cairo_rectangle(d->cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(d->cr);
}

}  // namespace gdi

using gdi::AsDevice;

HDC CreateCompatibleDC(HDC dc) {
  const gdi_device* reference = AsDevice(dc);
  const int dpi = reference ? reference->target->Caps().dpiX : 96;
  auto empty = std::make_shared<gdi::ImageTarget>(1, 1, RGB(0, 0, 0), dpi);
  HDC memory = gdi::CreateDC(empty);
  memory->memory = true;
  // Held a second time beside target, so that the empty picture survives while a bitmap's target
  // takes its place.
  memory->emptyTarget = empty;
  return memory;
}

// The bitmap is released while the device is still complete, and the two pops that match
// StartState come before the delete, which may free the target together with its cairo context.
BOOL DeleteDC(HDC dc) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  gdi::ReleaseBitmap(d);
  gdi::LiveDevices().erase(d);
  // Without this the shortcut in AsDevice would go on accepting the freed pointer.
  if (gdi::g_RecentDevice == d) gdi::g_RecentDevice = nullptr;
  cairo_restore(d->cr);
  cairo_restore(d->cr);
  delete d;
  return TRUE;
}

int SaveDC(HDC dc) {
  gdi_device* d = AsDevice(dc);
  if (!d) return 0;
  d->saved.push_back(d->state);
  return static_cast<int>(d->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
  gdi_device* d = AsDevice(dc);
  if (!d || saved == 0) return FALSE;
  const int depth = static_cast<int>(d->saved.size());
  // With three states saved, -1 gives 3 - 1 + 1 = 3, the newest, and -3 gives 1, the oldest; -4
  // gives 0 and is refused below.
  const int target = saved > 0 ? saved : depth + saved + 1;  // the 1-based state to go back to
  if (target < 1 || target > depth) return FALSE;
  d->state = d->saved[static_cast<size_t>(target - 1)];
  // The state gone back to is dropped with all later ones: going back to 2 of 3 leaves one, and
  // the next SaveDC answers 2 again.
  d->saved.resize(static_cast<size_t>(target - 1));
  // The assignment above changes only the stored clip; cairo keeps the old one until this call.
  gdi::ApplyClip(d);
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  const gdi_device* d = AsDevice(dc);
  if (!d) return 0;
  const gdi::DeviceCaps& c = d->target->Caps();
  switch (index) {
    case TECHNOLOGY: return c.printer ? DT_RASPRINTER : DT_RASDISPLAY;
    // Pixels to millimetres, rounded to nearest: 800 pixels at 96 dpi are 211.67 mm, answered as
    // 212.
    case HORZSIZE: return static_cast<int>(c.width * 25.4 / c.dpiX + 0.5);
    case VERTSIZE: return static_cast<int>(c.height * 25.4 / c.dpiY + 0.5);
    case HORZRES: return c.width;
    case VERTRES: return c.height;
    case BITSPIXEL: return c.bitsPerPixel;
    case PLANES: return 1;
    case NUMCOLORS: return -1;  // more than 8 bits per pixel
    case LOGPIXELSX: return c.dpiX;
    case LOGPIXELSY: return c.dpiY;
    case SIZEPALETTE: return 0;  // no palette device
    case PHYSICALWIDTH: return c.printer ? c.physicalWidth : 0;
    case PHYSICALHEIGHT: return c.printer ? c.physicalHeight : 0;
    case PHYSICALOFFSETX: return c.printer ? c.physicalOffsetX : 0;
    case PHYSICALOFFSETY: return c.printer ? c.physicalOffsetY : 0;
    default: return 0;
  }
}

int SetMapMode(HDC dc, int mode) {
  gdi_device* d = AsDevice(dc);
  if (!d) return 0;
  const int previous = d->state.map.mode;
  const gdi::DeviceCaps& caps = d->target->Caps();
  return d->state.map.SetMode(mode, caps.dpiX, caps.dpiY) ? previous : 0;
}

int GetMapMode(HDC dc) {
  const gdi_device* d = AsDevice(dc);
  return d ? d->state.map.mode : 0;
}

namespace {

template <class T, class Field>
BOOL Exchange(HDC dc, Field gdi::Mapping::*field, T value, T* previous) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->state.map.*field;
  d->state.map.*field = value;
  return TRUE;
}

template <class T, class Field>
BOOL Read(HDC dc, Field gdi::Mapping::*field, T* out) {
  const gdi_device* d = AsDevice(dc);
  if (!d || !out) return FALSE;
  *out = d->state.map.*field;
  return TRUE;
}

}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return Exchange(dc, &gdi::Mapping::windowOrg, POINT{x, y}, previous);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return Exchange(dc, &gdi::Mapping::viewportOrg, POINT{x, y}, previous);
}
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  POINT now;
  // The origin is read into a local because the caller's previous may be null; the setter then
  // fills previous with the unshifted origin.
  return GetWindowOrgEx(dc, &now) && SetWindowOrgEx(dc, now.x + dx, now.y + dy, previous);
}
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
  POINT now;
  return GetViewportOrgEx(dc, &now) && SetViewportOrgEx(dc, now.x + dx, now.y + dy, previous);
}

BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  // Written before the mapping judges the new extent, so previous is filled even when SetWindowExt
  // answers false.
  if (previous) *previous = d->state.map.windowExt;
  return d->state.map.SetWindowExt({x, y});
}

BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->state.map.viewportExt;
  return d->state.map.SetViewportExt({x, y});
}

BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) { return Read(dc, &gdi::Mapping::windowOrg, origin); }
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) { return Read(dc, &gdi::Mapping::viewportOrg, origin); }
BOOL GetWindowExtEx(HDC dc, LPSIZE extent) { return Read(dc, &gdi::Mapping::windowExt, extent); }
BOOL GetViewportExtEx(HDC dc, LPSIZE extent) { return Read(dc, &gdi::Mapping::viewportExt, extent); }

BOOL LPtoDP(HDC dc, LPPOINT points, int count) {
  const gdi_device* d = AsDevice(dc);
  if (!d || (!points && count > 0) || count < 0) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = d->state.map.ToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count) {
  const gdi_device* d = AsDevice(dc);
  if (!d || (!points && count > 0) || count < 0) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = d->state.map.ToLogical(points[i]);
  return TRUE;
}

namespace {

// The common path of the attribute setters: a bad handle and a value that valid turns down both
// answer failure and leave the state as it was.
template <class T, class Check>
T Swap(HDC dc, T gdi::DcState::*field, T value, T failure, Check valid) {
  gdi_device* d = AsDevice(dc);
  if (!d || !valid(value)) return failure;
  T previous = d->state.*field;
  d->state.*field = value;
  return previous;
}

template <class T>
T Get(HDC dc, T gdi::DcState::*field, T failure) {
  const gdi_device* d = AsDevice(dc);
  return d ? d->state.*field : failure;
}

constexpr auto kAny = [](auto) { return true; };

}  // namespace

// The mask drops the top byte, so CLR_INVALID passed in is stored as 0xFFFFFF and cannot come back
// later looking like a failure.
COLORREF SetTextColor(HDC dc, COLORREF c) { return Swap(dc, &gdi::DcState::textColor, c & 0xFFFFFF, CLR_INVALID, kAny); }
COLORREF GetTextColor(HDC dc) { return Get(dc, &gdi::DcState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Swap(dc, &gdi::DcState::bkColor, c & 0xFFFFFF, CLR_INVALID, kAny); }
COLORREF GetBkColor(HDC dc) { return Get(dc, &gdi::DcState::bkColor, CLR_INVALID); }
int SetBkMode(HDC dc, int mode) {
  return Swap(dc, &gdi::DcState::bkMode, mode, 0, [](int m) { return m == TRANSPARENT || m == OPAQUE; });
}
int GetBkMode(HDC dc) { return Get(dc, &gdi::DcState::bkMode, 0); }
UINT SetTextAlign(HDC dc, UINT align) { return Swap(dc, &gdi::DcState::textAlign, align, GDI_ERROR, kAny); }
UINT GetTextAlign(HDC dc) { return Get(dc, &gdi::DcState::textAlign, GDI_ERROR); }
int SetStretchBltMode(HDC dc, int mode) {
  return Swap(dc, &gdi::DcState::stretchMode, mode, 0, [](int m) { return m >= BLACKONWHITE && m <= HALFTONE; });
}
int GetStretchBltMode(HDC dc) { return Get(dc, &gdi::DcState::stretchMode, 0); }
int SetPolyFillMode(HDC dc, int mode) {
  return Swap(dc, &gdi::DcState::polyFillMode, mode, 0, [](int m) { return m == ALTERNATE || m == WINDING; });
}
int GetPolyFillMode(HDC dc) { return Get(dc, &gdi::DcState::polyFillMode, 0); }
int SetROP2(HDC dc, int rop) { return Swap(dc, &gdi::DcState::rop2, rop, 0, gdi::IsRasterOp); }
int GetROP2(HDC dc) { return Get(dc, &gdi::DcState::rop2, 0); }

BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->state.brushOrg;
  d->state.brushOrg = {x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC dc, LPPOINT origin) {
  const gdi_device* d = AsDevice(dc);
  if (!d || !origin) return FALSE;
  *origin = d->state.brushOrg;
  return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->state.position;
  d->state.position = {x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT position) {
  const gdi_device* d = AsDevice(dc);
  if (!d || !position) return FALSE;
  *position = d->state.position;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  gdi_device* d = AsDevice(dc);
  // Liveness is asked first, because the deleted flag may only be read from an object that still
  // exists.
  if (!d || !gdi::IsLive(object) || object->deleted) return nullptr;
  gdi::ObjectRef* slot = nullptr;
  switch (object->type) {
    case OBJ_PEN: slot = &d->state.pen; break;
    case OBJ_BRUSH: slot = &d->state.brush; break;
    case OBJ_FONT: slot = &d->state.font; break;
    case OBJ_BITMAP: return gdi::SelectBitmap(d, static_cast<gdi_bitmap*>(object));
    case OBJ_REGION: {
      const int type = SelectClipRgn(dc, object);
      return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(type));
    }
    default: return nullptr;
  }
  // The previous object may lose its last reference here; it is then gone, as a deleted object is.
  HGDIOBJ previous = slot->get();
  // The slot itself holds one reference, so a count of 2 means something else, such as a saved
  // state, keeps the object alive and its handle can be answered; 1 gives null. The count must be
  // read before the slot is overwritten.
  const bool previousSurvives = previous && previous->refs > 1;
  *slot = gdi::ObjectRef(object);
  return previousSurvives ? previous : nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  const gdi_device* d = AsDevice(dc);
  if (!d) return nullptr;
  switch (type) {
    case OBJ_PEN: return d->state.pen.get();
    case OBJ_BRUSH: return d->state.brush.get();
    case OBJ_FONT: return d->state.font.get();
    case OBJ_PAL: return d->state.palette.get();
    case OBJ_BITMAP: return d->bitmap.get();
    default: return nullptr;
  }
}
