// The file swapper's steps: wait for the caller to end, back up every file the flip list replaces,
// copy the replacements in, roll back on failure, register the presentation control again and detect
// an installer. Sleeping and the user's answer are replaceable, so that tests run without waiting.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The swap's step codes, as the log records them.
inline constexpr int kSwapDone = 0, kSwapRollbackFailed = 251, kSwapRolledBack = 252, kSwapBackupFailed = 253,
                     kSwapCallerRunning = 254;

// The progress dialog as the steps use it.
class SwapProgress {
 public:
  virtual ~SwapProgress() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetPosition(int position) = 0;
};

class SwapSteps {
 public:
  // Paths are native; programFolder is where final paths, RUN programs and regsvr32 must lie.
  SwapSteps(std::string programFolder, std::string flipListPath, pid_t caller, FILE* log, SwapProgress& progress);

  // Stands in for sleeping (tests count the sleeps instead).
  std::function<void(std::chrono::milliseconds)> sleep;
  // "Waiting for process %d. Try again?": true for Yes.
  std::function<bool(const std::string& question)> askToWaitMore;

  // All steps; the step code. The program name goes into the last log line.
  int Run(const std::string& programName);

  const std::vector<std::string>& RunList() const { return m_runList; }
  const std::vector<std::string>& CopiedList() const { return m_copied; }
  bool InstallerFound() const { return m_installer; }

 private:
  // One line of the flip list: a program to run, or a file with its backup name.
  struct FileLine {
    bool run = false;
    std::string program;
    std::string replacement;
    std::string finalPath;
    std::string backupPath;
    std::string sha256;
  };
  struct Backup {
    std::string finalPath;
    std::string backupPath;
  };

  bool WaitForCaller();
  bool ReadList(std::vector<FileLine>& lines);
  bool CheckReplacements(const std::vector<FileLine>& lines);
  bool BackupPass(const std::vector<FileLine>& lines);
  bool CopyPass(const std::vector<FileLine>& lines);
  bool RollbackPass();
  bool CopyFile(const FileLine& line, int& error);
  bool MoveFile(const std::string& from, const std::string& to, int& error);
  void Register();
  void DetectInstaller(const std::vector<FileLine>& lines);
  void Log(const std::string& text);

  std::string m_programFolder;
  std::string m_flipListPath;
  pid_t m_caller;
  FILE* m_log;
  SwapProgress& m_progress;
  std::vector<Backup> m_backups;  // made in this run, in order
  std::vector<std::string> m_runList;
  std::vector<std::string> m_copied;
  bool m_installer = false;
};
