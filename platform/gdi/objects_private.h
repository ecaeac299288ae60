// Internal: the objects behind GDI handles, their reference counts and the registry of live handles.
#pragma once

#include <cstring>
#include <vector>

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/region.h"

class CGdiObject;

namespace gdi {
struct RealizedFont;

template <class T>
int CopyDescription(const T& value, int size, LPVOID buffer) {
  if (!buffer) return sizeof(T);
  if (size < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(buffer, &value, sizeof(T));
  return sizeof(T);
}
}  // namespace gdi

// One reference belongs to the creator until DeleteObject, one to each device context that has the
// object selected (or saved in a SaveDC state), so deleting a selected object never leaves a dangling
// selection: the object goes when its last user lets go.
struct gdi_object {
  explicit gdi_object(UINT t) : type(t) {}
  virtual ~gdi_object();
  // GetObject: the description's size with a null buffer; 0 when the buffer is too small or there is none.
  virtual int Describe(int size, LPVOID buffer) const { return 0; }
  UINT type;
  int refs = 1;
  bool stock = false;
  bool deleted = false;
  CGdiObject* temporary = nullptr;  // the wrapper FromHandle made, owned here
};

struct gdi_pen : gdi_object {
  explicit gdi_pen(const LOGPEN& p) : gdi_object(1), pen(p) {}
  int Describe(int size, LPVOID buffer) const override { return gdi::CopyDescription(pen, size, buffer); }
  LOGPEN pen;
};

struct gdi_brush : gdi_object {
  explicit gdi_brush(const LOGBRUSH& b) : gdi_object(2), brush(b) {}
  int Describe(int size, LPVOID buffer) const override { return gdi::CopyDescription(brush, size, buffer); }
  LOGBRUSH brush;
};

struct gdi_font : gdi_object {
  explicit gdi_font(const LOGFONTW& f) : gdi_object(6), font(f) {}
  int Describe(int size, LPVOID buffer) const override { return gdi::CopyDescription(font, size, buffer); }
  const LOGFONTW font;
  // Found on first use: the description never changes and realised fonts live for the process.
  mutable const gdi::RealizedFont* realized = nullptr;
};

struct gdi_palette : gdi_object {
  explicit gdi_palette(std::vector<PALETTEENTRY> e) : gdi_object(5), entries(std::move(e)) {}
  // GetObject answers the number of entries, as a WORD.
  int Describe(int size, LPVOID buffer) const override {
    return gdi::CopyDescription(static_cast<WORD>(entries.size()), size, buffer);
  }
  const std::vector<PALETTEENTRY> entries;
};

struct gdi_region : gdi_object {
  gdi_region() : gdi_object(8) {}
  explicit gdi_region(const gdi::Region& r) : gdi_object(8), region(r) {}
  gdi::Region region;
};

namespace gdi {

// Registers a new object as live and returns it as a handle.
HGDIOBJ Register(gdi_object* object);
bool IsLive(HGDIOBJ h);
// The object behind a live handle of that type; null otherwise.
template <class T>
T* As(HGDIOBJ h, UINT type) {
  return IsLive(h) && h->type == type ? static_cast<T*>(h) : nullptr;
}
void AddRef(gdi_object* object);
// The stock palette every context starts with.
gdi_object* MakeDefaultPalette();
void Release(gdi_object* object);

// Frees the FromHandle wrapper of an object that is going away.
void DropTemporaryWrapper(CGdiObject* wrapper);

// A counted reference to a selected object.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(gdi_object* o) : o_(o) { if (o_) AddRef(o_); }
  ObjectRef(const ObjectRef& r) : ObjectRef(r.o_) {}
  ObjectRef& operator=(const ObjectRef& r) {
    if (r.o_) AddRef(r.o_);
    if (o_) Release(o_);
    o_ = r.o_;
    return *this;
  }
  ~ObjectRef() { if (o_) Release(o_); }
  gdi_object* get() const { return o_; }
  template <class T>
  T* as() const { return static_cast<T*>(o_); }

 private:
  gdi_object* o_ = nullptr;
};

}  // namespace gdi
