// Vector clip-art read from EPS text and painted, as resources and files bring it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/devices/device_vector.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"

namespace {

class Reader : public CDeviceVector {
 public:
  void Read(const uint8_t* data, size_t size) { CreateFromEPS(data, size); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader drawing;
  drawing.Read(data, size);
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(32, 32));
  CRect target(0, 0, 32, 32), clip(0, 0, 32, 32);
  drawing.Paint(&dc, &target, &clip);
  return 0;
}
