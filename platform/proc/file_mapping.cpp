// Named file mappings: flock'ed lock files that name the mapped file, and the mapped views.
#include "platform/proc/file_mapping.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/proc/runtime_names.h"

namespace proc {
namespace {

// Shares memory between processes under a name, with file locks telling whether the name is in
// use. A named FileMapping keeps a shared lock on the name's ".map" file for as long as it lives,
// so an exclusive try that succeeds means nobody has it. That file also records which file to map
// and how large it is. MappingNameGuard locks a separate ".guard" file, and callers must hold it
// through OpenNamed or Create, because testing and taking the name are several steps.
constexpr uint32_t kFileNotFound = 2;

int OpenPrivate(const std::string& path, int flags) {
  // O_CLOEXEC matters for the locks: a descriptor inherited by a started program would keep its
  // flock alive. O_NOFOLLOW refuses a symbolic link as the last part of the path.
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// The lock file's content: the mapped file's path, a newline and the size in decimal.
bool WriteLockRecord(int fd, const std::string& dataPath, uint64_t size) {
  const std::string record = dataPath + "\n" + std::to_string(size);
  // Emptied first, so that a longer old record leaves no tail behind the new size.
  if (::ftruncate(fd, 0) != 0) return false;
  return ::pwrite(fd, record.data(), record.size(), 0) == static_cast<ssize_t>(record.size());
}

bool ReadLockRecord(int fd, std::string& dataPath, uint64_t& size) {
  char buffer[PATH_MAX + 32];
  const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
  if (n <= 0) return false;
  const std::string record(buffer, static_cast<size_t>(n));
  // The last newline is the separator, since a path may itself contain one and the size cannot.
  const size_t newline = record.rfind('\n');
  if (newline == std::string::npos || newline == 0) return false;
  dataPath = record.substr(0, newline);
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(record.c_str() + newline + 1, &end, 10);
  if (errno != 0 || end == record.c_str() + newline + 1 || value == 0) return false;
  size = value;
  return true;
}

// The path an open descriptor names, for the openers that follow by name.
std::string PathOfDescriptor(int fd) {
  char buffer[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  // readlink writes no terminator, so the length comes from n.
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

MappingNameGuard::MappingNameGuard(std::wstring_view name, bool wait) : m_name(name) {
  // Each early return leaves without the lock, so callers have to ask Held() before relying on the
  // guard.
  if (!IsRuntimeObjectName(name)) return;
  const std::string folder = PrivateRuntimeSubfolder("mappings");
  if (folder.empty()) return;
  m_lockPath = folder + "/" + RuntimeObjectFileName(name, ".map");
  m_dataPath = folder + "/" + RuntimeObjectFileName(name, ".data");
  const int fd = OpenPrivate(folder + "/" + RuntimeObjectFileName(name, ".guard"), O_RDWR | O_CREAT);
  if (fd < 0) return;
  while (::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
    // A wait interrupted by a signal is taken up again. Without wait, a lock held elsewhere ends
    // the attempt here.
    if (errno != EINTR) {
      ::close(fd);
      return;
    }
  }
  m_guardFd = fd;
}

// The guard file itself stays on disk: if it were removed, two processes could each lock a
// different file of the same name.
MappingNameGuard::~MappingNameGuard() {
  if (m_guardFd >= 0) ::close(m_guardFd);  // closing drops the lock
}

FileMapping::~FileMapping() {
  UnmapView();
  if (m_dataFd >= 0) ::close(m_dataFd);
  if (m_holdFd < 0) return;
  // The last holder of a paging-file mapping takes its bytes away; a named file stays.
  if (!m_pagingName.empty()) {
    // Does not wait, because flock treats two opens as two holders and a guard still held by this
    // very thread would block forever. If the guard is busy the bytes stay, and the next first
    // holder empties them in Create.
    const MappingNameGuard guard(m_pagingName, false);
    if (guard.Held() && ::flock(m_holdFd, LOCK_EX | LOCK_NB) == 0) ::unlink(guard.DataPath().c_str());
  }
  ::close(m_holdFd);
}

bool FileMapping::AttachExisting(const MappingNameGuard& guard, uint32_t& error) {
  std::string dataPath;
  uint64_t size = 0;
  // Needs m_holdFd open and the guard held. The shared lock is what keeps the name in use from
  // here on.
  if (::flock(m_holdFd, LOCK_SH) != 0 || !ReadLockRecord(m_holdFd, dataPath, size)) {
    error = static_cast<uint32_t>(errno ? errno : EIO);
    return false;
  }
  m_dataFd = OpenPrivate(dataPath, O_RDWR);
  if (m_dataFd < 0) {
    error = static_cast<uint32_t>(errno);
    return false;
  }
  // A file cut shorter than the mapping (deleted and made again beside a live holder) would fault on
  // the first touch of a missing page.
  struct stat st {};
  if (::fstat(m_dataFd, &st) != 0 || static_cast<uint64_t>(st.st_size) < size) {
    error = EIO;
    return false;
  }
  m_size = size;
  // Set only when the record points to the name's own data file, so that whichever holder is last
  // can remove it; a caller's file never gets this mark.
  if (dataPath == guard.DataPath()) m_pagingName = guard.Name();
  return true;
}

std::unique_ptr<FileMapping> FileMapping::OpenNamed(const MappingNameGuard& guard, uint32_t& error) {
  error = kFileNotFound;
  if (!guard.Held()) return nullptr;
  std::unique_ptr<FileMapping> mapping(new FileMapping);
  // This may create the lock file. Its presence says nothing about the mapping; only a lock on it
  // does.
  mapping->m_holdFd = OpenPrivate(guard.LockPath(), O_RDWR | O_CREAT);
  if (mapping->m_holdFd < 0) return nullptr;
  // Taking the lock alone means nobody holds the name.
  if (::flock(mapping->m_holdFd, LOCK_EX | LOCK_NB) == 0) {
    ::close(mapping->m_holdFd);
    // Keeps the destructor from closing the same number again, which could by then belong to
    // another file.
    mapping->m_holdFd = -1;
    return nullptr;
  }
  if (!mapping->AttachExisting(guard, error)) return nullptr;
  error = 0;
  return mapping;
}

std::unique_ptr<FileMapping> FileMapping::Create(int fd, uint64_t size, const MappingNameGuard* guard,
                                                 uint32_t& error) {
  error = EINVAL;
  // A mapping needs a size and either a file or a name; a name counts only while its guard is
  // held.
  if (size == 0 || (fd < 0 && !guard) || (guard && !guard->Held())) return nullptr;
  std::unique_ptr<FileMapping> mapping(new FileMapping);
  if (guard) {
    mapping->m_holdFd = OpenPrivate(guard->LockPath(), O_RDWR | O_CREAT);
    if (mapping->m_holdFd < 0) {
      error = static_cast<uint32_t>(errno);
      return nullptr;
    }
    if (::flock(mapping->m_holdFd, LOCK_EX | LOCK_NB) != 0) {
      if (!mapping->AttachExisting(*guard, error)) return nullptr;
      // As with CreateFileMapping, an existing name is a success that also sets a code, so callers
      // must judge by the pointer. The mapping keeps its recorded file and size; fd and size
      // passed here are not used.
      error = kMappingAlreadyExists;
      return mapping;
    }
  }
  // The first holder: the bytes are made afresh.
  mapping->m_dataFd = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : OpenPrivate(guard->DataPath(), O_RDWR | O_CREAT | O_TRUNC);
  // The descriptor is the mapping's own, so the caller may close fd. A file that is too short is
  // grown and a longer one is not cut: 4096 asked of a 10000-byte file maps its first 4096 bytes.
  struct stat st {};
  if (mapping->m_dataFd < 0 || ::fstat(mapping->m_dataFd, &st) != 0 ||
      (static_cast<uint64_t>(st.st_size) < size && ::ftruncate(mapping->m_dataFd, static_cast<off_t>(size)) != 0)) {
    error = static_cast<uint32_t>(errno);
    return nullptr;
  }
  mapping->m_size = size;
  if (guard) {
    const std::string dataPath = fd >= 0 ? PathOfDescriptor(mapping->m_dataFd) : guard->DataPath();
    // The record is written while the lock is still exclusive, then the lock becomes shared so
    // that others can attach. flock may let go briefly during that change; the guard keeps other
    // openers out meanwhile.
    if (dataPath.empty() || !WriteLockRecord(mapping->m_holdFd, dataPath, size) ||
        ::flock(mapping->m_holdFd, LOCK_SH) != 0) {
      error = static_cast<uint32_t>(errno ? errno : EIO);
      return nullptr;
    }
    if (fd < 0) mapping->m_pagingName = guard->Name();
  }
  error = 0;
  return mapping;
}

uint8_t* FileMapping::MapView(bool writable, uint32_t& error) {
  error = 0;
  if (m_view) return m_view;
  // MAP_SHARED lets the other holders see what is written; a private mapping would keep the
  // changes to this process.
  void* view = ::mmap(nullptr, m_size, PROT_READ | (writable ? PROT_WRITE : 0), MAP_SHARED, m_dataFd, 0);
  if (view == MAP_FAILED) {
    error = static_cast<uint32_t>(errno);
    return nullptr;
  }
  return m_view = static_cast<uint8_t*>(view);
}

void FileMapping::UnmapView() {
  if (!m_view) return;
  ::munmap(m_view, m_size);
  // Cleared so that a second call, or the destructor after it, does nothing and MapView can map
  // again. Pointers from the old view are no longer valid.
  m_view = nullptr;
}

}  // namespace proc
