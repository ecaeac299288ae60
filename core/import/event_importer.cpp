// The importer frame: construction, the error file's protocol and message writing.
#include "core/import/event_importer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>

#include "core/events/event_array.h"
#include "core/import/event_importer_private.h"
#include "platform/io/file_system.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace import {

namespace detail {

std::wstring Fill(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments, bool neutralise) {
  std::wstring out;
  out.reserve(pattern.size());
  auto next = arguments.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder =
        pattern[i] == L'%' && i + 1 < pattern.size() && (pattern[i + 1] == L's' || pattern[i + 1] == L'd');
    if (!placeholder) {
      out += pattern[i];
      continue;
    }
    if (next != arguments.end()) {
      const size_t from = out.size();
      out += *next++;
      if (neutralise) std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), kEntryMarker, L'\xFFFD');
    }
    ++i;
  }
  return out;
}

bool WriteText(FILE* file, std::wstring_view text) {
  const std::string bytes = text::ToUtf8(text);
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool ReadAll(FILE* file, std::string& bytes) {
  // A regular file is read into one block of its size, not into a string that doubles its way up to it.
  struct stat status {};
  const long at = std::ftell(file);
  if (at >= 0 && ::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > at)
    bytes.reserve(bytes.size() + static_cast<size_t>(status.st_size - at));
  char buffer[1 << 16];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  return !std::ferror(file);
}

}  // namespace detail

EventImporter::EventImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : m_type(ImportFileTypeRecognizer::recognizeFileType(sourcePath.c_str())),
      m_szSourcePath(sourcePath),
      m_szErrorPath(errorPath) {}

EventImporter::~EventImporter() { closeErrFile(); }

void EventImporter::openErrFile() {
  if (m_pErrFile || m_szErrorPath.empty()) return;
  m_pErrFile = _wfopen(m_szErrorPath.c_str(), L"wt");
  m_bErrFileFailed = m_pErrFile == nullptr;
}

void EventImporter::closeErrFile() {
  if (!m_pErrFile) return;
  // Buffered messages that cannot reach the disk are lost as surely as unwritten ones.
  if (std::fclose(m_pErrFile) != 0) m_bErrorsLost = true;
  m_pErrFile = nullptr;
}

bool EventImporter::isErrFileEmpty() const {
  if (m_bErrorsLost) return false;
  return !m_pErrFile || std::ftell(m_pErrFile) == 0;
}

void EventImporter::deleteErrFile() {
  if (!m_szErrorPath.empty()) _wunlink(m_szErrorPath.c_str());
}

void EventImporter::writeToErrFile(std::wstring_view format, std::initializer_list<std::wstring_view> arguments) {
  if (!m_pErrFile) {
    // An error file was asked for and would not open: the message is lost and the import must say so.
    if (m_bErrFileFailed) m_bErrorsLost = true;
    return;
  }
  if (!detail::WriteText(m_pErrFile, detail::Fill(format, arguments, true))) m_bErrorsLost = true;
}

bool EventImporter::finishErrFile() {
  const bool empty = isErrFileEmpty();
  const bool opened = m_pErrFile != nullptr;
  closeErrFile();
  if (empty && opened) deleteErrFile();
  return empty && !m_bErrorsLost;
}

}  // namespace import
