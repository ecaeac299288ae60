// The kinds of stored member a member list names: how each compares, reads and writes its part of the
// record (little-endian, as the records of the appearance values are).
#pragma once

#include <compare>
#include <cstdint>

#include "core/styles/font_record.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/pools.h"
#include "core/styles/presence_record.h"
#include "core/styles/stored_members_private.h"

namespace members {

// A number stored as it is held, compared by value (a NaN is unordered).
struct Plain {
  template <class M>
  static std::partial_ordering Order(const M& a, const M& b) {
    return a <=> b;
  }
  template <class M>
  static uint64_t Read(M& member, Stream* stream) {
    return ReadStream(&member, 1, stream);
  }
  template <class M>
  static uint64_t Write(const M& member, Stream* stream) {
    return WriteStream(&member, 1, stream);
  }
};

// A yes or no stored as one byte, 1 or 0; any byte but 0 reads as yes. No before yes.
struct Flag {
  template <class M>
  static std::partial_ordering Order(const M& a, const M& b) {
    return static_cast<bool>(a) <=> static_cast<bool>(b);
  }
  template <class M>
  static uint64_t Read(M& member, Stream* stream) {
    uint8_t byte = 0;
    const uint64_t bytes = StreamReadBytes(&byte, 1, stream);
    member = static_cast<M>(byte != 0);
    return bytes;
  }
  template <class M>
  static uint64_t Write(const M& member, Stream* stream) {
    const uint8_t byte = member ? 1 : 0;
    return StreamWriteBytes(&byte, 1, stream);
  }
};

// Pool identifiers by identity: the same item is equivalent, others order as the identifiers do.
struct ByIdentity {
  template <class ID>
  static std::partial_ordering Order(const ID& a, const ID& b) {
    if (a == b) return std::partial_ordering::equivalent;
    return a < b ? std::partial_ordering::less : std::partial_ordering::greater;
  }
};

// Pool identifiers by Compare, which lets an identifier of a value that does not show equal none.
template <auto Compare>
struct ByShowing {
  template <class ID>
  static std::partial_ordering Order(const ID& a, const ID& b) {
    return Compare(a, b) <=> 0;
  }
};

// A pooled value of the pool kPool behind a presence byte, with its own record.
template <auto kPool, class Compared = ByIdentity>
struct PresentRecord : Compared {
  template <class ID, class S>
  static uint64_t Read(ID& id, S* stream) {
    return ReadPresentRecord(GetPools()->*kPool, id, stream);
  }
  template <class ID>
  static uint64_t Write(const ID& id, Stream* stream) {
    return WritePresentRecord((GetPools()->*kPool).Get(id), stream);
  }
};

// A pooled 32-bit value of the pool kPool behind a presence byte.
template <auto kPool>
struct PresentDword : ByIdentity {
  template <class ID>
  static uint64_t Read(ID& id, Stream* stream) {
    return ReadPresentDword(GetPools()->*kPool, id, stream);
  }
  template <class ID>
  static uint64_t Write(const ID& id, Stream* stream) {
    return WritePresentDword((GetPools()->*kPool).Get(id), stream);
  }
};

// A pooled font behind a presence byte, as the 60-byte font record.
struct PresentFont : ByIdentity {
  static uint64_t Read(CFontID& id, Stream* stream) { return ReadPresentFont(GetPools()->m_Fonts, id, stream); }
  static uint64_t Write(const CFontID& id, Stream* stream) { return WritePresentFont(GetPools()->m_Fonts.Get(id), stream); }
};

// A reserved presence byte, written 0; the 4 bytes it announces when it is not 0 are skipped on reading.
struct ReservedDword {
  static uint64_t Read(Stream* stream) {
    uint32_t ignored = 0;
    return StreamReadOptional(&ignored, 4, 1, stream);
  }
  static uint64_t Write(Stream* stream) { return StreamWriteOptional(nullptr, 4, 1, stream); }
};

}  // namespace members
