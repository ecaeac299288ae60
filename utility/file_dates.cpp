// File dates from the file's status in local time, and their error boxes.
#include "utility/file_dates.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "platform/io/native_path.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/win/last_error.h"

namespace {

// Reads a file's modification time as local time and hands it out as a SYSTEMTIME or as decimal
// date and time numbers. ModifiedLocal does the lookup for all three date functions; the two stamp
// functions also show a box when it fails, built from errno, so nothing that may change errno
// should come between the two. ReadStampNumber stands apart and reads a number from a file's
// contents.
std::optional<std::tm> ModifiedLocal(const wchar_t* path) {
  struct stat status {};
  if (!path || ::stat(io::NativePath(path).c_str(), &status) != 0) return std::nullopt;
  std::tm local{};
  if (!::localtime_r(&status.st_mtime, &local)) return std::nullopt;
  return local;
}

void StoreStamp(const std::tm& local, int32_t* date, int32_t* time) {
  // 14 March 2024 becomes 20240314. tm_year counts from 1900 and tm_mon from 0, hence the
  // additions.
  if (date) *date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
  // 09:05:07 becomes 90507, without the leading zero.
  if (time) *time = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
}

// "Problem getting file information", the path, and the C library's error number with its text.
std::wstring ProblemText(const wchar_t* path, int error) {
  std::wstring text = L"Problem getting file information\n" + std::wstring(path ? path : L"") + L"\n" + std::to_wstring(error);
  // The description is null for an unknown error number; then the number stands alone.
  if (const char* description = ::strerrordesc_np(error)) text += L" " + text::FromUtf8(description);
  return text;
}

void ShowProblem(const std::wstring& text) { ui::ShowMessageBox(text, L"Error", MB_OK | MB_ICONQUESTION); }

// What a directory search for the path would say: found, or the Win32 error of not finding it.
std::wstring SearchText(const std::string& native) {
  struct stat status {};
  // lstat does not follow links, so a link whose target is gone is still found here although stat
  // failed on it.
  if (::lstat(native.c_str(), &status) == 0) return L"\nFindFirstFile succeeded";
  const DWORD error = errno == ENOENT ? ERROR_FILE_NOT_FOUND : errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED;
  SetLastError(error);
  return L"\nFindFirstFile failed, GetLastError = " + std::to_wstring(error);
}

}  // namespace

bool GetFileModificationDate(const wchar_t* path, SYSTEMTIME* date) {
  const std::optional<std::tm> local = ModifiedLocal(path);
  if (!local || !date) return false;
  // The day of the week and the milliseconds are not set and keep the caller's values.
  date->wYear = static_cast<WORD>(local->tm_year + 1900);
  date->wMonth = static_cast<WORD>(local->tm_mon + 1);
  date->wDay = static_cast<WORD>(local->tm_mday);
  date->wHour = static_cast<WORD>(local->tm_hour);
  date->wMinute = static_cast<WORD>(local->tm_min);
  date->wSecond = static_cast<WORD>(local->tm_sec);
  return true;
}

int GetFileDateStamp(const wchar_t* path, int32_t* date, int32_t* time) {
  // Cleared first, so a failure leaves 0 in both; the return value is 0 either way and does not
  // tell success from failure.
  if (date) *date = 0;
  if (time) *time = 0;
  if (const std::optional<std::tm> local = ModifiedLocal(path)) StoreStamp(*local, date, time);
  else ShowProblem(ProblemText(path, errno));
  return 0;
}

int GetFileDateStampVerbose(const wchar_t* path, int32_t* date, int32_t* time) {
  // A null path fails without a system call, so clearing errno makes the box report 0 and not an
  // older error.
  errno = 0;
  if (const std::optional<std::tm> local = ModifiedLocal(path)) {
    StoreStamp(*local, date, time);
    return 0;
  }
  // Saved now because the calls below can change errno.
  const int error = errno;
  const std::string native = io::NativePath(path ? path : L"");
  std::wstring text = ProblemText(path, error);
  text += std::wstring(L"\naccess() returns ") + (::access(native.c_str(), F_OK) == 0 ? L"EXISTS" : L"FAILED");
  text += SearchText(native);
  ShowProblem(text);
  return 0;
}

LONG ReadStampNumber(const wchar_t* path) {
  FILE* file = path ? std::fopen(io::NativePath(path).c_str(), "r") : nullptr;
  if (!file) return 0;
  long number = 0;
  char end = 0;
  // The %c takes the character right after the digits, so "//123" and a line feed gives 123, while
  // a trailing blank or a file ending after the digits gives 0.
  const int read = std::fscanf(file, "//%ld%c", &number, &end);
  // A text-mode read on Windows turns "\r\n" into "\n"; files written there end their lines so.
  if (read == 2 && end == '\r' && std::fgetc(file) == '\n') end = '\n';
  std::fclose(file);
  return read == 2 && end == '\n' ? static_cast<LONG>(number) : 0;
}
