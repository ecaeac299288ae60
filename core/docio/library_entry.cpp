// The start count and what the first StartUp and the last ShutDown set up and take down.
#include "core/docio/library_entry.h"

#include <cstdint>

#include "core/devices/convert_pix.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/devices/library_resources.h"
#include "core/devices/library_strings.h"
#include "core/engine/doc_list.h"
#include "core/styles/embed_file_field.h"
#include "core/styles/pools.h"

namespace {

int32_t g_startCount = 0;

}  // namespace

int StartUp(const wchar_t* tempFolder) {
  CEmbedFileField::SetTempFolder(tempFolder);
  if (g_startCount == 0) {
    ConvertPix::InitDC();
    CGdiPlus::Startup();
    CreateGlobalPools();
    ARRAY<UINT> pictures;  // Document, Mail, Movie, Picture, Sound, URL
    for (UINT id : {IDR_DOC_DOCUMENT, IDR_DOC_MAIL, IDR_DOC_MOVIE, IDR_DOC_PICTURE, IDR_DOC_SOUND, IDR_DOC_URL})
      pictures.Insert(id);
    CGDocList::LoadImages(LibraryModule(), pictures);
  }
  return ++g_startCount;
}

void ShutDown() {
  if (--g_startCount != 0) return;
  DeleteGlobalPools();
  CGdiPlus::Shutdown();
  CEmbedFileField::DeleteEmbeddedTempFiles();
}
