// The resolution cache behind ConvertPix: the one screen resolution of the library, reachable for the
// font helpers and for tests that need a screen other than ours.
#pragma once

#include "core/devices/convert_pix.h"

namespace convert_pix {

// Replaces the cached screen resolution (pixels per inch); 0 and 0 forget it, so InitDC reads it again.
void UseResolution(int dpiX, int dpiY);
// Pixels per inch of the screen along the axis, read on first use.
int ScreenResolution(ConvertPix::_AXIS axis);

}  // namespace convert_pix
