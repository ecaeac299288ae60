// The stored form of a bound object in document files, by file version.
#include "core/schema/binding_obj_field.h"

#include "core/foundations/stream_transfers.h"

namespace {

constexpr int64_t kPlainBytes = 42, kAnchoredBytes = 115;

}  // namespace

int CBindingObjField::Read(SeekableStream* stream, int64_t, uint32_t version) {
  try {
    // Everything lands in a copy first, so a value cut short changes nothing.
    BINDING_OBJ read(m_BindingObj);
    uint8_t notAutoArrange = 0, visible = 0;
    int32_t lock = 0, sizing = 0;
    double edges[4] = {};  // left, right, top, bottom
    StreamRead(&notAutoArrange, 1, 1, stream);
    StreamRead(&visible, 1, 1, stream);
    StreamRead(&lock, 4, 1, stream);
    StreamRead(&sizing, 4, 1, stream);
    ReadStream(edges, 4, stream);
    read.SetAutoArrange(notAutoArrange == 0);
    read.Show(visible != 0);
    read.EnableLock(lock);
    read.EnableSizing(sizing);
    read.SetRect(edges[0], edges[2], edges[1], edges[3]);
    if (version >= kFirstAnchoredVersion) {
      uint8_t relative = 0;
      BindingObjAnchor anchor;
      StreamRead(&relative, 1, 1, stream);
      StreamRead(&anchor, sizeof anchor, 1, stream);
      read.SetRelativePos(relative != 0);
      read.SetAnchor(anchor);
    }
    m_BindingObj = read;
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CBindingObjField::Write(Stream* stream, uint32_t version) {
  try {
    BINDING_OBJ& o = m_BindingObj;
    const uint8_t notAutoArrange = o.CanAutoArrange() ? 0 : 1, visible = o.IsVisible() ? 1 : 0;
    const int32_t lock = o.GetLockingFlag(), sizing = static_cast<int32_t>(o.GetSizingFlag());
    const double edges[4] = {o.left, o.right, o.top, o.bottom};
    StreamWrite(&notAutoArrange, 1, 1, stream);
    StreamWrite(&visible, 1, 1, stream);
    StreamWrite(&lock, 4, 1, stream);
    StreamWrite(&sizing, 4, 1, stream);
    WriteStream(edges, 4, stream);
    if (version >= kFirstAnchoredVersion) {
      const uint8_t relative = o.CanRelativelyPos() ? 1 : 0;
      StreamWrite(&relative, 1, 1, stream);
      StreamWrite(&o.GetAnchor(), sizeof(BindingObjAnchor), 1, stream);
    }
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int64_t CBindingObjField::Size(uint32_t version) {
  return version >= kFirstAnchoredVersion ? kAnchoredBytes : kPlainBytes;
}
