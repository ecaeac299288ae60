// The resolution cache behind ConvertPix, reachable for tests that need a screen other than ours.
#pragma once

namespace convert_pix {

// Replaces the cached screen resolution (pixels per inch); 0 and 0 forget it, so InitDC reads it again.
void UseResolution(int dpiX, int dpiY);

}  // namespace convert_pix
