// The engine's messages to its caller: texts in buffers of the capacity the engine states.
#pragma once

#include <string_view>

#include "platform/zipengine/zip_blocks.h"

namespace zipengine {

// Sends the message (cut to the buffer) when there is a callback; answers the callback's answer, or
// defaultAnswer without one.
int SendEngineMessage(MessageCallback callback, int number, std::wstring_view text, int defaultAnswer = -1);

}  // namespace zipengine
