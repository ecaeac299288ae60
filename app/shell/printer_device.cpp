// CPrinterDevice and its two members: attaching handles, and their part of the undo journal.
#include "app/shell/printer_device.h"

#include <cstring>
#include <stdexcept>

#include "core/foundations/journal_guard.h"

namespace {

// Moves a printer's settings and names between global memory blocks and the undo journal.
// CPrinterDevice opens and closes the record, while its two members write or read their bodies
// inside it, settings first and names second in both directions. Each member pairs a handle with
// its locked pointer, and Swap is the one place that changes the pair. Reading needs empty
// members, so live handles must be detached first; blocks made by a read belong to whoever
// detaches them later.
constexpr size_t kDevModeBytes = sizeof(DEVMODEW);
// A name longer than this comes back from the journal cut to it.
constexpr int kNameRoom = 255;

// Locks the new handle into the member's pair; answers the old handle, unlocked.
template <class T>
HGLOBAL Swap(HGLOBAL& handle, T*& data, HGLOBAL next) {
  // The old block is unlocked before its handle and pointer are overwritten. If locking the new
  // one fails, the handle is kept with a null pointer, and the next swap then skips the unlock.
  // Nothing is freed, so the returned handle is the caller's to deal with.
  const HGLOBAL previous = handle;
  if (previous && data) GlobalUnlock(previous);
  handle = next;
  data = next ? static_cast<T*>(GlobalLock(next)) : nullptr;
  return previous;
}

// The present byte; false (the read failed) for one that is neither 0 nor 1.
bool ReadPresent(bool& present) {
  // A byte of 2 leaves present false but fails the read, so it is not mistaken for an empty
  // member.
  uint8_t byte = 0;
  cKCXobject::journal()->getInputArchive()(byte);
  present = byte == 1;
  return byte <= 1;
}

// A short write throws, which ends the whole body at once; the callers run this inside
// journal_guard::Caught.
void WriteBytes(const void* data, size_t bytes) {
  if (cKCXobject::journal()->Write(data, 1, bytes) != bytes) throw std::runtime_error("journal body");
}

void ReadBytes(void* data, size_t bytes) {
  if (cKCXobject::journal()->Read(data, 1, bytes) != bytes) throw std::runtime_error("journal body");
}

}  // namespace

HGLOBAL DEVMODEEX::Attach(HGLOBAL devMode) { return Swap(m_hDevMode, m_pDevMode, devMode); }
HGLOBAL DEVMODEEX::Detach() { return Swap(m_hDevMode, m_pDevMode, nullptr); }
HGLOBAL DEVNAMESEX::Attach(HGLOBAL devNames) { return Swap(m_hDevNames, m_pDevNames, devNames); }
HGLOBAL DEVNAMESEX::Detach() { return Swap(m_hDevNames, m_pDevNames, nullptr); }

bool DEVMODEEX::jwrite(JOURNAL_OPERATIONS) {
  const bool present = m_hDevMode && m_pDevMode;
  // Checked before the first write, because copying the full structure from a smaller block would
  // read past its end.
  if (present && GlobalSize(m_hDevMode) < kDevModeBytes) return false;
  return journal_guard::Caught([&] {
    journal()->getOutputArchive()(uint8_t{present});
    if (present) WriteBytes(m_pDevMode, kDevModeBytes);
    return true;
  });
}

bool DEVMODEEX::jread(JOURNAL_OPERATIONS&) {
  if (m_hDevMode || m_pDevMode) return false;
  if (!journal()) return true;
  // The bytes land in a local first, so a failed read allocates nothing and leaves the member
  // empty.
  DEVMODEW read{};
  bool present = false;
  if (!journal_guard::Caught([&] {
        if (!ReadPresent(present)) return false;
        if (present) ReadBytes(&read, kDevModeBytes);
        return true;
      }))
    return false;
  if (!present) return true;
  HGLOBAL block = GlobalAlloc(GHND, kDevModeBytes);
  if (!block) return false;
  // The returned handle can be ignored: the test at the top made sure that none was held.
  Attach(block);
  std::memcpy(m_pDevMode, &read, kDevModeBytes);
  return true;
}

