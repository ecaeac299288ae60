// The graphic events that draw one event in one chart: the time-line bar or chronology row (CGEVENT)
// and the flag (CGFlagEvent), with the parent link and journal record they share (CGBaseEvent).
#pragma once

#include <cstdint>

#include "core/foundations/kcx_object.h"

class cEVENT;

// Record body (after the journal's head, the object's own type): u8 shown, u8 auto-arrange.
// The parent event is not part of the record: it is the owner that replays it.
class CGBaseEvent : public cKCXobject {
 public:
  CGBaseEvent(uint16_t type, cEVENT* parent);
  CGBaseEvent(const CGBaseEvent& other);
  // Copies the look and the journaled part; the parent stays this object's own.
  CGBaseEvent& operator=(const CGBaseEvent& other);
  ~CGBaseEvent() override = default;

  void SetParent(cEVENT* parent) { m_pParent = parent; }
  cEVENT* GetEvent() const { return m_pParent; }

  // Resets what the graphic event shows; the parent stays.
  virtual void Clear();
  void Show(bool shown) { m_bShown = shown; }
  bool IsShown() const { return m_bShown; }
  void SetAutoArrange(bool autoArrange) { m_bAutoArrange = autoArrange; }
  bool IsAutoArrange() const { return m_bAutoArrange; }

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;

 private:
  cEVENT* m_pParent = nullptr;  // not owned
  bool m_bShown = true;
  bool m_bAutoArrange = true;
};

// The bar of a time-line chart or the row of a chronology report.
class CGEVENT : public CGBaseEvent {
 public:
  explicit CGEVENT(cEVENT* parent = nullptr) : CGBaseEvent(KcxTypes::KCX_CGEVENT, parent) {}
  CGEVENT(const CGEVENT&) = default;
  CGEVENT& operator=(const CGEVENT&) = default;

  CString whoAmI() const override { return L"CGEVENT"; }
  bool IsAnyDirty() const { return IsDirty(); }
};

// The flag of a flag chart.
class CGFlagEvent : public CGBaseEvent {
 public:
  explicit CGFlagEvent(cEVENT* parent = nullptr) : CGBaseEvent(KcxTypes::KCX_CGFlagEvent, parent) {}
  CGFlagEvent(const CGFlagEvent&) = default;
  CGFlagEvent& operator=(const CGFlagEvent&) = default;

  CString whoAmI() const override { return L"CGFlagEvent"; }
};
