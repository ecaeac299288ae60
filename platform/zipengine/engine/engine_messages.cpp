// Sending a message through the caller's message callback.
#include "platform/zipengine/engine/engine_messages.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace zipengine {

// Copies the text into a zeroed local buffer and returns the callback's answer. Text beyond
// kMessageCapacity - 1 characters is cut, which keeps a terminating zero in the buffer.
int SendEngineMessage(MessageCallback callback, int number, std::wstring_view text, int defaultAnswer) {
  if (!callback) return defaultAnswer;
  std::array<wchar_t, kMessageCapacity> buffer{};
  const size_t length = std::min(text.size(), buffer.size() - 1);
  std::wmemcpy(buffer.data(), text.data(), length);
  return callback(number, buffer.size(), 0, 0, buffer.data(), nullptr);
}

}  // namespace zipengine
