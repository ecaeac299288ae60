// CFieldData: the abstract value of one field of a document record; the record engine only sizes,
// writes, reads and copies values, always naming the file version, since encodings differ by version.
#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>

#include "core/foundations/stream.h"

class CFieldData {
 public:
  CFieldData() = default;
  CFieldData(const CFieldData&) = default;
  CFieldData& operator=(const CFieldData&) = default;
  virtual ~CFieldData() = default;

  // Decodes the value at the stream's position; size is the data size the field stores. 0, or -1 on
  // failure; a value that fails keeps what it held.
  virtual int Read(SeekableStream* stream, int64_t size, uint32_t version) = 0;
  // The record engine's lean read, without a stream or a fresh value: decodes the value from its
  // record's bytes in memory when the class and version allow, setting every member the layout stores;
  // members the layout lacks keep what the value held. bytes runs from the value's data to its record's
  // end; size is the data size the field stores, not above bytes.size(). 0, or -1 on failure, keeping
  // what the value held; kThroughStream when only Read can read it.
  static constexpr int kThroughStream = -2;
  // Defined out of line: the engine's field loop then calls every value alike, without first testing for
  // this one.
  virtual int ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t version);
  // Encodes the value at the stream's position; 0, or -1 on failure.
  virtual int Write(Stream* stream, uint32_t version) = 0;
  // The record engine's lean write, without a stream: encodes the value into bytes, which hold exactly
  // Size(version) bytes. 0, or -1 on failure; kThroughStream when only Write can write it.
  virtual int WriteInPlace(std::span<uint8_t> bytes, uint32_t version);
  // The bytes Write produces for the version.
  virtual int64_t Size(uint32_t version) = 0;
  // A new value of the same class holding the same value; the caller owns it.
  virtual CFieldData* NewCopy() = 0;
  // Takes the value other holds, as NewCopy would give it, into this value's own storage; false,
  // changing nothing, when other is of another class or only NewCopy copies this class.
  virtual bool CopyFrom(const CFieldData& other);

 protected:
  // CopyFrom of a class T that copies by assignment: other is taken only when it is a T itself, not of a
  // class derived from it, whose own members the assignment would lose.
  template <typename T>
  static bool AssignIfSame(T& self, const CFieldData& other) {
    if (typeid(other) != typeid(T)) return false;
    self = static_cast<const T&>(other);
    return true;
  }

  int64_t m_nDataSize = 0;  // copied with the value
};
