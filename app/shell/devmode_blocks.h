// The document's page-settings blocks: DEVMODEW copies on the C heap, freed with free().
#pragma once

#include "platform/win/devmode.h"

// A copy of the structure and the driver's bytes after it (dmSize + dmDriverExtra bytes), never less
// than the whole structure, so a block whose dmSize was cleared keeps its fields; null when out of
// memory. The source must hold that many bytes.
DEVMODEW* CopyDevMode(const DEVMODEW& devMode);
// A zeroed structure with dmSize 220; null when out of memory.
DEVMODEW* NewDevMode();
