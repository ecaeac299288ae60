// The stream form of the control's properties, read through the bounded reader.
#include "presentation/control_properties.h"

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace showdeck {

namespace {

// The count is of UTF-16 units, not of the wstring's characters: where wchar_t is 32 bits wide, a
// character above U+FFFF is one element of the text but two units here, so the count is taken
// after the conversion.
void PutCountedUtf16(std::string& out, const std::wstring& text) {
  const std::u16string units = text::ToUtf16(text);
  bytes::PutU32(out, static_cast<uint32_t>(units.size()));
  for (const char16_t unit : units) bytes::PutLe(out, static_cast<uint16_t>(unit));
}

}  // namespace

// Nothing in the stream marks which field is which, so LoadPropertyStream must read in exactly
// this order.
std::string SavePropertyStream(const ControlProperties& properties) {
  std::string out;
  bytes::PutU32(out, kPropertyStreamVersion);
  bytes::PutI32(out, properties.fullChart);
  PutCountedUtf16(out, properties.focusEffect);
  PutCountedUtf16(out, properties.stepMode);
  return out;
}

bool LoadPropertyStream(std::span<const uint8_t> stream, const ControlProperties& defaults,
                        ControlProperties& properties) {
  try {
    bytes::ByteReader reader(stream.data(), stream.size());
    if (reader.U32() != kPropertyStreamVersion) {
      properties = defaults;
      return false;
    }
    // Filled apart and moved over only when complete, so a stream that breaks off in the second
    // text leaves no mix of loaded and old values.
    ControlProperties loaded;
    loaded.fullChart = reader.I32();
    loaded.focusEffect = text::FromUtf16(reader.CountedUtf16());
    loaded.stepMode = text::FromUtf16(reader.CountedUtf16());
    properties = std::move(loaded);
    return true;
  } catch (CReadWriteException* failure) {
    // The exception arrives by pointer, so the handler has to release it.
    failure->Delete();
    properties = defaults;
    return false;
  }
}

}  // namespace showdeck
