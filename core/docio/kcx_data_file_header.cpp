// Probing a document file's header, and the checks that tell which kind of document it may be read as.
#include <algorithm>
#include <cstring>
#include <span>

#include "core/schema/kcx_data_file.h"
#include "platform/win/read_write_exception.h"

int CKCXDataFile::ReadFileHeader(const wchar_t* path, uint32_t& version, char* typeId, size_t length) {
  version = 0;
  if (typeId) std::memset(typeId, 0, length);
  if (!m_pPool) return -1;
  int result = -1;
  try {
    // No type id is asked for: the checks judge the one the file holds.
    result = m_pPool->Open(path, L"", kCurrentVersion, CDataPool::kModeRead);
    // A newer file's header was read before the open refused the file: it still tells what the file is.
    if (result == 0 || m_pPool->HasNewerHeader()) {
      const CDataHeader& header = m_pPool->GetHeader();
      if (typeId) std::memcpy(typeId, header.m_szTypeId, std::min<size_t>(length, CDataHeader::kTypeIdBytes));
      version = header.m_nVersion;
    }
    m_pPool->Close();
  } catch (CReadWriteException* e) {
    // A file that cannot be opened, or whose header is cut short, is simply no document; the pool
    // closed itself.
    e->Delete();
    result = -1;
  }
  return result;
}

CKCXDataFile::ProbedHeader CKCXDataFile::Probe(const wchar_t* path) {
  ProbedHeader probed;
  ReadFileHeader(path, probed.version, probed.typeId, sizeof probed.typeId);
  return probed;
}

bool CKCXDataFile::IsValidBFile(const wchar_t* path) {
  const ProbedHeader probed = Probe(path);
  return IsRecognisedAs(1, probed.version, std::span<const char, 32>(probed.typeId, 32));
}

bool CKCXDataFile::IsValidPFile(const wchar_t* path) {
  const ProbedHeader probed = Probe(path);
  return IsRecognisedAs(2, probed.version, std::span<const char, 32>(probed.typeId, 32));
}
