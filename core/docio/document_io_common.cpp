// The start of every document read, and the message of a damaged file.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/docio/document_io_private.h"
#include "core/schema/header_record.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace document_io {

namespace {

// The stored name is taken up to 128 characters.
constexpr size_t kNameCharacters = 128;

}  // namespace

void ShowCorrupted(const wchar_t* path) {
  ui::ShowMessageBox(std::wstring(L"File: ") + (path ? path : L"") + L" is corrupted! \n Load failed. ", L"",
                     MB_OK | MB_ICONERROR);
}

int OpenForReading(CKCXDataFile& file, const wchar_t* path, DocumentIoBlock& block, const Progress& progress) {
  DocumentFileInfo& info = block.m_Info;
  file.ReadFileHeader(path, info.m_nFileVersion, info.m_szTypeId, sizeof info.m_szTypeId);
  CString text;
  const int opened = file.Open(path, text);
  progress(0.01f);
  std::wstring name;
  header_record::VersionNumbers numbers = {info.m_nCreatorMajor, info.m_nCreatorMinor, info.m_nCreatorBuild};
  CDataRecord* header = file.GetPool() ? file.GetPool()->GetHeaderRecord() : nullptr;
  // A newer file's header holds the fields this library knows as far as the file has them: it is
  // taken as a header of the newest version this library reads.
  const bool newer = file.IsNewerFile();
  const uint32_t version = newer ? CKCXDataFile::kCurrentVersion : file.GetFileVersion();
  if ((opened == 0 || newer) && header) header_record::GetDocumentInfo(*header, version, name, numbers);
  info.m_nCreatorMajor = numbers[0], info.m_nCreatorMinor = numbers[1], info.m_nCreatorBuild = numbers[2];
  const std::string ansi = text::ToAnsi(std::wstring_view(name).substr(0, kNameCharacters));
  std::memset(info.m_szCreatorName, 0, sizeof info.m_szCreatorName);
  std::memcpy(info.m_szCreatorName, ansi.data(), std::min(ansi.size(), header_record::kNameBytes));
  progress(0.02f);
  return opened;
}

void ReadSignature(CKCXDataFile& file, DocumentIoBlock& block) {
  std::memset(block.m_Signature1, 0, sizeof block.m_Signature1);
  std::memset(block.m_Signature2, 0, sizeof block.m_Signature2);
  if (CDataRecord* header = file.GetPool()->GetHeaderRecord())
    header_record::GetBlocks(*header, file.GetFileVersion(), block.m_Signature1, block.m_Signature2);
}

}  // namespace document_io
