// Another process that holds something (a file open through _wfsopen, or whatever a function takes)
// until the test lets it go.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/wide_file.h"

namespace testing_support {

class HolderProcess {
 public:
  // Returns once the child has tried the open; opened() tells whether it succeeded.
  HolderProcess(const std::wstring& path, const wchar_t* mode, int shareFlag)
      : HolderProcess([&] { return _wfsopen(path.c_str(), mode, shareFlag) != nullptr; }) {}

  // take runs in the child and answers whether it got hold; the child keeps it until released.
  explicit HolderProcess(const std::function<bool()>& take) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) std::abort();
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(release[1]);
      char answer = take() ? 'y' : 'n';
      if (write(ready[1], &answer, 1) != 1) _exit(2);
      char ignored;
      while (read(release[0], &ignored, 1) > 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char answer = 'n';
    if (read(ready[0], &answer, 1) != 1) answer = 'n';
    close(ready[0]);
    opened_ = answer == 'y';
  }
  ~HolderProcess() {
    close(release_);
    int status = 0;
    waitpid(child_, &status, 0);
  }
  HolderProcess(const HolderProcess&) = delete;
  HolderProcess& operator=(const HolderProcess&) = delete;

  bool opened() const { return opened_; }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool opened_ = false;
};

}  // namespace testing_support
