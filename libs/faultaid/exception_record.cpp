// The names of exception codes and the exception each fatal signal stands for.
#include "libs/faultaid/exception_record.h"

#include <ucontext.h>

namespace faultaid {

// Turns a fatal signal into a Windows-style exception record and register context, and gives the
// text for an exception code. RecordFromSignal clears both outputs, has CodeOf pick the code, and
// on x86-64 copies the registers the signal brought. For a SIGSEGV raised by the kernel it goes on
// to store the kind of access and the address, and it may change the code to a stack overflow. The
// functions keep no state between calls; the caller owns the record and the context.
const char* ExceptionName(DWORD code) {
  static const struct {
    DWORD code;
    const char* name;
  } kNames[] = {
      {EXCEPTION_GUARD_PAGE, "EXCEPTION_GUARD_PAGE"},
      {EXCEPTION_DATATYPE_MISALIGNMENT, "EXCEPTION_DATATYPE_MISALIGNMENT"},
      {EXCEPTION_BREAKPOINT, "EXCEPTION_BREAKPOINT"},
      {EXCEPTION_SINGLE_STEP, "EXCEPTION_SINGLE_STEP"},
      {EXCEPTION_ACCESS_VIOLATION, "EXCEPTION_ACCESS_VIOLATION"},
      {EXCEPTION_IN_PAGE_ERROR, "EXCEPTION_IN_PAGE_ERROR"},
      {EXCEPTION_INVALID_HANDLE, "EXCEPTION_INVALID_HANDLE"},
      {EXCEPTION_ILLEGAL_INSTRUCTION, "EXCEPTION_ILLEGAL_INSTRUCTION"},
      {EXCEPTION_NONCONTINUABLE_EXCEPTION, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
      {EXCEPTION_INVALID_DISPOSITION, "EXCEPTION_INVALID_DISPOSITION"},
      {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
      {EXCEPTION_FLT_DENORMAL_OPERAND, "EXCEPTION_FLT_DENORMAL_OPERAND"},
      {EXCEPTION_FLT_DIVIDE_BY_ZERO, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {EXCEPTION_FLT_INEXACT_RESULT, "EXCEPTION_FLT_INEXACT_RESULT"},
      {EXCEPTION_FLT_INVALID_OPERATION, "EXCEPTION_FLT_INVALID_OPERATION"},
      {EXCEPTION_FLT_OVERFLOW, "EXCEPTION_FLT_OVERFLOW"},
      {EXCEPTION_FLT_STACK_CHECK, "EXCEPTION_FLT_STACK_CHECK"},
      {EXCEPTION_FLT_UNDERFLOW, "EXCEPTION_FLT_UNDERFLOW"},
      {EXCEPTION_INT_DIVIDE_BY_ZERO, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {EXCEPTION_INT_OVERFLOW, "EXCEPTION_INT_OVERFLOW"},
      {EXCEPTION_PRIV_INSTRUCTION, "EXCEPTION_PRIV_INSTRUCTION"},
      {EXCEPTION_STACK_OVERFLOW, "EXCEPTION_STACK_OVERFLOW"},
  };
  for (const auto& entry : kNames) {
    if (entry.code == code) return entry.name;
  }
  return "Unknown";
}

namespace {

// Reach in bytes to either side of the stack pointer. With Rsp at 0x70000000, a fault from
// 0x6FFF0000 up to but not including 0x70010000 counts as a stack overflow.
constexpr ULONG_PTR kStackReach = 64 * 1024;

// The second argument is the signal's si_code, which refines SIGBUS, SIGILL and SIGFPE only. The
// caller passes 0 when it has no siginfo, and each of those signals then gets its general code.
DWORD CodeOf(int signal, int code) {
  switch (signal) {
    case SIGSEGV: return EXCEPTION_ACCESS_VIOLATION;
    case SIGBUS: return code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_IN_PAGE_ERROR;
    case SIGILL: return code == ILL_PRVOPC || code == ILL_PRVREG ? EXCEPTION_PRIV_INSTRUCTION : EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE:
      switch (code) {
        case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
        case FPE_FLTINV: return EXCEPTION_FLT_INVALID_OPERATION;
        case FPE_FLTSUB: return EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
        // FPE_INTDIV lands here together with the codes not listed above.
        default: return EXCEPTION_INT_DIVIDE_BY_ZERO;
      }
    default: return STATUS_FATAL_APP_EXIT;
  }
}

}  // namespace

void RecordFromSignal(int signal, const siginfo_t* info, const void* ucontext, EXCEPTION_RECORD& record,
                      CONTEXT& context) {
  // Both are cleared before anything can return, so a caller that reuses them sees no parameters
  // or registers from an earlier signal.
  record = {};
  context = {};
  record.ExceptionCode = CodeOf(signal, info ? info->si_code : 0);
#if defined(__x86_64__)
  const auto* uc = static_cast<const ucontext_t*>(ucontext);
  if (uc) {
    const greg_t* registers = uc->uc_mcontext.gregs;
    // Set only together with the registers: flags of 0 mean that the context holds none.
    context.ContextFlags = CONTEXT_CONTROL;
    context.Rip = static_cast<ULONG_PTR>(registers[REG_RIP]);
    context.Rsp = static_cast<ULONG_PTR>(registers[REG_RSP]);
    context.Rbp = static_cast<ULONG_PTR>(registers[REG_RBP]);
    record.ExceptionAddress = reinterpret_cast<void*>(context.Rip);
  }
  // Bit 1 of the page-fault error code is set when the access was a write.
  const bool wrote = uc && (uc->uc_mcontext.gregs[REG_ERR] & 2) != 0;
#else
  // Without this machine's register layout the report says the stack trace is unavailable.
  const bool wrote = false;
  (void)ucontext;
#endif
  // Only a fault the kernel raised tells an address; a signal sent by kill or raise does not.
  if (signal != SIGSEGV || !info || info->si_code <= 0) return;
  // Rsp is still 0 when no registers were copied; the stack test is then skipped and the code
  // stays an access violation.
  const auto address = reinterpret_cast<ULONG_PTR>(info->si_addr);
  // A fault this close to the stack pointer is the stack running into its guard page.
  if (context.Rsp && address + kStackReach >= context.Rsp && address < context.Rsp + kStackReach) {
    record.ExceptionCode = EXCEPTION_STACK_OVERFLOW;
  }
  // Filled in for a stack overflow too, not just for an access violation.
  record.NumberParameters = 2;
  record.ExceptionInformation[0] = wrote ? 1 : 0;
  record.ExceptionInformation[1] = address;
}

}  // namespace faultaid
