// CBindingObjField: the document-file value that stores the placement of one chart object.
#pragma once

#include "core/foundations/bound_object.h"
#include "core/styles/field_data.h"

// Field data, little-endian:
//   offset  0  u8   1 when auto-arrange is off
//   offset  1  u8   visible
//   offset  2  i32  lock flags
//   offset  6  i32  sizing flags
//   offset 10  f64  left, right, top, bottom (in this order)
//   offset 42  u8   relative positioning      } from file version 286 on
//   offset 43  72   the BindingObjAnchor block }
// 42 bytes below version 286, 115 from 286 on.
class CBindingObjField : public CFieldData {
 public:
  static constexpr uint32_t kFirstAnchoredVersion = 286;

  CBindingObjField() = default;
  explicit CBindingObjField(const BINDING_OBJ& object) : m_BindingObj(object) {}
  CBindingObjField(const CBindingObjField&) = default;
  CBindingObjField& operator=(const CBindingObjField&) = default;

  // The size argument is not used: the version fixes the layout. A short read leaves the object as it
  // was.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  int Write(Stream* stream, uint32_t version) override;
  int64_t Size(uint32_t version) override;
  CFieldData* NewCopy() override { return new CBindingObjField(*this); }

  BINDING_OBJ& GetValue() { return m_BindingObj; }
  const BINDING_OBJ& GetValue() const { return m_BindingObj; }

 private:
  BINDING_OBJ m_BindingObj;
};
