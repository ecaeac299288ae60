// OwnedPicture: an image-layer picture that is freed with its holder, for pictures made and used in one
// call.
#pragma once

#include "core/devices/image_layer.h"

struct OwnedPicture : _BITMAPHANDLE {
  OwnedPicture() = default;
  ~OwnedPicture() { L_FreeBitmap(this); }
  OwnedPicture(const OwnedPicture&) = delete;
  OwnedPicture& operator=(const OwnedPicture&) = delete;
};
