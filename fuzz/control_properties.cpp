// Feeds arbitrary bytes to the control's property stream: a load either gives values whose stream
// reads back the same, or fails with exactly the defaults.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "presentation/control_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const showdeck::ControlProperties defaults{0, L"Fade", L"Half Page Step"};
  showdeck::ControlProperties loaded{7, L"x", L"y"};
  if (!showdeck::LoadPropertyStream(std::span(data, size), defaults, loaded)) {
    if (!(loaded == defaults)) std::abort();
    return 0;
  }
  const std::string again = showdeck::SavePropertyStream(loaded);
  showdeck::ControlProperties reread;
  const auto* bytes = reinterpret_cast<const uint8_t*>(again.data());
  if (!showdeck::LoadPropertyStream(std::span(bytes, again.size()), defaults, reread) || !(reread == loaded))
    std::abort();
  return 0;
}
