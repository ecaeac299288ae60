// Wide texts inside archive bodies: a u64 count of UTF-16 code units, then the units, little-endian.
#pragma once

#include <string>
#include <vector>

namespace cereal {
class BinaryOutputArchive;
class BinaryInputArchive;
}  // namespace cereal

void SaveArchiveText(cereal::BinaryOutputArchive& archive, const std::wstring& text);
// Embedded zero characters survive. A body that ends early, or a count beyond a 32-bit signed length,
// throws cereal::Exception; memory grows only with the units actually read, never with the count.
std::wstring LoadArchiveText(cereal::BinaryInputArchive& archive);

// A list of texts: a u64 element count, then each text as above.
void SaveArchiveTexts(cereal::BinaryOutputArchive& archive, const std::vector<std::wstring>& texts);
std::vector<std::wstring> LoadArchiveTexts(cereal::BinaryInputArchive& archive);
