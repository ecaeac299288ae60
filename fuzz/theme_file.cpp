// Feeds arbitrary bytes to the theme file reader: a read fails cleanly or gives a theme whose pictures
// are private copies inside the extraction folder, and which writes a file that reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/docio/library_entry.h"
#include "core/foundations/stream.h"
#include "core/styles/embed_file_field.h"
#include "core/styles/theme.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

// The started library and one private extraction folder for the whole run, removed at exit.
struct RunSetUp {
  RunSetUp() {
    if (StartUp(nullptr) != 1) std::abort();
    folder = (std::filesystem::temp_directory_path() / "vz-fuzz-theme-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    CEmbedFileField::SetTempFolder(text::FromUtf8(folder).c_str());
  }
  ~RunSetUp() {
    CEmbedFileField::DeleteEmbeddedTempFiles();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
};

const std::string& Folder() {
  static const RunSetUp setUp;
  return setUp.folder;
}

void ExpectInside(const CString& path) {
  if (path.IsEmpty()) return;
  const std::filesystem::path copy(text::ToUtf8(path.GetString()));
  if (copy.parent_path().parent_path() != Folder()) std::abort();
}

// Every fill of every style names nothing or one of the theme's extracted pictures.
void ExpectPrivatePictures(const CTheme& theme) {
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    const CStylePool& pool = theme.Pool(type);
    for (int32_t i = 0; i < pool.Length(); ++i) {
      ARRAY<CFillStyle> fills;
      pool.StyleAt(i)->GetFills(fills);
      for (int32_t f = 0; f < fills.Length(); ++f) ExpectInside(fills[f].m_Picture.m_Path);
    }
  }
}

int ReadTheme(CTheme& theme, void* data, size_t size) {
  FILE* file = fmemopen(data, size, "rb");
  if (!file) std::abort();
  FileStream stream(file);
  int result = -100;
  try {
    result = theme.Read(&stream);
  } catch (CReadWriteException* e) {
    e->Delete();
  }
  std::fclose(file);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Folder();
  {
    CTheme theme;
    if (ReadTheme(theme, const_cast<uint8_t*>(data), size) >= 0) {
      ExpectPrivatePictures(theme);
      char* written = nullptr;
      size_t length = 0;
      FILE* out = open_memstream(&written, &length);
      if (!out) std::abort();
      FileStream stream(out);
      try {
        theme.Write(&stream);
      } catch (CReadWriteException* e) {
        e->Delete();
        std::abort();  // the theme's own pictures are all readable copies
      }
      std::fclose(out);
      CTheme again;
      const int reread = ReadTheme(again, written, length);
      std::free(written);
      if (reread < 0) std::abort();
    }
  }
  CEmbedFileField::DeleteEmbeddedTempFiles();
  return 0;
}
