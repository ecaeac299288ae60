// The hand-over block: the named 8192-byte mapping "ZRW_QLY_SHARED_MEMORY" through which one instance
// passes a file to import, and a text that goes with it, to another.
//
// Layout (UTF-16LE, each text zero-terminated):
//   offset 0                       the file's path: at most 4096 units with its terminator
//   offset 2 * (its length + 1)    the extra text: at most 4095 - the path's length units with its
//                                  terminator (none when the path fills the block)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace proc {
class FileMapping;
}

inline constexpr size_t kHandoverBlockSize = 8192;
inline constexpr size_t kHandoverTextUnits = 4096;  // both texts with their terminators

// Creates the block or opens it when it exists (existed then says so) and maps it whole; false, with
// the failure shown, when either fails. Leaves the mapping and view null on failure.
bool OpenHandoverBlock(std::unique_ptr<proc::FileMapping>& mapping, uint8_t*& view, bool& existed);
// Unmaps and closes what is set, and clears both.
void CloseHandoverBlock(std::unique_ptr<proc::FileMapping>& mapping, uint8_t*& view);

struct HandoverTexts {
  std::wstring file;
  std::wstring extra;
};
// Writes the path and the extra text (null: empty) as the layout allows, cutting what does not fit.
void WriteHandoverTexts(uint8_t* view, const wchar_t* file, const wchar_t* extra);
// Reads both texts of a block of `size` bytes, each cut to 4095 units; a text without its terminator
// ends at the block's end.
HandoverTexts ReadHandoverTexts(const uint8_t* view, size_t size);
