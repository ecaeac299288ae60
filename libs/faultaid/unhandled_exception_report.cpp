// CUnhandledExceptionAssistant: writing the report into the crash log from inside the signal handler.
#include "libs/faultaid/unhandled_exception_assistant.h"

#include <unistd.h>

#include <cstring>

#include "libs/faultaid/module_texts.h"
#include "libs/faultaid/readable_memory.h"
#include "libs/faultaid/signal_safe_text.h"

namespace {

// A chain longer than this is no chain of calls; the walk also ends when a frame does not lie above
// the one before it, so a chain that loops or runs downward always ends.
constexpr int kMaxFrames = 256;

// Writes the text to the log as the C runtime's text mode would: each "\n" as CR LF. The log's
// stream holds nothing buffered (nothing is written through it), so its descriptor takes the bytes.
void WriteLog(const faultaid::SafeText& text) {
  if (!CUnhandledExceptionAssistant::m_fp) return;
  const int fd = fileno(CUnhandledExceptionAssistant::m_fp);
  char out[1024];
  size_t used = 0;
  auto flush = [&] {
    for (size_t done = 0; done < used;) {
      const ssize_t wrote = ::write(fd, out + done, used - done);
      if (wrote <= 0) break;
      done += static_cast<size_t>(wrote);
    }
    used = 0;
  };
  for (size_t i = 0; i < text.Length(); ++i) {
    if (used + 2 > sizeof out) flush();
    if (text.Text()[i] == '\n') out[used++] = '\r';
    out[used++] = text.Text()[i];
  }
  flush();
}

}  // namespace

void CUnhandledExceptionAssistant::DumpDebugInfo(const EXCEPTION_RECORD* record, const CONTEXT* context) {
  // Addresses are written by their low 32 bits, as the log's eight digits hold.
  char buffer[512];
  faultaid::SafeText text(buffer, sizeof buffer);
  const auto address = reinterpret_cast<ULONG_PTR>(record->ExceptionAddress);
  text.Add("Unhandled Exception\n\tCode: 0x").Hex8(record->ExceptionCode);
  text.Add("\n\tDescription: ").Add(faultaid::ExceptionName(record->ExceptionCode));
  text.Add("\n\tException Address: 0x").Hex8(static_cast<uint32_t>(address)).Add("\n");
  if (record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record->NumberParameters >= 2) {
    text.Add("\t").Add(record->ExceptionInformation[0] ? "Write" : "Read").Add(" attempted @ 0x");
    text.Hex8(static_cast<uint32_t>(record->ExceptionInformation[1])).Add("\n");
  }
  if (!(context->ContextFlags & CONTEXT_CONTROL)) text.Add("\nStack Trace Unavailable\n");
  WriteLog(text);
  if (context->ContextFlags & CONTEXT_CONTROL) {
    uint32_t probe = 0;
    faultaid::LoadedModule module;
    if (address && faultaid::ReadMemory(address, &probe, sizeof probe) && faultaid::FindModule(address, module)) {
      DumpStackInfo(address, module);
    }
    TraceStack(context);
  }
  m_bCaughtException = true;
}

void CUnhandledExceptionAssistant::TraceStack(const CONTEXT* context) {
  m_szLast[0] = '\0';
  ULONG_PTR frame = context->Rbp;
  for (int count = 0; count < kMaxFrames; ++count) {
    ULONG_PTR words[2];  // the saved frame pointer, then the return address
    if (!faultaid::ReadMemory(frame, words, sizeof words)) return;
    faultaid::LoadedModule module;
    if (!faultaid::FindModule(words[1], module)) return;
    DumpStackInfo(words[1], module);
    if (words[0] <= frame) return;
    frame = words[0];
  }
}

void CUnhandledExceptionAssistant::DumpStackInfo(ULONG_PTR address, const faultaid::LoadedModule& module) {
  std::memcpy(m_szModule, module.path, sizeof m_szModule);
  char buffer[1024];
  faultaid::SafeText text(buffer, sizeof buffer);
  // Paths are compared as they are: two files whose names differ only in case are two modules here.
  if (!m_szLast[0] || std::strcmp(m_szLast, m_szModule) != 0) {
    BuildVersionInformation();
    BuildDateTimeInformation();
    text.Add("\nMODULE: ").Add(m_szModule);
    if (m_szVersion[0] && m_szDateAndTime[0]) text.Add("\n\tVER: ").Add(m_szVersion).Add(", ").Add(m_szDateAndTime);
    else if (m_szVersion[0] || m_szDateAndTime[0]) text.Add("\n\tVER: ").Add(m_szVersion[0] ? m_szVersion : m_szDateAndTime);
    text.Add("\n\tBASE: 0x").Hex8(static_cast<uint32_t>(module.base)).Add("\n");
    std::memcpy(m_szLast, m_szModule, sizeof m_szLast);
  }
  text.Add("\tADDRESS: 0x").Hex8(static_cast<uint32_t>(address)).Add("\n");
  WriteLog(text);
}

void CUnhandledExceptionAssistant::BuildVersionInformation() {
  faultaid::ModuleVersion(m_szModule, m_szVersion, sizeof m_szVersion);
}

void CUnhandledExceptionAssistant::BuildDateTimeInformation() {
  char date[25];
  faultaid::ModuleDate(m_szModule, date);
  std::memcpy(m_szDateAndTime, date, sizeof date);
}
