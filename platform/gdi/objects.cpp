// Creation, lookup and lifetime of pens, brushes, fonts and stock objects.
#include "platform/gdi/objects.h"

#include <unordered_set>

#include "platform/gdi/objects_private.h"

// Creates GDI objects and decides how long they live. A new object starts with one reference and
// enters a set of live objects through Register, its pointer serving as the handle. Calls that
// take a handle look it up in that set before reading the object. DeleteObject gives up the
// creator's reference, and Release destroys the object once no other holder is left, which also
// drops its temporary wrapper here.
gdi_object::~gdi_object() { gdi::DropTemporaryWrapper(temporary); }

namespace gdi {

namespace {

// Handles are checked against this set, so a stale or forged handle is refused instead of followed.
std::unordered_set<gdi_object*>& LiveObjects() {
  // Built on the first call, so the set exists even if an object is registered during static
  // initialisation.
  static std::unordered_set<gdi_object*> live;
  return live;
}

LOGFONTW StockFont(LONG height, LONG weight, const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(lf, face);
  return lf;
}

// The result is not yet registered or marked as stock; GetStockObject does both. An index without
// a case gives null.
gdi_object* MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH: return new gdi_brush({BS_SOLID, RGB(255, 255, 255), 0});
    case LTGRAY_BRUSH: return new gdi_brush({BS_SOLID, RGB(192, 192, 192), 0});
    case GRAY_BRUSH: return new gdi_brush({BS_SOLID, RGB(128, 128, 128), 0});
    case DKGRAY_BRUSH: return new gdi_brush({BS_SOLID, RGB(64, 64, 64), 0});
    case BLACK_BRUSH: return new gdi_brush({BS_SOLID, RGB(0, 0, 0), 0});
    case NULL_BRUSH: return new gdi_brush({BS_NULL, 0, 0});
    case WHITE_PEN: return new gdi_pen({PS_SOLID, {0, 0}, RGB(255, 255, 255)});
    case BLACK_PEN: return new gdi_pen({PS_SOLID, {0, 0}, RGB(0, 0, 0)});
    case NULL_PEN: return new gdi_pen({PS_NULL, {0, 0}, 0});
    // The system font is a bold sans-serif cell of 16 pixels; the interface font 8 points of the dialog face.
    case SYSTEM_FONT: return new gdi_font(StockFont(16, FW_BOLD, L"MS Sans Serif"));
    case DEFAULT_GUI_FONT: return new gdi_font(StockFont(-11, FW_NORMAL, L"MS Shell Dlg"));
    case DEFAULT_PALETTE: return MakeDefaultPalette();
    default: return nullptr;
  }
}

}  // namespace

HGDIOBJ Register(gdi_object* object) {
  LiveObjects().insert(object);
  return object;
}

// Compares the pointer without following it, so this must come before any read of the object's
// fields.
bool IsLive(HGDIOBJ h) { return h && LiveObjects().count(h) != 0; }

void AddRef(gdi_object* object) { ++object->refs; }

void Release(gdi_object* object) {
  if (--object->refs > 0) return;
  // The handle stops being live before the destructor runs, so a lookup made during destruction
  // already fails.
  LiveObjects().erase(object);
  delete object;
}

}  // namespace gdi

HPEN CreatePen(int style, int width, COLORREF color) {
  LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
  return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  // Only the bits under PS_STYLE_MASK are range-checked; the pen keeps the style value whole.
  if (!pen || (pen->lopnStyle & PS_STYLE_MASK) > PS_INSIDEFRAME || pen->lopnWidth.x < 0) return nullptr;
  return gdi::Register(new gdi_pen(*pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // A negative hatch becomes a huge unsigned value here, so the upper bound in CreateBrushIndirect
  // refuses it too.
  LOGBRUSH brush{BS_HATCHED, color, static_cast<ULONG_PTR>(hatch)};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush || brush->lbStyle > BS_HATCHED) return nullptr;
  // lbHatch is checked for hatched brushes alone; for other styles it is stored as given.
  if (brush->lbStyle == BS_HATCHED && brush->lbHatch > static_cast<ULONG_PTR>(HS_DIAGCROSS)) return nullptr;
  return gdi::Register(new gdi_brush(*brush));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  return gdi::Register(new gdi_font(*font));
}

HGDIOBJ GetStockObject(int index) {
  // Each stock object is made on first request and kept, so repeated calls answer the same handle.
  static gdi_object* stock[DEFAULT_GUI_FONT + 1] = {};
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  if (!stock[index]) {
    stock[index] = gdi::MakeStock(index);
    if (!stock[index]) return nullptr;
    stock[index]->stock = true;
    gdi::Register(stock[index]);
  }
  return stock[index];
}

BOOL DeleteObject(HGDIOBJ object) {
  // A deleted object that is still selected remains live, so the flag is what stops a second call
  // from dropping a reference it does not own.
  if (!gdi::IsLive(object) || object->deleted) return FALSE;
  if (object->stock) return TRUE;
  // Set before Release, which may free the object. With a pen selected once, refs goes from 2 to 1
  // and the pen stays until deselected.
  object->deleted = true;
  gdi::Release(object);
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  if (!gdi::IsLive(object) || size < 0) return 0;
  return object->Describe(size, buffer);
}

DWORD GetObjectType(HGDIOBJ object) { return gdi::IsLive(object) ? object->type : 0; }
