// Bitmap files as other people's programs write them, loaded from a file the input becomes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/image_resource.h"
#include "platform/text/encoding.h"

namespace {

// A file in a private folder of this run, removed when the run ends.
class InputFile {
 public:
  InputFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-fuzz-bmp-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern;
    m_path = text::FromUtf8((m_folder / "input.bmp").string());
  }
  ~InputFile() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  const std::wstring& Write(const uint8_t* data, size_t size) {
    FILE* file = std::fopen((m_folder / "input.bmp").c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return m_path;
  }

 private:
  std::filesystem::path m_folder;
  std::wstring m_path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static InputFile input;
  const std::wstring& path = input.Write(data, size);
  HBITMAP bitmap = LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE);
  if (!bitmap) return 0;
  // What a caller does next: read the colour table through a context, and pack the picture.
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  RGBQUAD colors[256];
  GetDIBColorTable(memory, 0, 256, colors);
  SelectObject(memory, previous);
  DeleteDC(memory);
  gdi::PackDib(bitmap);
  DeleteObject(bitmap);
  return 0;
}
