// The library's own 16 x 16 icon (resource group 113): a stack of binders on an orange tile.
#pragma once

#include "platform/win/icon.h"

// Shared for the life of the process; never freed by callers.
HICON BindersIcon();
