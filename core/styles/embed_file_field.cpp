// Writing a file into a document field and extracting it again.
#include "core/styles/embed_file_field.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

#include "core/foundations/file_helpers.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/extracted_files_private.h"
#include "platform/io/path_finder.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace {

constexpr size_t kPieceBytes = 1024;
constexpr size_t kFileBufferBytes = 2 * 1024 * 1024;

std::string AnsiName(const std::wstring& name) { return text::ToAnsi(std::wstring_view(name.c_str())); }

// The file at the path and its length now, found by the stored-path rules; nothing for an empty path,
// a missing or unreadable file, a folder, or a file too long for the 32-bit length.
struct Source {
  std::wstring path;
  uint32_t length = 0;
};

std::optional<Source> FindSource(const std::wstring& path) {
  if (path.empty()) return std::nullopt;
  std::optional<std::string> native = io::FindPath(path);
  struct stat status {};
  if (!native || ::stat(native->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (status.st_size > INT32_MAX || ::access(native->c_str(), R_OK) != 0) return std::nullopt;
  return Source{text::FromUtf8(*native), static_cast<uint32_t>(status.st_size)};
}

// Copies length content bytes into a new copy; on any failure the partial copy is removed and the
// CReadWriteException goes on. Returns the copy's native path (an equal earlier copy's, when there
// is one; the new one is then dropped).
std::string Extract(SeekableStream* stream, const std::wstring& name, uint32_t length) {
  std::string path;
  FILE* copy = extracted::CreateCopy(name, path);
  if (!copy) ThrowReadWriteError(EIO);
  std::setvbuf(copy, nullptr, _IOFBF, kFileBufferBytes);
  extracted::Digest digest;
  try {
    unsigned char piece[kPieceBytes];
    for (uint32_t done = 0; done < length;) {
      size_t n = std::min<size_t>(kPieceBytes, length - done);
      StreamRead(piece, 1, n, stream);
      digest.Add(piece, n);
      if (std::fwrite(piece, 1, n, copy) != n) ThrowReadWriteError(EIO);
      done += static_cast<uint32_t>(n);
    }
  } catch (CReadWriteException*) {
    std::fclose(copy);
    ::unlink(path.c_str());
    throw;
  }
  if (std::fclose(copy) != 0) {
    ::unlink(path.c_str());
    ThrowReadWriteError(EIO);
  }
  if (std::optional<std::string> same = extracted::FindSame(name, length, digest.Value(), path)) {
    ::unlink(path.c_str());
    return *same;
  }
  extracted::Add(name, path, length, digest.Value());
  return path;
}

// Bytes that remain in a seekable stream from its position, or nothing when it cannot say.
std::optional<int64_t> Remaining(SeekableStream* stream) {
  if (!stream || !stream->IsSeekable()) return std::nullopt;
  int32_t here = stream->Tell();
  if (here < 0 || stream->Seek(0, SEEK_END) != 0) return std::nullopt;
  int32_t end = stream->Tell();
  if (stream->Seek(here, SEEK_SET) != 0) ThrowReadWriteError(EIO);
  if (end < here) return std::nullopt;
  return int64_t{end} - here;
}

}  // namespace

CEmbedFileField::CEmbedFileField(const wchar_t* path, const wchar_t* name) : m_path(path ? path : L"") {
  if (name) {
    m_name = name;
    return;
  }
  size_t separator = m_path.find_last_of(L"\\/");
  m_name = separator == std::wstring::npos ? m_path : m_path.substr(separator + 1);
}

int CEmbedFileField::Read(SeekableStream* stream, int64_t size, uint32_t) {
  try {
    const int32_t start = stream && stream->IsSeekable() ? stream->Tell() : -1;
    CString name;
    uint32_t length = 0;
    StreamReadCString(name, stream);
    StreamRead(&length, 4, 1, stream);
    // A length the stream cannot hold fails before any file is made.
    std::optional<int64_t> remaining = Remaining(stream);
    if (remaining && length > *remaining) ThrowReadWriteError(ENODATA);
    std::wstring storedName = name.GetString();
    std::wstring path = length > 0 ? text::FromUtf8(Extract(stream, storedName, length)) : std::wstring();
    if (start >= 0) {
      int64_t consumed = int64_t{stream->Tell()} - start;
      if (consumed >= 0 && consumed < size && start + size <= INT32_MAX) {
        StreamSeek(stream, static_cast<int32_t>(start + size), SEEK_SET);
      }
    }
    m_name = std::move(storedName);
    m_path = std::move(path);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CEmbedFileField::Write(Stream* stream, uint32_t) {
  FILE* file = nullptr;
  try {
    std::optional<Source> source = FindSource(m_path);
    uint32_t length = source ? source->length : 0;
    StreamWriteCString(m_name.c_str(), stream);
    StreamWrite(&length, 4, 1, stream);
    if (length == 0) return 0;
    file = OpenFile(source->path.c_str(), L"rb", _SH_DENYWR);
    std::setvbuf(file, nullptr, _IOFBF, kFileBufferBytes);
    unsigned char piece[kPieceBytes];
    for (uint32_t done = 0; done < length;) {
      size_t n = std::min<size_t>(kPieceBytes, length - done);
      ReadFile(piece, 1, n, file);  // a file cut short meanwhile fails here
      StreamWrite(piece, 1, n, stream);
      done += static_cast<uint32_t>(n);
    }
    FILE* done = file;
    file = nullptr;
    CloseFile(done);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    if (file) std::fclose(file);
    return -1;
  }
}

int64_t CEmbedFileField::Size(uint32_t) {
  std::optional<Source> source = FindSource(m_path);
  return static_cast<int64_t>(AnsiName(m_name).size()) + 9 + (source ? source->length : 0);
}

void CEmbedFileField::SetTempFolder(const wchar_t* folder) { extracted::SetFolder(folder ? folder : L""); }

bool CEmbedFileField::DeleteEmbeddedTempFiles() { return extracted::DeleteAll(); }
