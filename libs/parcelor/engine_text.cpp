// Conversions between the library's wide texts and the engine's UTF-8 buffers.
#include "libs/parcelor/engine_text.h"

#include <cstring>

#include "platform/text/encoding.h"

namespace parcelor {

// Turns wide text into UTF-8 and measures it against the engine's fixed buffer, so that a path is
// passed whole or refused, and turns stored comment bytes back into wide text.
bool ToEngineText(std::wstring_view text, std::string& engineText) {
  engineText = text::ToUtf8(text);
  // Strictly less leaves room for the terminator: 259 bytes fit a 260-byte buffer, 260 do not.
  return engineText.size() < zipengine::kPathBuffer;
}

bool WriteEngineField(std::wstring_view text, char (&field)[zipengine::kPathBuffer]) {
  std::string utf8;
  const bool fits = ToEngineText(text, utf8);
  if (!fits) utf8.clear();
  // The extra byte is the terminator, so a refused text still leaves a valid empty string.
  std::memcpy(field, utf8.c_str(), utf8.size() + 1);
  return fits;
}

std::wstring FromCommentBytes(std::string_view bytes) {
  return text::IsValidUtf8(bytes) ? text::FromUtf8(bytes) : text::FromAnsi(bytes);
}

}  // namespace parcelor
