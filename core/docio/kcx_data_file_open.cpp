// Opening a document file for reading, creating one for writing, and closing it.
#include <tuple>

#include "core/schema/header_record.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/memo_field.h"
#include "platform/win/read_write_exception.h"

namespace {

constexpr uint32_t kHeaderText = 7;

// The pool's open, with its throw for a file that cannot be opened or read turned into -1.
int OpenPool(CDataPool& pool, const wchar_t* path, const wchar_t* typeId, int mode) {
  try {
    return pool.Open(path, typeId, CKCXDataFile::kCurrentVersion, mode);
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

}  // namespace

int CKCXDataFile::Open(const wchar_t* path, CString& text) {
  m_bNewerFile = false;
  if (!m_pPool) return -1;
  if (m_nKind == 1 && !IsValidBFile(path)) return -1;
  if (m_nKind == 2 && !IsValidPFile(path)) return -1;
  // The kind was settled by its check: either type id is read alike.
  if (const int result = OpenPool(*m_pPool, path, TypeIdOf(2), CDataPool::kModeRead); result != 0) {
    m_bNewerFile = m_pPool->HasNewerHeader();
    return result;
  }
  text.Empty();
  if (CDataRecord* header = m_pPool->GetHeaderRecord()) {
    if (const CMemoField* stored = header->GetFieldData<CMemoField>(kHeaderText)) text = stored->GetValue();
  }
  return 0;
}

int CKCXDataFile::Create(const wchar_t* path, const CString& text) {
  const wchar_t* typeId = TypeIdOf(m_nKind);
  if (!m_pPool || !typeId) return -1;
  CDataRecord* header = m_pPool->GetHeaderRecord();
  if (header && header->HasField(kHeaderText)) {
    CMemoField value(text);
    header->GetField(kHeaderText)->SetValue(value);
  }
  // A chain that no writer starts must read as none, whatever this object held before.
  if (header) header_record::PresetDirectory(*header);
  return OpenPool(*m_pPool, path, typeId, CDataPool::kModeWrite);
}

int CKCXDataFile::Close() {
  std::apply([](auto&... table) { (table.destroy(), ...); }, m_IdTables);
  m_PicturePaths.destroy();
  if (!m_pPool) return 0;
  try {
    return m_pPool->Close();
  } catch (CReadWriteException* e) {
    // The save did not reach its target; the old file is kept.
    e->Delete();
    return -1;
  }
}

uint32_t CKCXDataFile::GetFileVersion() const { return m_pPool ? m_pPool->GetHeader().m_nVersion : 0; }
