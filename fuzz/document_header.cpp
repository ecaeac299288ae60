// Feeds arbitrary bytes to the document schema as a document file: opening must fail cleanly or give a
// header record (also of a newer file, whose fields this schema lacks are passed over) whose document
// information and blocks come out within their limits, and the header probe and the two kind checks must
// answer without throwing, within their bounds and in agreement.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/schema/header_record.h"
#include "core/schema/kcx_data_file.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

struct Target {
  CKCXDataFile file{2};
  std::string path = (std::filesystem::temp_directory_path() / ("vz-fuzz-header-" + std::to_string(getpid()))).string();
  ~Target() { std::remove(path.c_str()); }
};

void ReadInformation(CDataPool& pool) {
  CDataRecord& header = *pool.GetHeaderRecord();
  // A newer file's header is taken as the document reader takes it: as one of the newest version known.
  const uint32_t version = pool.HasNewerHeader() ? CKCXDataFile::kCurrentVersion : pool.GetHeader().m_nVersion;
  std::wstring name;
  header_record::VersionNumbers numbers{};
  header_record::GetDocumentInfo(header, version, name, numbers);
  if (name.size() > header_record::kNameBytes) std::abort();
  // A destination shorter and one longer than a block.
  std::vector<uint8_t> small(16, 0xEE), large(200, 0xEE);
  header_record::GetBlocks(header, version, small, large);
  for (size_t i = header_record::kBlockBytes; i < large.size(); ++i) {
    if (large[i] != 0) std::abort();
  }
  CKCXDataFile::IsRecognisedAs(1, version, pool.GetHeader().m_szTypeId);
}

// The probe leaves the version at 0 unless it read the header (of a readable or a newer file), and sets
// no byte past the type id's 32; a file either check accepts has a header read whole of a version from
// the oldest readable one on.
void ProbeAndCheck(CKCXDataFile& file, const std::wstring& path) {
  uint32_t version = 1;
  char typeId[64];
  std::memset(typeId, 0xEE, sizeof typeId);
  const int result = file.ReadFileHeader(path.c_str(), version, typeId, sizeof typeId);
  const bool newer = version > CKCXDataFile::kCurrentVersion;
  if (newer != file.GetPool()->HasNewerHeader()) std::abort();
  if (result != 0 && version != 0 && !newer) std::abort();
  if (result == 0 && newer) std::abort();
  for (size_t i = CDataHeader::kTypeIdBytes; i < sizeof typeId; ++i) {
    if (typeId[i] != 0) std::abort();
  }
  const bool b = file.IsValidBFile(path.c_str());
  const bool p = file.IsValidPFile(path.c_str());
  if ((b || p) && ((result != 0 && !newer) || version < CKCXDataFile::kOldestVersion)) std::abort();
  if (file.GetPool()->IsOpen()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target target;
  FILE* file = std::fopen(target.path.c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  CDataPool& pool = *target.file.GetPool();
  const std::wstring path = text::FromUtf8(target.path);
  ProbeAndCheck(target.file, path);
  try {
    const int opened = pool.Open(path.c_str(), L"", CKCXDataFile::kCurrentVersion, CDataPool::kModeRead);
    if (opened != 0 && !pool.HasNewerHeader()) return 0;
    ReadInformation(pool);
    pool.Close();
  } catch (CReadWriteException* e) {
    e->Delete();
    pool.Close();
  }
  return 0;
}
