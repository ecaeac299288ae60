// Wide texts inside archive bodies: a u64 count of UTF-16 code units, then the units, little-endian.
#include "core/events/archive_text.h"

#include <cereal/archives/binary.hpp>
#include <cstdint>
#include <limits>

#include "platform/bytes/byte_reader.h"
#include "platform/text/encoding.h"

namespace {

constexpr std::uint64_t kMaxUnits = std::numeric_limits<std::int32_t>::max();

}  // namespace

void SaveArchiveText(cereal::BinaryOutputArchive& archive, const std::wstring& text) {
  std::string bytes = text::ToUtf16Le(text);
  archive(static_cast<std::uint64_t>(bytes.size() / 2));
  archive(cereal::binary_data(bytes.data(), bytes.size()));
}

std::wstring LoadArchiveText(cereal::BinaryInputArchive& archive) {
  std::uint64_t units = 0;
  archive(units);
  if (units > kMaxUnits) throw cereal::Exception("text count beyond a 32-bit signed length");
  // The archive cannot say what its body holds, so the reader takes the units in pieces and a count
  // the body cannot back fails at the first short one; the archive's own exception goes on.
  bytes::ByteReader reader([&archive](void* target, size_t want) {
    archive(cereal::binary_data(target, want));
    return want;
  });
  return text::FromUtf16(reader.Utf16(units));
}

void SaveArchiveTexts(cereal::BinaryOutputArchive& archive, const std::vector<std::wstring>& texts) {
  archive(static_cast<std::uint64_t>(texts.size()));
  for (const std::wstring& text : texts) SaveArchiveText(archive, text);
}

std::vector<std::wstring> LoadArchiveTexts(cereal::BinaryInputArchive& archive) {
  std::uint64_t count = 0;
  archive(count);
  std::vector<std::wstring> texts;
  // No reserve: every element takes at least its 8-byte count, so a body that runs out ends the loop.
  for (std::uint64_t i = 0; i < count; ++i) texts.push_back(LoadArchiveText(archive));
  return texts;
}
