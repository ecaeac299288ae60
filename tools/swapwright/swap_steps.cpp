// The swap steps: the wait, the backup, copy and rollback passes over the flip list.
#include "tools/swapwright/swap_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/proc/process_wait.h"
#include "tools/updatelists/file_checksum.h"
#include "tools/updatelists/flip_list.h"
#include "tools/updatelists/update_paths.h"
#include "tools/updatelists/update_text.h"

namespace {

// Swaps program files for the replacements named in a flip list, in stages that stop at the first
// failure. Run waits for the calling process, reads and checks the whole list, renames the
// existing files to backup names, then copies the replacements in. The backup pass records its
// renames in m_backups; the copy pass consults that record to choose a file's mode, and the
// rollback to know what to put back. The sleep and askToWaitMore callbacks must be set before Run,
// because the waiting steps call them without a check.
constexpr int kPollsPerQuestion = 12;
// Twelve polls of 2000 ms give the caller about 24 seconds before the user is asked.
constexpr std::chrono::milliseconds kPollPause(2000);
constexpr int kMoveTries = 10;
constexpr size_t kLongestRunList = 20;
constexpr size_t kLongestCopiedList = 40;

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// Whether the path, read without following anything, lies below the folder.
bool LiesInside(const std::string& path, const std::string& folder) {
  const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
  const std::filesystem::path base = std::filesystem::path(folder).lexically_normal();
  // Normalizing first resolves inner ".." parts: with the folder /opt/app, the path
  // /opt/app/../etc/x becomes /opt/etc/x, whose relative form starts with ".." and is refused. The
  // folder itself gives "." and is refused too.
  const std::filesystem::path relative = normal.lexically_relative(base);
  return !relative.empty() && *relative.begin() != ".." && relative != "." && normal.is_absolute();
}

}  // namespace

// The log may be null and is not closed here; the progress object is held by reference and must
// outlive the steps.
SwapSteps::SwapSteps(std::string programFolder, std::string flipListPath, pid_t caller, FILE* log,
                     SwapProgress& progress)
    : m_programFolder(std::move(programFolder)), m_flipListPath(std::move(flipListPath)), m_caller(caller), m_log(log),
      m_progress(progress) {}

void SwapSteps::Log(const std::string& text) {
  if (!m_log) return;
  std::fputs(text.c_str(), m_log);
  // Flushed after each text, so that the log is up to date even if the process ends abruptly.
  std::fflush(m_log);
}

int SwapSteps::Run(const std::string& programName) {
  int code = kSwapDone;
  std::vector<FileLine> lines;
  if (!WaitForCaller()) {
    Log(FormattedText("Process %08X failed to terminate\n", static_cast<unsigned>(m_caller)));
    code = kSwapCallerRunning;
  } else {
    Log(FormattedText("Process %08X terminated\n", static_cast<unsigned>(m_caller)));
    Log("File list = " + m_flipListPath + "\n");
    Log("Starting backup step\n");
    // The order matters: the short circuit keeps BackupPass from renaming anything until the whole
    // list has been read and checked. After a failed read or check m_backups is empty, and the
    // rollback below has nothing to do.
    if (!ReadList(lines) || !CheckReplacements(lines) || !BackupPass(lines)) {
      Log("Backup step failed\n");
      // The files backed up before the failure go back, so that the program is never left without one.
      RollbackPass();
      code = kSwapBackupFailed;
    } else {
      Log("Starting copy step\n");
      if (!CopyPass(lines)) {
        Log("Copy step failed\nDoing rollback\n");
        // The code tells whether the old files are back: 252 after a complete rollback, 251 when
        // one of them could not be restored.
        const bool restored = RollbackPass();
        Log(restored ? "Rollback step successful\n" : "Rollback step failed\n");
        code = restored ? kSwapRolledBack : kSwapRollbackFailed;
      } else {
        Register();
        DetectInstaller(lines);
      }
    }
  }
  Log(FormattedText("%s terminated error code %d\n", programName.c_str(), code));
  return code;
}

