// Feeds arbitrary bytes to the document field-value readers: bound-object placements of both sizes and
// embedded files, whose extraction must stay inside its own folder and leave nothing behind on failure.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/foundations/stream.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/embed_file_field.h"
#include "platform/text/encoding.h"

namespace {

// One private work folder for the whole run, emptied after every input and removed at exit.
struct WorkFolderOfRun {
  WorkFolderOfRun() {
    path = (std::filesystem::temp_directory_path() / "vz-fuzz-fields-XXXXXX").string();
    if (!mkdtemp(path.data())) std::abort();
    CEmbedFileField::SetTempFolder(text::FromUtf8(path).c_str());
  }
  ~WorkFolderOfRun() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

const std::string& WorkFolder() {
  static const WorkFolderOfRun folder;
  return folder.path;
}

void ExpectInside(const std::wstring& path) {
  if (path.empty()) return;
  std::filesystem::path copy(text::ToUtf8(path));
  if (copy.parent_path().parent_path() != WorkFolder()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  WorkFolder();
  for (uint32_t version : {285u, 286u}) {
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    FileStream stream(file);
    CBindingObjField field;
    field.Read(&stream, static_cast<int64_t>(size), version);
    std::fclose(file);
  }
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return 0;
  FileStream stream(file);
  // The size the engine would pass comes from the file too: take it from the first byte.
  CEmbedFileField first, second;
  if (first.Read(&stream, data[0], 768) == 0) ExpectInside(first.GetPath());
  if (second.Read(&stream, static_cast<int64_t>(size), 768) == 0) ExpectInside(second.GetPath());
  std::fclose(file);
  if (!CEmbedFileField::DeleteEmbeddedTempFiles()) std::abort();
  return 0;
}
