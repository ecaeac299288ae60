// Opening a mapped file: the named mapping first, else the file and a mapping of it, then the view.
#include "app/shell/mapped_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/io/native_path.h"
#include "platform/proc/file_mapping.h"
#include "platform/win/last_error.h"

namespace {

// The Win32 values each mode stands for, kept as the record's fields.
constexpr DWORD kGenericRead = 0x80000000, kGenericWrite = 0x40000000;
constexpr DWORD kCreateNewDisposition = 1, kCreateAlwaysDisposition = 2, kOpenExistingDisposition = 3;
constexpr DWORD kPageReadOnly = 0x02, kPageReadWrite = 0x04;
constexpr DWORD kFileMapRead = 0x0004, kFileMapAllAccess = 0xF001F;

// Open has already refused a mode outside 1 to 3, so the default branch serves kCreateAlways alone
// and empties an existing file. O_EXCL makes kCreateNew fail when the path exists.
int OpenFlagsOf(int mode) {
  switch (mode) {
    case CMappedFile::kReadExisting: return O_RDONLY;
    case CMappedFile::kCreateNew: return O_RDWR | O_CREAT | O_EXCL;
    default: return O_RDWR | O_CREAT | O_TRUNC;
  }
}

}  // namespace

CMappedFile::CMappedFile() = default;

CMappedFile::~CMappedFile() { Close(); }

// A create mode needs this call before Open, because there the size otherwise stays all ones and
// Open ends with kNoSize. A non-empty file opened for reading replaces the value set here.
DWORD CMappedFile::SetMappingSize(DWORD size) {
  const DWORD previous = m_dwSizeLow;
  m_dwSizeLow = size;
  m_dwSizeHigh = 0;
  return previous;
}

bool CMappedFile::Open(const wchar_t* path, int mode, const wchar_t* name) {
  // Modes 4 and 5 are results that Open records, so a caller cannot request them.
  if (mode < kReadExisting || mode > kCreateAlways) return false;
  m_nMode = mode;
  const bool read = mode == kReadExisting;
  m_dwFileAccess = read ? kGenericRead : kGenericRead | kGenericWrite;
  m_dwCreation = read ? kOpenExistingDisposition : mode == kCreateNew ? kCreateNewDisposition : kCreateAlwaysDisposition;
  m_dwProtection = read ? kPageReadOnly : kPageReadWrite;
  m_dwViewAccess = read ? kFileMapRead : kFileMapAllAccess;

  // The name is guarded from the look-up to the creation, so that a second opener at the same moment
  // attaches instead of truncating the file under the first.
  std::optional<proc::MappingNameGuard> guard;
  if (name && *name) {
    guard.emplace(name);
    uint32_t error = 0;
    m_hMapping = proc::FileMapping::OpenNamed(*guard, error);
    if (m_hMapping) {
      // A held mapping contradicts the demand for a new one, so the reference just taken is
      // released and the call fails.
      if (mode == kCreateNew) {
        m_hMapping.reset();
        m_dwLastError = proc::kMappingAlreadyExists;
        return false;
      }
      m_nMode = mode == kReadExisting ? kAttachedRead : kAttachedCreate;
      // MapWholeView asks for a read-only view only when this equals kFileMapRead, so attaching in
      // read mode also requests a writable view.
      m_dwViewAccess = kFileMapAllAccess;
      m_dwSizeLow = static_cast<DWORD>(m_hMapping->Size());
      m_dwSizeHigh = static_cast<DWORD>(m_hMapping->Size() >> 32);
      return MapWholeView();
    }
    m_dwLastError = error;
    // Only a name that nobody holds leads on to the file. After another error a create mode could
    // truncate a file that is still in use.
    if (error != static_cast<uint32_t>(ERROR_FILE_NOT_FOUND)) return false;
  }

  m_hFile = ::open(io::NativePath(path ? path : L"").c_str(), OpenFlagsOf(mode) | O_CLOEXEC, 0600);
  if (m_hFile < 0) {
    m_dwLastError = static_cast<DWORD>(errno);
    m_nErrorStage = kFileFailed;
    return false;
  }
  if (read) {
    struct stat st {};
    if (::fstat(m_hFile, &st) == 0 && st.st_size > 0) {
      m_dwSizeLow = static_cast<DWORD>(st.st_size);
      // The halves carry a 64-bit size: a 5 GiB file, 0x140000000 bytes, gives low 0x40000000 and
      // high 1.
      m_dwSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(st.st_size) >> 32);
    }
  }
  // Still all ones means no size came from SetMappingSize or the file, as when an empty file is
  // read with the default size.
  if (m_dwSizeLow == 0xFFFFFFFF) {
    Close();
    m_nErrorStage = kNoSize;
    return false;
  }
  uint32_t error = 0;
  const uint64_t size = (static_cast<uint64_t>(m_dwSizeHigh) << 32) | m_dwSizeLow;
  m_hMapping = proc::FileMapping::Create(m_hFile, size, guard ? &*guard : nullptr, error);
  m_dwLastError = error;
  if (!m_hMapping) {
    Close();
    m_nErrorStage = kMappingFailed;
    return false;
  }
  return MapWholeView();
}

bool CMappedFile::MapWholeView() {
  uint32_t error = 0;
  m_pViewBase = m_hMapping->MapView(m_dwViewAccess != kFileMapRead, error);
  if (!m_pViewBase) {
    m_dwLastError = error;
    Close();
    m_nErrorStage = kViewFailed;
    return false;
  }
  m_bMapped = true;
  m_nErrorStage = kOpened;
  m_pViewEnd = m_pViewBase + m_dwSizeLow;
  return true;
}

// Repeated calls do no harm, since the handles are reset to null and -1. The error fields, mode
// and size stay, so a failed Open can close first and still report its reason.
void CMappedFile::Close() {
  m_hMapping.reset();  // unmaps the view
  m_pViewBase = m_pViewEnd = nullptr;
  // Descriptor 0 is valid, so only negative values mean that no file is open.
  if (m_hFile >= 0) ::close(m_hFile);
  m_hFile = -1;
  m_bMapped = false;
}