bool SwapSteps::WaitForCaller() {
  // A process id of zero or less names no single process, so there is nothing to wait for.
  if (m_caller <= 0 || !proc::ProcessRuns(m_caller)) return true;
  while (true) {
    for (int poll = 0; poll < kPollsPerQuestion; ++poll) {
      sleep(kPollPause);
      if (!proc::ProcessRuns(m_caller)) return true;
    }
    // Yes starts another round of twelve polls; No ends the swap before the list is even opened.
    if (!askToWaitMore(FormattedText("Waiting for process %d. Try again?", static_cast<int>(m_caller)))) return false;
  }
}

bool SwapSteps::ReadList(std::vector<FileLine>& lines) {
  std::ifstream list(m_flipListPath);
  if (!list) {
    Log("Failed to open list file " + m_flipListPath + "\n");
    return false;
  }
  for (std::string text; std::getline(list, text);) {
    FlipListLine parsed;
    // Lines with fewer than two fields, such as blank ones, are skipped without failing the list.
    if (!ParseFlipListLine(text, parsed)) continue;
    FileLine line{parsed.run, parsed.program, parsed.replacement, parsed.finalPath, {}, parsed.sha256};
    if (!line.run) line.backupPath = BackupPathOf(line.finalPath);
    lines.push_back(std::move(line));
  }
  return true;
}

// Before anything is moved: every name stays in its folder and every replacement is the file the
// update information names.
bool SwapSteps::CheckReplacements(const std::vector<FileLine>& lines) {
  const std::string listFolder = std::filesystem::path(m_flipListPath).parent_path().string();
  // One bad line refuses the whole list, while all the program's files are still in place.
  for (const FileLine& line : lines) {
    if (line.run) {
      if (PathInsideFolder(m_programFolder, line.program)) continue;
      Log("Program " + line.program + " lies outside the program folder\n");
      return false;
    }
    if (!LiesInside(line.finalPath, m_programFolder) || !LiesInside(line.replacement, listFolder)) {
      Log("File " + line.replacement + " or " + line.finalPath + " lies outside its folder\n");
      return false;
    }
    // The bytes are hashed here, just before the swap, and a line without a checksum fails as
    // well.
    if (!FileMatchesSha256(line.replacement, line.sha256)) {
      Log("Checksum of " + line.replacement + " does not match\n");
      return false;
    }
  }
  return true;
}

bool SwapSteps::BackupPass(const std::vector<FileLine>& lines) {
  for (const FileLine& line : lines) {
    if (line.run) continue;
    // A final path with no file needs no backup. A path listed twice is backed up once, since the
    // second line finds the file already moved away.
    if (!Exists(line.finalPath)) {
      Log("New file " + line.finalPath + "\n");
      continue;
    }
    Log("Found existing file " + line.finalPath + "\n");
    // Done before the access check, so that the check judges the file as the reset leaves it.
    ResetToNormal(line.finalPath);
    if (::access(line.finalPath.c_str(), W_OK) != 0) {
      Log("Do not have write permission for " + line.finalPath + "\n");
      return false;
    }
    if (!Exists(line.replacement)) {
      Log("Failed to find " + line.replacement + "\n");
      return false;
    }
    Log("Found replacement file " + line.replacement + "\n");
    m_progress.SetText("Renaming " + line.finalPath + " to " + line.backupPath);
    // Clears the way for the rename by removing a backup left under the same name.
    ResetToNormal(line.backupPath);
    ::unlink(line.backupPath.c_str());
    int error = 0;
    if (!MoveFile(line.finalPath, line.backupPath, error)) {
      Log(FormattedText("Failed to backup %s to %s error %d\n", line.finalPath.c_str(), line.backupPath.c_str(), error));
      return false;
    }
    // Recorded only after the rename succeeded, so the rollback never touches a file that was not
    // moved.
    m_backups.push_back({line.finalPath, line.backupPath});
    Log("Successfully backed up " + line.finalPath + " to " + line.backupPath + "\n");
  }
  return true;
}

