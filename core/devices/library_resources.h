// The core library's raw-data resources: the six document-type pictures, drawn for this library in the
// subset of EPS that the vector clip-art reader takes.
#pragma once

#include "platform/res/resources.h"
#include "platform/win/types.h"

// Their ids, by document type.
enum : UINT {
  IDR_DOC_URL = 107,
  IDR_DOC_MAIL = 108,
  IDR_DOC_MOVIE = 109,
  IDR_DOC_PICTURE = 110,
  IDR_DOC_SOUND = 111,
  IDR_DOC_DOCUMENT = 112,
};

// The table registered as the library module's resources.
const res::ResourceTable& LibraryResources();
