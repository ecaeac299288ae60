// The instance record: attaching, taking a slot, and reading and writing slots.
#include "app/shell/shared_instance_record.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "platform/text/encoding.h"
#include "utility/folders.h"

namespace {

// Maps one fixed-size record that running instances share by name, and gives this instance a slot
// in it. OpenShared has to succeed first: it sets the slot index that the own-slot calls go
// through, and while that index is -1 they read and write nothing. Paths are stored as UTF-16
// bytes and converted on the way in and out, while the counter at the start of the record is
// reached through an atomic view of the mapped memory.
std::atomic_ref<uint32_t> CounterAt(uint8_t* base) { return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(base)); }

}  // namespace

bool CSharedInstanceRecord::OpenShared(const wchar_t* fileName, const wchar_t* mappingName) {
  wchar_t path[MAX_PATH] = {};
  if (!MapToUserDataFolder(fileName, path)) return false;
  CreateDirectoryPath(path);
  SetMappingSize(kRecordSize);
  if (!Open(path, kCreateAlways, mappingName)) return false;
  // The lowest slot no running instance holds; 255, which is never read or written, when all are held.
  m_slotLock = proc::SlotLock::TakeFirstFree(mappingName, kUsedSlots);
  const int slot = m_slotLock.Held() ? m_slotLock.Index() : kUsedSlots;
  // Attaching to a live record adds to its count; a record just made starts at 1.
  if (m_nMode == kAttachedCreate) {
    CounterAt(m_pViewBase).fetch_add(1);  // one step, so two instances starting together count twice
  } else {
    CounterAt(m_pViewBase).store(1);
  }
  m_nSlot = slot;
  return true;
}

bool CSharedInstanceRecord::IsUsedSlot(int n) const {
  if (!m_pViewBase || n < 0 || n >= kUsedSlots) return false;
  // Slot 254 ends at 4 + 520 * 255 = 132604, short of the record size of 133124; slot 255 would
  // end exactly there.
  return GetSlotAddress(n) + kSlotBytes < m_pViewEnd;
}

uint8_t* CSharedInstanceRecord::GetSlotAddress(int n) const {
  if (!m_pViewBase) return nullptr;
  return m_pViewBase + 4 + static_cast<ptrdiff_t>(kSlotBytes) * n;
}

void CSharedInstanceRecord::ReadSlot(wchar_t* buffer, size_t size, int n) const {
  if (!buffer || size == 0 || !IsUsedSlot(n)) return;
  const uint8_t* slot = GetSlotAddress(n);
  std::u16string units;
  for (int i = 0; i < kSlotCharacters; ++i) {
    const char16_t unit = static_cast<char16_t>(slot[2 * i] | (slot[2 * i + 1] << 8));
    if (unit == 0) break;
    units.push_back(unit);
  }
  const std::wstring stored = text::FromUtf16(units);
  // One character is kept back for the terminator: with size 260, a path of 10 copies 10 and
  // zeroes the other 250.
  const size_t copied = std::min(stored.size(), size - 1);
  std::wmemcpy(buffer, stored.data(), copied);
  std::wmemset(buffer + copied, L'\0', size - copied);
}

void CSharedInstanceRecord::WriteOwnSlot(const wchar_t* path, size_t length) {
  if (!path || !IsUsedSlot(m_nSlot)) return;
  std::u16string units = text::ToUtf16(std::wstring_view(path, length));
  if (units.size() > kSlotCharacters) {
    units.resize(kSlotCharacters);
    if (units.back() >= 0xD800 && units.back() < 0xDC00) units.pop_back();  // no half of a pair
  }
  uint8_t* slot = GetOwnSlotAddress();
  // Clearing all 520 bytes removes the tail of a longer earlier path. At most 518 are filled
  // below, so a zero unit follows the text.
  std::memset(slot, 0, kSlotBytes);
  for (size_t i = 0; i < units.size(); ++i) {
    slot[2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
    slot[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
  }
}

DWORD CSharedInstanceRecord::GetInstanceCounter() const {
  return m_pViewBase ? CounterAt(m_pViewBase).load() : 0;
}

DWORD CSharedInstanceRecord::ExchangeInstanceCounter(DWORD value) {
  return m_pViewBase ? CounterAt(m_pViewBase).exchange(value) : 0;
}
