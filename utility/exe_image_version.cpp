// Reading a program file's DOS, PE and optional headers through the bounded reader.
#include "utility/exe_image_version.h"

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "platform/bytes/byte_reader.h"
#include "platform/io/native_path.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

// Layout read here, in bytes:
//   DOS header     64  word 0 "MZ" (0x5A4D); 32-bit offset of the PE signature at 60
//   signature       4  "PE\0\0" at that offset
//   file header    20  16-bit machine first (0x14C: x86)
//   optional header 224 16-bit major image version at 44, minor at 46
constexpr size_t kDosHeaderSize = 64, kSignatureOffsetAt = 60, kFileHeaderSize = 20, kOptionalHeaderSize = 224;
constexpr uint16_t kDosMagic = 0x5A4D, kMachineX86 = 0x14C;
constexpr uint32_t kPeSignature = 0x00004550;
constexpr size_t kMajorImageVersionAt = 44;

// Runs a read that fails with code when the bytes are not there.
template <typename Read>
std::optional<int> Failing(int code, Read read) {
  try {
    read();
    return std::nullopt;
  } catch (CReadWriteException* e) {
    e->Delete();
    return code;
  }
}

// Reads at most n bytes at an offset of the file.
using ReadAt = std::function<std::string(uint64_t offset, size_t n)>;

int ImageVersion(const ReadAt& readAt, uint64_t size) {
  const std::string dos = readAt(0, kDosHeaderSize);
  if (dos.size() < kDosHeaderSize) return -2;
  bytes::ByteReader dosReader(dos);
  if (dosReader.U16() != kDosMagic) return -3;
  dosReader.Skip(kSignatureOffsetAt - 2);
  const uint32_t signatureAt = dosReader.U32();  // unsigned: a "negative" offset lies past any file
  if (signatureAt > size) return -4;
  const std::string headers = readAt(signatureAt, 4 + kFileHeaderSize + kOptionalHeaderSize);
  bytes::ByteReader at(headers);
  uint32_t signature = 0;
  if (auto failed = Failing(-4, [&] { signature = at.U32(); })) return *failed;
  if (signature != kPeSignature) return -4;
  std::string fileHeader;
  if (auto failed = Failing(-5, [&] { fileHeader = at.Block(kFileHeaderSize); })) return *failed;
  if (bytes::ByteReader(fileHeader).U16() != kMachineX86) return -6;
  std::string optional;
  if (auto failed = Failing(-7, [&] { optional = at.Block(kOptionalHeaderSize); })) return *failed;
  bytes::ByteReader versions(std::string_view(optional).substr(kMajorImageVersionAt));
  const uint16_t major = versions.U16(), minor = versions.U16();
  return static_cast<int>((static_cast<uint32_t>(major) << 16) | minor);
}

}  // namespace

int ExeImageVersionOf(const void* data, size_t size) {
  const std::string_view file(static_cast<const char*>(data), size);
  return ImageVersion([file](uint64_t offset, size_t n) { return std::string(file.substr(offset, n)); }, size);
}

int GetExeImageVersion(const char* path) {
  if (!path) return -1;
  FILE* file = std::fopen(io::NativePath(text::FromAnsi(path)).c_str(), "rb");
  if (!file) return -1;
  struct stat status {};
  const uint64_t size = ::fstat(::fileno(file), &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
  const int version = ImageVersion(
      [file](uint64_t offset, size_t n) {
        std::string bytes(n, '\0');
        if (::fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) return std::string();
        bytes.resize(std::fread(bytes.data(), 1, n, file));
        return bytes;
      },
      size);
  std::fclose(file);
  return version;
}
