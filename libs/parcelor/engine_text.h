// Texts as the ZIP engine takes them: UTF-8 in fixed buffers, and its comment bytes read back.
#pragma once

#include <string>
#include <string_view>

#include "platform/zipengine/zip_blocks.h"

namespace parcelor {

// A path in UTF-8 for one of the engine's 260-byte buffers; false when it does not fit: a cut path
// names another file.
bool ToEngineText(std::wstring_view text, std::string& engineText);
// Into a record field of the engine, at most 259 bytes and a terminator; false (field emptied, which
// refuses the file) when it does not fit.
bool WriteEngineField(std::wstring_view text, char (&field)[zipengine::kPathBuffer]);
// A comment as stored: UTF-8 when it is valid UTF-8, else Windows-1252, as older packages wrote it.
std::wstring FromCommentBytes(std::string_view bytes);

}  // namespace parcelor
