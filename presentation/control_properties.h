// The presentation control's three persistent properties and their stream form, which a host that
// keeps the control in a stream saves and hands back.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace showdeck {

struct ControlProperties {
  int32_t fullChart = 0;
  std::wstring focusEffect;
  std::wstring stepMode;

  bool operator==(const ControlProperties&) const = default;
};

inline constexpr uint32_t kPropertyStreamVersion = 0x00010000;

// u32 version, i32 full chart, then the two texts as u32 counts of UTF-16LE units and the units.
std::string SavePropertyStream(const ControlProperties& properties);
// True with the stream's values; false with the defaults for a short stream, a count beyond what
// remains or another version.
bool LoadPropertyStream(std::span<const uint8_t> stream, const ControlProperties& defaults,
                        ControlProperties& properties);

}  // namespace showdeck
