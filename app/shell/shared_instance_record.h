// CSharedInstanceRecord: the named record in which every running instance publishes the path of the
// document it shows, one slot per instance.
//
// Layout of the mapping (little-endian, 133124 bytes):
//   offset 0             u32  instance counter: how many instances attached since the record was made
//   offset 4 + 520 * n   520  slot n: a document path, UTF-16, at most 259 units, the rest zero
// A slot is used only when it ends before the end of the view: slots 0 to 254.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/shell/mapped_file.h"
#include "platform/proc/slot_lock.h"

class CSharedInstanceRecord : public CMappedFile {
 public:
  static constexpr DWORD kRecordSize = 133124;
  static constexpr int kSlotBytes = 520;
  static constexpr int kSlotCharacters = 259;
  static constexpr int kUsedSlots = 255;

  // Attaches to the record of that mapping name, or makes it afresh over the file of that name in the
  // user data folder when no instance holds it, and takes a slot. False leaves the slot index at -1.
  bool OpenShared(const wchar_t* fileName, const wchar_t* mappingName);
  // Slot n into buffer (size characters, zero-filled after the path); a slot that is not used (a
  // negative index, one at or past 255, no record) leaves the buffer untouched.
  void ReadSlot(wchar_t* buffer, size_t size, int n) const;
  void ReadOwnSlot(wchar_t* buffer, size_t size) const { ReadSlot(buffer, size, m_nSlot); }
  // Stores the first min(length, 259) characters of path in this instance's slot.
  void WriteOwnSlot(const wchar_t* path, size_t length);

  uint8_t* GetSlotAddress(int n) const;
  uint8_t* GetOwnSlotAddress() const { return GetSlotAddress(m_nSlot); }
  DWORD GetInstanceCounter() const;
  DWORD ExchangeInstanceCounter(DWORD value);

  int GetSlotIndex() const { return m_nSlot; }

 private:
  // Whether slot n lies wholly before the end of the view.
  bool IsUsedSlot(int n) const;

  int m_nSlot = -1;
  // Held while this instance runs: the slot is taken again only after the instance ends.
  proc::SlotLock m_slotLock;
};
