// Probing memory through the kernel, which answers EFAULT where a plain read would fault.
#include "libs/faultaid/readable_memory.h"

#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace faultaid {

bool ReadMemory(ULONG_PTR address, void* out, size_t size) {
  struct iovec local = {out, size};
  struct iovec remote = {reinterpret_cast<void*>(address), size};
  // The raw call: a sanitizer's wrapper of process_vm_readv would check memory it cannot vouch for.
  const long read = ::syscall(SYS_process_vm_readv, ::getpid(), &local, 1UL, &remote, 1UL, 0UL);
  return read == static_cast<long>(size);
}

}  // namespace faultaid
