// Which kind of document a file may be read as: the header probe, the two checks and the hosts' exports.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/file_kind_entry.h"
#include "core/schema/kcx_data_file.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

using docio_test::kNeither;
using docio_test::kTypeIdA;
using docio_test::kTypeIdB;
using testing_support::ScratchFolder;

// Tries the two document checks and the header probe on small files written for the purpose. The
// table pairs a header's version and type id, or a file without a header, with the two answers
// expected. Make puts a case on disk, and the first test asks both CKCXDataFile and the plain
// exports about it. Two more tests call the header probe itself, and the last looks the exports up
// by name.
struct KindCase {
  const char* name;
  const char* typeId;  // null: the file holds the bytes below instead of a header
  uint32_t version;
  const char* bytes;  // null with no type id: no file at all
  bool b;
  bool p;
};

void Make(const ScratchFolder& folder, const KindCase& c) {
  if (c.typeId) docio_test::WriteHeaderFile(folder, c.name, c.typeId, c.version);
  else if (c.bytes) folder.Put(c.name, c.bytes);
}

// Version and type id decide together. At 290 type id A passes the P check alone while B passes
// both; at 300 and 769 A passes both; kNeither passes the B check at 300 and nothing at 769.
const KindCase kCases[] = {
    {"768 A", kTypeIdA, 768, nullptr, true, true},
    {"768 B", kTypeIdB, 768, nullptr, false, true},
    {"300 A", kTypeIdA, 300, nullptr, true, true},
    {"300 neither", kNeither, 300, nullptr, true, false},
    {"290 A", kTypeIdA, 290, nullptr, false, true},
    {"290 B", kTypeIdB, 290, nullptr, true, true},
    {"258 B", kTypeIdB, 258, nullptr, true, true},
    {"257 B", kTypeIdB, 257, nullptr, false, false},
    {"769 A", kTypeIdA, 769, nullptr, true, true},
    {"769 B", kTypeIdB, 769, nullptr, false, true},
    {"769 neither", kNeither, 769, nullptr, false, false},
    {"missing", nullptr, 0, nullptr, false, false},
    {"empty", nullptr, 0, "", false, false},
    {"text", nullptr, 0, "Employment history of the claimant, as agreed between the parties.\n", false, false},
};

TEST(FileKind, EachCheckAnswersByTheHeadersVersionAndTypeIdWithoutThrowing) {
  ScratchFolder folder;
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Make(folder, c);
    const std::wstring path = folder.Wide(c.name);
    // The kind given to the constructor must not change either answer, so both kinds run on the
    // same path.
    for (uint32_t kind : {1u, 2u}) {
      CKCXDataFile file(kind);
      EXPECT_EQ(file.IsValidBFile(path.c_str()), c.b) << "kind " << kind;
      EXPECT_EQ(file.IsValidPFile(path.c_str()), c.p) << "kind " << kind;
      EXPECT_FALSE(file.GetPool()->IsOpen());
    }
    EXPECT_EQ(IsValidKCXBFile(path.c_str()), c.b ? 1 : 0);
    EXPECT_EQ(IsValidKCXPFile(path.c_str()), c.p ? 1 : 0);
  }
}

// A result of 0 means a readable header, not an accepted document: 257 gives 0 here, though the
// table above has it refused with type id B. For 769 the version itself is the result, and the
// version and type id are still filled in.
TEST(FileKind, TheProbeGivesTheVersionAndWhatFitsOfTheTypeIdOnlyForAReadableHeader) {
  ScratchFolder folder;
  docio_test::WriteHeaderFile(folder, "300", kNeither, 300);
  docio_test::WriteHeaderFile(folder, "257", kNeither, 257);
  docio_test::WriteHeaderFile(folder, "769", kNeither, 769);
  folder.Put("empty", "");
  const struct {
    const char* name;
    size_t length;
    int result;
    uint32_t version;
    size_t copied;  // bytes of the type id in the buffer
  } cases[] = {
      {"300", 64, 0, 300, 32}, {"300", 10, 0, 300, 10}, {"257", 64, 0, 257, 32}, {"769", 64, 769, 769, 32},
      {"empty", 64, -1, 0, 0}, {"missing", 64, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " into " + std::to_string(c.length));
    CKCXDataFile file(2);
    char buffer[64];
    // The marker is not zero, so bytes the probe clears can be told from bytes it leaves alone.
    std::memset(buffer, 0xEE, sizeof buffer);
    uint32_t version = 12345;
    EXPECT_EQ(file.ReadFileHeader(folder.Wide(c.name).c_str(), version, buffer, c.length), c.result);
    EXPECT_EQ(version, c.version);
    // Room beyond the type id must be zeroed: a length of 64 expects 32 bytes of it and then 32
    // zeros, while a length of 10 expects 10 bytes and no terminator.
    std::string expected(c.length, '\0');
    std::copy_n(kNeither, c.copied, expected.begin());
    EXPECT_EQ(std::string(buffer, c.length), expected);
    EXPECT_EQ(std::string(buffer + c.length, sizeof buffer - c.length), std::string(64 - c.length, '\xEE'));
    EXPECT_FALSE(file.GetPool()->IsOpen());
  }
}

TEST(FileKind, AFileObjectWithoutASchemaFindsNoHeader) {
  ScratchFolder folder;
  docio_test::WriteHeaderFile(folder, "768 A", kTypeIdA, 768);
  CKCXDataFile file(0);
  // Starts nonzero so that the reset to 0 on failure shows.
  uint32_t version = 7;
  char buffer[32];
  EXPECT_EQ(file.ReadFileHeader(folder.Wide("768 A").c_str(), version, buffer, sizeof buffer), -1);
  EXPECT_EQ(version, 0u);
  EXPECT_FALSE(file.IsValidPFile(folder.Wide("768 A").c_str()));
}

// The hosts bind the library's plain entry points by their plain names.
TEST(FileKind, ThePlainExportsCarryTheirPlainNames) {
  // A function with C++ linkage would be exported under a mangled name, and this lookup would then
  // give null.
  for (const char* name : {"StartUp", "ShutDown", "SetDLLDateFormat", "SetDLLUseBCE", "SetDLLMaxUndoDepth",
                           "initDateRoutines", "IsValidKCXBFile", "IsValidKCXPFile"}) {
    EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
  }
}

}  // namespace
