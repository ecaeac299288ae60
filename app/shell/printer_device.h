// CPrinterDevice: the printer and its settings as the undo journal keeps them, a DEVMODE and a DEVNAMES
// global memory block each held by a journaled member.
#pragma once

#include "core/foundations/kcx_object.h"
#include "platform/win/dev_names.h"
#include "platform/win/devmode.h"
#include "platform/win/global_memory.h"

// The printer settings block. The member keeps its handle locked while it holds one; it never frees
// it: whoever attached a handle detaches it again. A copy shares the handle (no new memory).
class DEVMODEEX : public cKCXobject {
 public:
  DEVMODEEX() : cKCXobject(KcxTypes::KCX_DEVMODEEX, true) {}
  ~DEVMODEEX() override = default;

  // Locks and keeps the handle (null: empty); answers the previous one, unlocked.
  HGLOBAL Attach(HGLOBAL devMode);
  // Unlocks and hands over the handle; null when empty.
  HGLOBAL Detach();

  // Its part of the owner's open record: the present byte (1 when a block is held), then the block's
  // 220 bytes. False when the held block is smaller than that.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Refuses (false) while a block is held, so a record is never read over live settings; true without
  // reading when no journal is open. A present byte other than 0 or 1 fails the read.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"DEVMODEEX"; }

  HGLOBAL m_hDevMode = nullptr;
  DEVMODEW* m_pDevMode = nullptr;
};

// The printer's names block.
class DEVNAMESEX : public cKCXobject {
 public:
  DEVNAMESEX() : cKCXobject(KcxTypes::KCX_DEVNAMESEX, true) {}
  ~DEVNAMESEX() override = default;

  HGLOBAL Attach(HGLOBAL devNames);
  HGLOBAL Detach();

  // The present byte, then the block's 8-byte head and the driver, device and output names found at
  // its offsets, as journal strings.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Guarded as DEVMODEEX::jread. The names come back cut to 255 characters each, in a new block laid
  // out afresh (the driver at 8 characters, each further name after the one before); a head whose
  // offsets fall inside the head or beyond 16-bit reach of the names fails the read.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"DEVNAMESEX"; }

  HGLOBAL m_hDevNames = nullptr;
  DEVNAMES* m_pDevNames = nullptr;
};

class CPrinterDevice : public cKCXobject {
 public:
  CPrinterDevice() : cKCXobject(KcxTypes::KCX_CPrinterDevice, true) {}
  ~CPrinterDevice() override = default;

  // Both members take the new handles; the previous ones come back unlocked.
  void AttachHandles(HGLOBAL devMode, HGLOBAL devNames, HGLOBAL* previousDevMode, HGLOBAL* previousDevNames);
  // Both members hand over their handles and become empty.
  void DetachHandles(HGLOBAL* devMode, HGLOBAL* devNames);

  // One record of the two members' bodies; false when it cannot be started or a member fails.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  CString whoAmI() const override { return L"CPrinterDevice"; }
  // Reads the members from the record this object has open (see cKCXobject::transfer) and ends it;
  // false, the record abandoned, when a member read fails.
  virtual bool ReadFromJournal(JOURNAL_OPERATIONS op);

  DEVMODEEX m_DevMode;
  DEVNAMESEX m_DevNames;
};
