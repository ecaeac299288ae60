// The About box's banner: the application's name in white on a dark blue band.
#pragma once

#include "app/resources/pixel_canvas.h"

namespace yarnlog {

// 677 x 105 pixels; the name is the string table's application title, so call it after the strings are
// registered.
PixelCanvas AboutBanner();

}  // namespace yarnlog