bool SwapSteps::CopyPass(const std::vector<FileLine>& lines) {
  for (const FileLine& line : lines) {
    if (line.run) {
      // Programs are only collected here, for RunList; from the twenty-first on they are left out.
      if (m_runList.size() < kLongestRunList) m_runList.push_back(line.program);
      continue;
    }
    m_progress.SetText("Copying " + line.replacement + " to " + line.finalPath);
    m_progress.SetRange(0, 32767);
    int error = 0;
    if (!CopyFile(line, error)) {
      Log(FormattedText("Failed to rename %s to %s error %d\n", line.replacement.c_str(), line.finalPath.c_str(), error));
      return false;
    }
    Log("Successfully renamed " + line.replacement + " to " + line.finalPath + "\n");
    // The first 39 copied files, and the latest in the last place.
    if (m_copied.size() < kLongestCopiedList) m_copied.push_back(line.finalPath);
    else m_copied.back() = line.finalPath;
  }
  return true;
}

// Returns false with errno in error. A failure midway can leave a partly written final file, which
// RollbackPass removes before it restores a backup over it.
bool SwapSteps::CopyFile(const FileLine& line, int& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(line.replacement.c_str(), "rb"), std::fclose);
  struct stat source {};
  if (!in || ::fstat(::fileno(in.get()), &source) != 0) {
    error = errno;
    return false;
  }
  // O_NOFOLLOW makes the open fail if the final path is a symbolic link. The file is private to
  // its owner (0600) until its final mode is set after the last byte.
  const int fd = ::open(line.finalPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  std::unique_ptr<FILE, int (*)(FILE*)> out(fd >= 0 ? ::fdopen(fd, "wb") : nullptr, std::fclose);
  if (!out) {
    error = errno;
    // When fdopen fails, no stream owns the descriptor, so it is closed by hand, after errno has
    // been saved.
    if (fd >= 0) ::close(fd);
    return false;
  }
  char block[8192];
  size_t read = 0;
  off_t copied = 0;
  while ((read = std::fread(block, 1, sizeof block, in.get())) > 0) {
    if (std::fwrite(block, 1, read, out.get()) != read) {
      error = errno;
      return false;
    }
    copied += static_cast<off_t>(read);
    // Scales to the range CopyPass set: 16384 of 32768 bytes gives position 16383.
    m_progress.SetPosition(source.st_size > 0 ? static_cast<int>(static_cast<double>(copied) / source.st_size * 32767) : 0);
  }
  // fread returns 0 both at the end and on an error, so ferror must tell them apart. The flush
  // comes before the times are set, because a later write would change the modification time
  // again.
  if (std::ferror(in.get()) || std::fflush(out.get()) != 0) {
    error = errno;
    return false;
  }
  // Only a backup made in this run may supply the mode; a stale file under the backup name says
  // nothing about a new file.
  const bool replaced = std::any_of(m_backups.begin(), m_backups.end(),
                                    [&](const Backup& backup) { return backup.finalPath == line.finalPath; });
  ::fchmod(::fileno(out.get()), PlacedFileMode(replaced ? line.backupPath : std::string(), line.replacement));
  // Carries over the replacement's times, so a date stamped on it at download survives the copy.
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  ::futimens(::fileno(out.get()), times);
  // Closed by hand because the smart pointer would drop the result, and a write error may show
  // only at the close; release prevents a second close.
  if (std::fclose(out.release()) != 0) {
    error = errno;
    return false;
  }
  return true;
}

// Tries ten times whatever the error, with nine pauses of 2 seconds, so a lasting failure takes
// about 18 seconds. The error reported is that of the last try.
bool SwapSteps::MoveFile(const std::string& from, const std::string& to, int& error) {
  for (int attempt = 1;; ++attempt) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    if (attempt == kMoveTries) return false;
    sleep(kPollPause);
  }
}

// Only the backups of this run go back: a stale backup of an earlier update stays where it is.
bool SwapSteps::RollbackPass() {
  for (const Backup& backup : m_backups) {
    m_progress.SetText("Restoring up " + backup.finalPath);
    // Without its backup the final file must stay, since the unlink below would leave nothing in
    // its place.
    if (!Exists(backup.backupPath)) continue;
    ::unlink(backup.finalPath.c_str());
    int error = 0;
    if (!MoveFile(backup.backupPath, backup.finalPath, error)) {
      Log(FormattedText("Failed to rollback %s to %s error %d\n", backup.backupPath.c_str(), backup.finalPath.c_str(), error));
      return false;
    }
    Log("Rolled back " + backup.backupPath + " to " + backup.finalPath + "\n");
  }
  // Reached only when no restore failed; a second call then does nothing.
  m_backups.clear();
  return true;
}
