// The hand-over block: opening the named mapping, and its two texts written and read.
#include "app/mainwnd/handover_block.h"

#include <algorithm>
#include <cstring>

#include "platform/mfc/win_app.h"
#include "platform/proc/file_mapping.h"
#include "platform/text/encoding.h"

namespace {

// Opens a named memory block and passes two texts through it, stored back to back as 16-bit units,
// low byte first, each ended by a zero unit. The second text starts right after the first one's
// terminator, so a reader must measure the first to find it. The view belongs to the mapping and
// is valid only until the mapping is closed.
constexpr wchar_t kHandoverName[] = L"ZRW_QLY_SHARED_MEMORY";

// Up to `limit` units at `at`, stopping at a terminator or the block's end; answers the units taken.
size_t ReadUnits(const uint8_t* view, size_t size, size_t at, size_t limit, std::u16string& units) {
  size_t n = 0;
  // Both bytes of a unit must lie inside the block, so an odd last byte is not read.
  while (n < limit && at + 2 * n + 1 < size) {
    const char16_t unit = static_cast<char16_t>(view[at + 2 * n] | (view[at + 2 * n + 1] << 8));
    if (unit == 0) break;
    units.push_back(unit);
    ++n;
  }
  return n;
}

void WriteUnits(uint8_t* view, size_t at, const std::u16string& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    view[at + 2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
    view[at + 2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
  }
  view[at + 2 * units.size()] = 0;
  view[at + 2 * units.size() + 1] = 0;
}

}  // namespace

bool OpenHandoverBlock(std::unique_ptr<proc::FileMapping>& mapping, uint8_t*& view, bool& existed) {
  existed = false;
  view = nullptr;
  uint32_t error = 0;
  {
    const proc::MappingNameGuard guard(kHandoverName);
    mapping = proc::FileMapping::Create(-1, kHandoverBlockSize, &guard, error);
  }
  if (!mapping) {
    AfxMessageBox(L"Creating of file mapping failed");
    return false;
  }
  // The error is read after success too, since it tells whether the block was already there.
  existed = error == proc::kMappingAlreadyExists;
  uint32_t viewError = 0;
  view = mapping->MapView(true, viewError);
  if (!view) {
    // A failed view also gives up the mapping, so the caller is not left with a half-open block.
    mapping.reset();
    existed = false;
    AfxMessageBox(L"MapViewOfFile failed");
    return false;
  }
  return true;
}

void CloseHandoverBlock(std::unique_ptr<proc::FileMapping>& mapping, uint8_t*& view) {
  view = nullptr;
  mapping.reset();  // unmaps the view with the mapping
}

void WriteHandoverTexts(uint8_t* view, const wchar_t* file, const wchar_t* extra) {
  std::u16string path = text::ToUtf16(file ? file : L"");
  if (path.size() > kHandoverTextUnits - 1) path.resize(kHandoverTextUnits - 1);
  WriteUnits(view, 0, path);
  // Both texts and their terminators share kHandoverTextUnits units. If that were 10, a path of 4
  // would leave room for 5: 4 units of extra text and a terminator.
  const size_t room = kHandoverTextUnits - 1 - path.size();  // the extra text's units with terminator
  if (room == 0) return;
  std::u16string second = text::ToUtf16(extra ? extra : L"");
  if (second.size() > room - 1) second.resize(room - 1);
  WriteUnits(view, 2 * (path.size() + 1), second);
}

HandoverTexts ReadHandoverTexts(const uint8_t* view, size_t size) {
  HandoverTexts texts;
  std::u16string file, extra;
  const size_t length = ReadUnits(view, size, 0, kHandoverTextUnits - 1, file);
  // The + 1 steps over the terminator: a first text of 3 units puts the second at byte 8.
  ReadUnits(view, size, 2 * (length + 1), kHandoverTextUnits - 1, extra);
  texts.file = text::FromUtf16(file);
  texts.extra = text::FromUtf16(extra);
  return texts;
}
