// The instance bus's records, written and read through the bounded byte reader.
#include "platform/proc/instance_bus_message.h"

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace proc {
namespace {

// Turns bus requests and replies into bytes and back. Both start with a magic number and a kind
// byte from 1 to 4, and the kind decides which fields follow. Writers and readers go through the
// fields in the same order, so a change to one side needs the same change on the other. Both
// readers pass through ReadMessage, which checks the header, runs the caller's body for the fields
// and turns a reader's exception into a plain failure.
bool IsKind(uint8_t kind) { return kind >= 1 && kind <= 4; }

void PutHeader(std::string& out, BusKind kind) {
  bytes::PutU32(out, kBusMagic);
  bytes::PutU8(out, static_cast<uint8_t>(kind));
}

// Only 0 and 1 are valid; a 2 sets the flag but returns false, which makes the callers reject the
// message.
bool ReadFlag(bytes::ByteReader& reader, bool& flag) {
  const uint8_t value = reader.U8();
  flag = value != 0;
  return value <= 1;
}

// Reads the whole message with `body`; false for a fault, a bad header or bytes left over.
template <typename Body>
bool ReadMessage(std::string_view data, BusKind& kind, Body body) {
  if (data.size() > kBusMessageLimit) return false;
  try {
    bytes::ByteReader reader(data);
    if (reader.U32() != kBusMagic) return false;
    const uint8_t stored = reader.U8();
    if (!IsKind(stored)) return false;
    // Set before the body runs, because the bodies read the kind through this reference to choose
    // their fields.
    kind = static_cast<BusKind>(stored);
    return body(reader) && reader.Remaining() == 0u;
  } catch (CReadWriteException* e) {
    // The exception arrives as a pointer, so the handler has to dispose of it.
    e->Delete();
    return false;
  }
}

}  // namespace

std::string WriteBusRequest(const BusRequest& request) {
  std::string out;
  PutHeader(out, request.kind);
  // Other requests are the 5-byte header alone; a hand-over adds 8 bytes of token and 1 of flag,
  // 14 in all.
  if (request.kind == BusKind::kHandover) {
    bytes::PutLe(out, request.senderToken);
    bytes::PutU8(out, request.popupIsMainWindow ? 1 : 0);
  }
  return out;
}

std::string WriteBusReply(const BusReply& reply) {
  std::string out;
  PutHeader(out, reply.kind);
  if (reply.kind != BusKind::kDescribe) {
    bytes::PutU8(out, reply.done ? 1 : 0);
    if (reply.kind == BusKind::kHandover) bytes::PutLe(out, reply.result);
    return out;
  }
  const BusWindowState& s = reply.state;
  for (const bool flag : {s.visible, s.owned, s.dialogActive, s.active}) bytes::PutU8(out, flag ? 1 : 0);
  bytes::PutLe(out, s.userData);
  bytes::PutU32(out, s.processId);
  bytes::PutLe(out, s.startStamp);
  std::u16string title = text::ToUtf16(s.title);
  // ReadBusReply refuses a longer title, so it is cut here rather than losing the whole reply. The
  // count written next is of UTF-16 units after the cut.
  if (title.size() > kBusTitleLimit) title.resize(kBusTitleLimit);
  bytes::PutU32(out, static_cast<uint32_t>(title.size()));
  for (const char16_t unit : title) bytes::PutLe(out, static_cast<uint16_t>(unit));
  return out;
}

std::optional<BusRequest> ReadBusRequest(std::string_view data) {
  BusRequest request;
  const bool read = ReadMessage(data, request.kind, [&](bytes::ByteReader& reader) {
    if (request.kind != BusKind::kHandover) return true;
    request.senderToken = reader.I64();
    return ReadFlag(reader, request.popupIsMainWindow);
  });
  if (!read) return std::nullopt;
  return request;
}

std::optional<BusReply> ReadBusReply(std::string_view data) {
  BusReply reply;
  const bool read = ReadMessage(data, reply.kind, [&](bytes::ByteReader& reader) {
    if (reply.kind != BusKind::kDescribe) {
      if (!ReadFlag(reader, reply.done)) return false;
      if (reply.kind == BusKind::kHandover) reply.result = reader.I64();
      return true;
    }
    BusWindowState& s = reply.state;
    if (!ReadFlag(reader, s.visible) || !ReadFlag(reader, s.owned) || !ReadFlag(reader, s.dialogActive) ||
        !ReadFlag(reader, s.active)) {
      return false;
    }
    s.userData = reader.I64();
    s.processId = reader.U32();
    s.startStamp = reader.U64();
    const uint32_t units = reader.U32();
    // The count comes from the peer, so it is checked before that many units are read.
    if (units > kBusTitleLimit) return false;
    s.title = text::FromUtf16(reader.Utf16(units));
    return true;
  });
  if (!read) return std::nullopt;
  return reply;
}

}  // namespace proc
