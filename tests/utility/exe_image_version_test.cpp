// The image version of program headers written byte by byte: a 32-bit image, a 64-bit one, and the
// file cut or damaged at each stage.
#include "utility/exe_image_version.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/encoding.h"
#include "tests/support/elf_file.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::PutLe;

constexpr size_t kSignatureAt = 128;  // past the DOS header, as linkers leave room for a stub

// DOS header (64 bytes, "MZ", the signature's offset at 60), a stub, "PE\0\0", the 20-byte file header
// with the machine, and the 224-byte optional header with the image version at 44 and 46.
std::string ProgramHeaders(uint16_t machine, uint16_t major, uint16_t minor) {
  std::string file(kSignatureAt + 4 + 20 + 224, '\0');
  file[0] = 'M';
  file[1] = 'Z';
  PutLe(file, 60, kSignatureAt, 4);
  file.replace(kSignatureAt, 4, std::string("PE\0\0", 4));
  PutLe(file, kSignatureAt + 4, machine, 2);
  const size_t optional = kSignatureAt + 24;
  PutLe(file, optional, 0x10B, 2);
  PutLe(file, optional + 44, major, 2);
  PutLe(file, optional + 46, minor, 2);
  return file;
}

int VersionOfFile(const std::string& bytes) {
  testing_support::ScratchFolder folder;
  folder.Put("program.exe", bytes);
  return GetExeImageVersion(folder.Native("program.exe").c_str());
}

TEST(ExeImageVersionTest, AnswersTheVersionOrTheStageThatFailed) {
  const std::string x86 = ProgramHeaders(0x14C, 6, 2);
  struct Case {
    const char* name;
    std::string bytes;
    int expected;
  };
  std::string noMz = x86;
  noMz[0] = 'Z';
  std::string noSignature = x86;
  noSignature[kSignatureAt + 1] = 'X';
  std::string farOffset = x86;
  PutLe(farOffset, 60, 0xFFFFFFF0u, 4);  // negative as a signed offset
  std::string pastEnd = x86;
  PutLe(pastEnd, 60, x86.size() - 2, 4);
  const Case cases[] = {
      {"32-bit image", x86, (6 << 16) | 2},
      {"64-bit image", ProgramHeaders(0x8664, 6, 2), -6},
      {"empty", "", -2},
      {"short DOS header", x86.substr(0, 63), -2},
      {"no MZ", noMz, -3},
      {"cut before the signature", x86.substr(0, kSignatureAt + 3), -4},
      {"other signature", noSignature, -4},
      {"negative offset", farOffset, -4},
      {"offset near the end", pastEnd, -4},
      {"short file header", x86.substr(0, kSignatureAt + 4 + 19), -5},
      {"short optional header", x86.substr(0, x86.size() - 1), -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionOfFile(c.bytes), c.expected) << c.name;
    EXPECT_EQ(ExeImageVersionOf(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
  }
  EXPECT_EQ(GetExeImageVersion("/no/such/program.exe"), -1);
}

}  // namespace
