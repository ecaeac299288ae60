// Feeds arbitrary bytes to the readers of counted texts, counted blocks and optional blocks, on plain
// files, streams and buffered files alike.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/foundations/buff_file.h"
#include "core/foundations/file_helpers.h"
#include "core/foundations/stream.h"
#include "core/foundations/stream_transfers.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kMaxReads = 64;  // enough to walk a small input, bounded for a hostile one

// Runs read until it throws or kMaxReads reads are done; every failure must be the clean exception.
template <typename Read>
void Drain(Read read) {
  try {
    for (int i = 0; i < kMaxReads; ++i) read(i);
  } catch (CReadWriteException* e) {
    e->Delete();
  }
}

void ReadFileForms(FILE* file) {
  Drain([file](int i) {
    uint8_t block[16];
    CString text;
    std::unique_ptr<wchar_t[]> wide;
    uint32_t n = 0;
    switch (i % 4) {
      case 0: ReadCountedAnsiString(text, file); break;
      case 1: ReadCountedWideStringAlloc(wide, file); break;
      case 2: ReadOptional(block, 1, sizeof block, file); break;
      default: ReadCountedWideString(nullptr, n, file); SeekFile(file, 4, SEEK_CUR);
    }
  });
}

void ReadStreamForms(FILE* file) {
  FileStream stream(file);
  Drain([&stream](int i) {
    uint32_t block[4];
    CString text;
    if (i % 2 == 0) StreamReadCString(text, &stream);
    else StreamReadOptional(block, 4, 4, &stream);
  });
}

void ReadBufferedForms(const std::wstring& path) {
  BuffFile* handle = BuffOpen(path.c_str(), L"rb", 0, 16);
  if (!handle) return;
  Drain([handle](int i) {
    CString text;
    std::vector<uint8_t> block;
    uint32_t n = 0;
    if (i % 2 == 0) BuffReadCountedAnsiString(text, handle);
    else BuffReadCountedBytes(&block, n, handle);
  });
  BuffClose(handle);
}

// The buffered reader needs a real file; one scratch file serves every input and goes at exit.
struct ScratchFile {
  ScratchFile() {
    int fd = mkstemp(path.data());
    if (fd < 0) std::abort();
    close(fd);
  }
  ~ScratchFile() { unlink(path.c_str()); }
  std::string path = "/tmp/vz-fuzz-counted-XXXXXX";
};

const std::string& ScratchPath() {
  static const ScratchFile file;
  return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  for (auto read : {ReadFileForms, ReadStreamForms}) {
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    read(file);
    std::fclose(file);
  }
  FILE* scratch = std::fopen(ScratchPath().c_str(), "wb");
  if (!scratch) return 0;
  std::fwrite(data, 1, size, scratch);
  std::fclose(scratch);
  ReadBufferedForms(text::FromUtf8(ScratchPath()));
  return 0;
}
