// CUnhandledExceptionAssistant: the process-wide reporter of crashes, with its crash log and its dialog.
#pragma once

#include <csignal>
#include <cstdio>

#include "libs/faultaid/exception_record.h"
#include "libs/faultaid/module_map.h"
#include "libs/faultaid/report_lock.h"
#include "platform/win/types.h"

// A program defines one global instance, constructed before its application object. From then on a
// fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) is written to the crash log and shown in the
// "Program Error" dialog, then passed to the handler that was in place before. The log of a run that
// did not crash is deleted at the end. All state is static and shared by every instance.
class CUnhandledExceptionAssistant {
 public:
  // Only the name and extension of logName are used (".\\VKEP_LOG.txt" makes VKEP_LOG00.txt, ...).
  explicit CUnhandledExceptionAssistant(const wchar_t* logName);
  // A copy shares the one reporter and keeps it installed while it lives.
  CUnhandledExceptionAssistant(const CUnhandledExceptionAssistant&);
  CUnhandledExceptionAssistant& operator=(const CUnhandledExceptionAssistant&) { return *this; }
  virtual ~CUnhandledExceptionAssistant();

  // What a report restarts: the program's own path with this command line (at most 260 characters),
  // after a countdown of seconds; an empty command line offers no restart.
  void SetRestartData(const wchar_t* commandLine, UINT seconds);

  static constexpr int kPathChars = 261;
  static constexpr int kFatalSignalCount = 5;
  static const int kFatalSignals[kFatalSignalCount];

  static UINT nInst;                      // live instances that count
  static FILE* m_fp;                      // the open crash log
  static wchar_t m_szFilePath[kPathChars];
  static wchar_t m_szApp[kPathChars];     // the program's file name
  static wchar_t m_szAppPath[kPathChars]; // the program's full path, what a restart starts
  static wchar_t m_szCmdLine[kPathChars]; // empty: no restart
  static UINT m_nTimeOut;                 // restart countdown in seconds
  // The report's module texts, in the native (UTF-8) form of paths: they are built inside the signal
  // handler, which cannot convert.
  static char m_szModule[kPathChars];     // module of the stack line being written
  static char m_szLast[kPathChars];       // module of the previous stack line
  static char m_szVersion[kPathChars];
  static char m_szDateAndTime[kPathChars];
  static bool m_bCaughtException;         // a report was written, so the log stays
  static bool m_bAlreadyReported;         // at most one report per process
  static faultaid::ReportLock m_CriticalSection;
  static struct sigaction lpOrigExceptionFilter[kFatalSignalCount];  // by kFatalSignals

 protected:
  // Reports the first crash of the process; the signal then goes on to the previous handler.
  static void UnhandledExceptionFilter(EXCEPTION_POINTERS* pointers);
  static void DumpDebugInfo(const EXCEPTION_RECORD* record, const CONTEXT* context);
  static void DumpStackInfo(ULONG_PTR address, const faultaid::LoadedModule& module);
  static void TraceStack(const CONTEXT* context);
  static void BuildVersionInformation();
  static void BuildDateTimeInformation();
  // Whether this log follows soon after the previous one, so a restart would only crash again.
  static bool IsInfinite(const wchar_t* logPath);
  // Picks the log's folder and number and creates it there (one step, so nobody can plant it first).
  void MakeFilePath(const wchar_t* logName);

 private:
  static void OnFatalSignal(int signal, siginfo_t* info, void* ucontext);
  static void Install();
  static void Uninstall();
};