bool DEVNAMESEX::jwrite(JOURNAL_OPERATIONS) {
  const bool present = m_hDevNames && m_pDevNames;
  DeviceNames names;
  if (present && !ReadDevNames(m_hDevNames, names)) return false;
  return journal_guard::Caught([&] {
    journal()->getOutputArchive()(uint8_t{present});
    if (!present) return true;
    // The head goes out with the offsets of the present block; jread checks the names against them
    // but lays out its own block.
    WriteBytes(m_pDevNames, sizeof(DEVNAMES));
    return writeString(names.driver.c_str()) && writeString(names.device.c_str()) && writeString(names.port.c_str());
  });
}

bool DEVNAMESEX::jread(JOURNAL_OPERATIONS&) {
  if (m_hDevNames || m_pDevNames) return false;
  if (!journal()) return true;
  DEVNAMES head{};
  CString driver, device, port;
  bool present = false;
  if (!journal_guard::Caught([&] {
        if (!ReadPresent(present)) return false;
        if (!present) return true;
        ReadBytes(&head, sizeof head);
        return readCString(driver) && readCString(device) && readCString(port);
      }))
    return false;
  if (!present) return true;
  // The head must describe a block its names fit: each after the head and within 16-bit reach.
  const auto fits = [](WORD offset, const CString& name) {
    // Counts the terminator too: at offset 65530 a name of 5 characters ends at 65536 and fits,
    // one of 6 does not.
    return offset >= kDevNamesHeaderUnits && size_t{offset} + name.GetLength() + 1 <= 0x10000;
  };
  if (!fits(head.wDriverOffset, driver) || !fits(head.wDeviceOffset, device) || !fits(head.wOutputOffset, port))
    return false;
  // Cutting comes after the check, which uses the full lengths. With three names of 255 characters
  // the new offsets are 8, 264 and 520.
  const DeviceNames names{driver.Left(kNameRoom).str(), device.Left(kNameRoom).str(), port.Left(kNameRoom).str()};
  HGLOBAL block = MakeDevNames(names, 2 * kDevNamesHeaderUnits);
  if (!block) return false;
  Attach(block);
  // The new block is built from the names alone, so the default flag is carried over from the
  // head.
  m_pDevNames->wDefault = head.wDefault;
  return true;
}

void CPrinterDevice::AttachHandles(HGLOBAL devMode, HGLOBAL devNames, HGLOBAL* previousDevMode,
                                   HGLOBAL* previousDevNames) {
  const HGLOBAL oldMode = m_DevMode.Attach(devMode);
  const HGLOBAL oldNames = m_DevNames.Attach(devNames);
  if (previousDevMode) *previousDevMode = oldMode;
  if (previousDevNames) *previousDevNames = oldNames;
}

void CPrinterDevice::DetachHandles(HGLOBAL* devMode, HGLOBAL* devNames) {
  const HGLOBAL mode = m_DevMode.Detach();
  const HGLOBAL names = m_DevNames.Detach();
  if (devMode) *devMode = mode;
  if (devNames) *devNames = names;
}

bool CPrinterDevice::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  // The members write into this object's open record, so they need its journal before their jwrite
  // runs.
  m_DevMode.setJournal(getJournal());
  m_DevNames.setJournal(getJournal());
  if (!m_DevMode.jwrite(op) || !m_DevNames.jwrite(op)) {
    abortRecord();
    return false;
  }
  return endWrite();
}

// A read that fails part way frees the blocks it made: the members were empty before it.
bool CPrinterDevice::ReadFromJournal(JOURNAL_OPERATIONS op) {
  if (!m_DevMode.jread(op)) {
    abortRecord();
    return false;
  }
  if (!m_DevNames.jread(op)) {
    // Detach unlocks the block before it is freed. The handle can only come from this read, since
    // jread refuses a member that already holds one, and it is null when the record had no
    // settings.
    GlobalFree(m_DevMode.Detach());
    abortRecord();
    return false;
  }
  if (!endRead()) {
    GlobalFree(m_DevMode.Detach());
    GlobalFree(m_DevNames.Detach());
    return false;
  }
  return true;
}
