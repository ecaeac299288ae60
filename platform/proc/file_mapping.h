// Named file mappings shared between processes: a memory-mapped file, either a file the caller opened or
// one in the user's runtime folder (the "paging file" kind), found by name while any process holds it.
//
// A name lives as a lock file in the runtime folder: every holder keeps a shared flock on it, so the
// mapping "exists while someone holds it open", however its holders end. Opening and creating run under
// the name's exclusive guard lock, and a creator that finds no other holder makes the mapping afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace proc {

// Win32's "already exists" error number, which a creation that found the name held answers.
inline constexpr uint32_t kMappingAlreadyExists = 183;

// Holds a name's guard lock: no other process opens or creates a mapping of that name meanwhile, so a
// caller can look for a mapping and then prepare and create it as one step.
class MappingNameGuard {
 public:
  // Waits for the guard unless `wait` is false; then Held() says whether it was free.
  explicit MappingNameGuard(std::wstring_view name, bool wait = true);
  ~MappingNameGuard();
  MappingNameGuard(const MappingNameGuard&) = delete;
  MappingNameGuard& operator=(const MappingNameGuard&) = delete;

  // False for a name that cannot be a file name, or without a runtime folder.
  bool Held() const { return m_guardFd >= 0; }
  // The lock file of the name ("<folder>/<name>.map"); the guard is "<name>.guard".
  const std::string& LockPath() const { return m_lockPath; }
  // Where a paging-file mapping of the name keeps its bytes.
  const std::string& DataPath() const { return m_dataPath; }
  const std::wstring& Name() const { return m_name; }

 private:
  std::wstring m_name;
  int m_guardFd = -1;
  std::string m_lockPath, m_dataPath;
};

class FileMapping {
 public:
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  // The mapping of the guarded name while a holder keeps it; null with error 2 (file not found) when
  // none does, or with the errno-based failure when its file cannot be opened.
  static std::unique_ptr<FileMapping> OpenNamed(const MappingNameGuard& guard, uint32_t& error);
  // A mapping of `size` bytes over the open file `fd` (grown to size when shorter; the mapping keeps
  // its own descriptor), or with fd -1 over a fresh zeroed file of the runtime folder (which needs a
  // name). With a guard whose name is held, that mapping is answered instead and error is
  // kMappingAlreadyExists; else error is 0. Null on failure, error then a system error number.
  static std::unique_ptr<FileMapping> Create(int fd, uint64_t size, const MappingNameGuard* guard, uint32_t& error);

  // Maps the whole mapping, read-only or writable; null on failure (error set). One view per mapping.
  uint8_t* MapView(bool writable, uint32_t& error);
  void UnmapView();
  uint64_t Size() const { return m_size; }

 private:
  FileMapping() = default;
  // Takes the shared hold of an existing name and opens the file its lock file names.
  bool AttachExisting(const MappingNameGuard& guard, uint32_t& error);

  int m_holdFd = -1;  // the name's lock file, held shared; -1 for an unnamed mapping
  int m_dataFd = -1;
  uint64_t m_size = 0;
  uint8_t* m_view = nullptr;
  // A paging-file mapping's name: its last holder removes its bytes when it can take the name's guard
  // at once (an opener busy with the name keeps them; a creator makes them afresh anyway).
  std::wstring m_pagingName;
};

}  // namespace proc
