// BuffReadAhead: reads the block after a buffered file's buffer on a helper thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// While the bytes of one block are used, the next block is copied from the file into a spare buffer,
// so that the kernel's copy runs beside the reader instead of before it. The read is the one a fill
// would make there (the whole block, or up to the end of the file), done with pread, so the file's
// own position is never touched. The thread starts with the first read and ends, after the read in
// progress, when the object is destroyed: nothing runs once the destructor has returned.
class BuffReadAhead {
 public:
  // What a read brought: its byte count, whether it met the end of the file, and whether it failed.
  struct Result {
    uint32_t count = 0;
    bool atEnd = false;
    bool failed = false;
  };

  // spare is a buffer of capacity bytes, the one the reads go to.
  BuffReadAhead(int fd, std::unique_ptr<uint8_t[]> spare, uint32_t capacity)
      : m_nFd(fd), m_nCapacity(capacity), m_pSpare(std::move(spare)) {}
  ~BuffReadAhead();
  BuffReadAhead(const BuffReadAhead&) = delete;
  BuffReadAhead& operator=(const BuffReadAhead&) = delete;

  // Starts reading the block at offset, while none is pending; nothing when the thread cannot be had.
  void Start(int64_t offset);
  // Ends the pending read, if any. When it was at offset, true, with the spare buffer and data traded and
  // result what the read brought; otherwise false, its bytes dropped.
  bool Take(int64_t offset, std::unique_ptr<uint8_t[]>& data, Result& result);
  // Ends the pending read, if any, and drops its bytes.
  void Drop();

 private:
  void Run();
  // Ends the pending read: waits for it to be done, true; or, when the thread has not begun it yet,
  // cancels it, false, so that a caller on a busy machine reads for itself instead of waiting for
  // the thread to be given a processor.
  bool Finish(std::unique_lock<std::mutex>& lock);
  void ReadBlock();

  const int m_nFd;
  const uint32_t m_nCapacity;
  std::unique_ptr<uint8_t[]> m_pSpare;
  std::thread m_Thread;
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_bPending = false;  // a read was started and not yet ended; the caller's alone
  // Under the mutex: a read asked for and not begun, one finished, and the end of the thread. Between
  // the two, the thread alone touches the spare buffer, m_nOffset and m_Result.
  bool m_bRequested = false;
  bool m_bDone = false;
  bool m_bStop = false;
  int64_t m_nOffset = 0;
  Result m_Result;
};
