// The buffered file's helper thread: one block read at a time, handed over under a mutex.
#include "core/foundations/buff_read_ahead_private.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

BuffReadAhead::~BuffReadAhead() {
  if (!m_Thread.joinable()) return;
  {
    std::lock_guard lock(m_Mutex);
    m_bStop = true;
  }
  m_Changed.notify_all();
  m_Thread.join();
}

void BuffReadAhead::Start(int64_t offset) {
  if (!m_Thread.joinable()) {
    try {
      m_Thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      return;  // the fills read for themselves
    }
  }
  {
    std::lock_guard lock(m_Mutex);
    m_nOffset = offset;
    m_Result = Result{};
    m_bRequested = true;
    m_bDone = false;
  }
  m_bPending = true;
  m_Changed.notify_all();
}

bool BuffReadAhead::Take(int64_t offset, std::unique_ptr<uint8_t[]>& data, Result& result) {
  if (!m_bPending) return false;
  std::unique_lock lock(m_Mutex);
  if (!Finish(lock) || m_nOffset != offset) return false;
  data.swap(m_pSpare);
  result = m_Result;
  return true;
}

void BuffReadAhead::Drop() {
  if (!m_bPending) return;
  std::unique_lock lock(m_Mutex);
  Finish(lock);
}

bool BuffReadAhead::Finish(std::unique_lock<std::mutex>& lock) {
  m_bPending = false;
  if (m_bRequested) {
    m_bRequested = false;
    return false;
  }
  m_Changed.wait(lock, [this] { return m_bDone; });
  return true;
}

void BuffReadAhead::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_bRequested || m_bStop; });
    if (m_bStop) return;
    m_bRequested = false;
    lock.unlock();
    ReadBlock();
    lock.lock();
    m_bDone = true;
    m_Changed.notify_all();
  }
}

// As a fill's fread of the whole block does on an unbuffered file: reads until the block is full,
// the file ends or a read fails.
void BuffReadAhead::ReadBlock() {
  Result& result = m_Result;
  while (result.count < m_nCapacity) {
    const ssize_t got = ::pread(m_nFd, m_pSpare.get() + result.count, m_nCapacity - result.count,
                                static_cast<off_t>(m_nOffset + result.count));
    if (got > 0) {
      result.count += static_cast<uint32_t>(got);
    } else if (got == 0) {
      result.atEnd = true;
      return;
    } else if (errno != EINTR) {
      result.failed = true;
      return;
    }
  }
}
