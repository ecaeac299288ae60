// The stored form of a bound object in document files, by file version.
#include "core/schema/binding_obj_field.h"

#include <bit>

#include "core/foundations/stream_transfers.h"

namespace {

// Stores a bound object as a fixed-size field whose length depends on the file version. The plain
// form is two flag bytes, two 32-bit flags and four doubles: 2 + 8 + 32 = 42 bytes. The anchored
// form adds a flag byte, eight doubles and two 32-bit modes: 42 + 1 + 64 + 8 = 115. Read, Write
// and Size must agree on this order and these lengths.
constexpr int64_t kPlainBytes = 42, kAnchoredBytes = 115;

}  // namespace

int CBindingObjField::Read(SeekableStream* stream, int64_t, uint32_t version) {
  try {
    // The whole field is read first, so a value cut short changes nothing.
    bytes::ByteReader field = StreamBytes(stream).Sub(static_cast<uint64_t>(Size(version)));
    // Starts as a copy of the current object, so what a plain version does not store, such as the
    // anchor, keeps its present value.
    BINDING_OBJ read(m_BindingObj);
    // The stored byte is inverted: 0 means auto-arrange is on, while the visible byte after it is
    // 1 for shown.
    read.SetAutoArrange(field.U8() == 0);
    read.Show(field.U8() != 0);
    read.EnableLock(field.I32());
    read.EnableSizing(field.I32());
    double edges[4];  // left, right, top, bottom
    for (double& edge : edges) edge = field.F64();
    // The file order is left, right, top, bottom, but SetRect is given left, top, right, bottom.
    read.SetRect(edges[0], edges[2], edges[1], edges[3]);
    if (version >= kFirstAnchoredVersion) {
      read.SetRelativePos(field.U8() != 0);
      BindingObjAnchor anchor;
      for (double* value : {&anchor.objectCenterX, &anchor.objectCenterY, &anchor.objectWidth, &anchor.objectHeight,
                            &anchor.containerCenterX, &anchor.containerCenterY, &anchor.containerWidth,
                            &anchor.containerHeight}) {
        *value = field.F64();
      }
      anchor.xMode = field.I32();
      anchor.yMode = field.I32();
      read.SetAnchor(anchor);
    }
    m_BindingObj = read;
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

// The anchor block is written as the host holds it, which is the stored little-endian order.
static_assert(std::endian::native == std::endian::little);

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
      // Written as one block, so the struct's layout must stay the eight doubles and two modes in
      // the order Read takes them, 72 bytes without padding.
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
