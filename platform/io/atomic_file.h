// Saving a file atomically: the content goes to a new file beside the target, which takes the target's
// name only once it is complete, so a failed save leaves the old file as it was.
#pragma once

#include <cstdio>
#include <string>

namespace io {

class AtomicFile {
 public:
  enum class Mode { kReplace, kNoReplace };

  // Creates the temporary file (O_EXCL, mode 0600 until committed) in the target's folder; file() is
  // null and errno set when that fails.
  explicit AtomicFile(const wchar_t* target, Mode mode = Mode::kReplace);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~AtomicFile();

  FILE* file() const { return file_; }
  // Flushes and syncs the content, gives it the target's permissions (those of the file it replaces,
  // else the usual ones for a new file) and renames it into place. False with errno set on failure
  // (EEXIST when the target exists and may not be replaced); the temporary file is then removed.
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  Mode mode_;
  FILE* file_ = nullptr;
};

// Renames a file without ever replacing one; false with errno set (EEXIST for an existing target).
bool RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace io
