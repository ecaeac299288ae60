// Numbered slots that processes take by locking them: a slot stays taken while its holder runs, and is
// free again as soon as the holder ends, however it ends.
#pragma once

#include <string_view>

namespace proc {

class SlotLock {
 public:
  SlotLock() = default;
  ~SlotLock();
  SlotLock(SlotLock&& other) noexcept;
  SlotLock& operator=(SlotLock&& other) noexcept;

  // Takes the lowest of slots 0 to count - 1 of the set `name` that nobody holds (each holder, also
  // within one process, counts as one); an empty lock when all are held or the set cannot be had.
  static SlotLock TakeFirstFree(std::wstring_view name, int count);

  bool Held() const { return m_fd >= 0; }
  int Index() const { return m_index; }

 private:
  int m_fd = -1;
  int m_index = -1;
};

}  // namespace proc
