// CUnhandledExceptionAssistant: the guard that keeps a program which crashes again right after its
// restart from being restarted once more.
#include "libs/faultaid/unhandled_exception_assistant.h"

#include <time.h>

#include <cstring>

#include "libs/faultaid/crash_log_file.h"
#include "libs/faultaid/signal_safe_text.h"

bool CUnhandledExceptionAssistant::IsInfinite(const wchar_t* logPath) {
  char path[kPathChars * 4];
  faultaid::SafeText(path, sizeof path).Wide(logPath);
  // The number NN stands at the end of the file name, before its extension.
  char* name = std::strrchr(path, '/');
  name = name ? name + 1 : path;
  char* dot = std::strrchr(name, '.');
  char* end = dot ? dot : name + std::strlen(name);
  if (end - name <= 2) return false;
  char* tens = end - 2;
  char* ones = end - 1;
  if (*tens < '0' || *tens > '9' || *ones < '0' || *ones > '9') return true;
  const int number = (*tens - '0') * 10 + (*ones - '0');
  if (number == 0) return false;  // the first crash
  *tens = static_cast<char>('0' + (number - 1) / 10);
  *ones = static_cast<char>('0' + (number - 1) % 10);
  int64_t born = 0;
  if (!faultaid::FileBirthTime(path, born)) return false;
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<uint64_t>(now.tv_sec) - static_cast<uint64_t>(born) <= static_cast<uint64_t>(m_nTimeOut) + 300;
}
