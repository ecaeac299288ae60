// CGraphicEvs: the graphic events that draw one event in one chart view, and its checked state there.
#pragma once

#include <cstdint>
#include <memory>

#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_types.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_useable.h"
#include "core/foundations/array.h"

// An allocated set holds a chronology row and exactly one of a bar (time line) or a flag (flag chart).
// It owns its graphic events; their parent is the event that holds the set.
class CGraphicEvs {
 public:
  CGraphicEvs() { Clear(); }
  CGraphicEvs(const CGraphicEvs& other) : CGraphicEvs() { *this = other; }
  // Keeps this set's parent: the new graphic events are given it before they copy the other's.
  CGraphicEvs& operator=(const CGraphicEvs& other);
  ~CGraphicEvs();

  // Unallocates, then makes a bar (type 0) or a flag (type 2) and a chronology row, all hidden and
  // without a parent, the useable word 0. Any other type: false and nothing allocated.
  bool Allocate(KcxTypes::KCX_REPORT_TYPES type);
  bool Unallocate();  // always true
  void Clear();       // the useable word 0 and each graphic event cleared

  KcxTypes::KCX_REPORT_TYPES GetReportType() const;  // 0 bar, 2 flag, 4 neither
  CGEVENT* BarEv() { return m_pBarEv.get(); }
  const CGEVENT* BarEv() const { return m_pBarEv.get(); }
  CGEVENT* ChronEv() { return m_pChronEv.get(); }
  const CGEVENT* ChronEv() const { return m_pChronEv.get(); }
  CGFlagEvent* FlagEv() { return m_pFlagEv.get(); }
  const CGFlagEvent* FlagEv() const { return m_pFlagEv.get(); }
  // The bar, else the flag, else the chronology row; null for an unallocated set.
  CGBaseEvent* Gev();

  cEVENT* GetParent() const;
  void SetParent(cEVENT* parent);
  const EV_USEABLE& GetUseable() const { return m_Useable; }
  void SetUseable(EV_USEABLE useable) { m_Useable = useable; }
  void Show(bool shown);

  bool IsAnyDirty() const;
  // The bar's colours, then the flag's; the chronology row's are not among them.
  void GetColors(ARRAY<unsigned long>& colors) const;
  int SetColors(const ARRAY<unsigned long>& colors, int next);

  // Body inside the owner's record (no head of its own):
  //   u32 report type; u8 chronology present, its record; u8 bar present, its record; u8 flag present,
  //   its record; u32 useable word. Nested records take the owner's journal number.
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op);
  // Re-allocates for a differing report type first; a record for an object the set lacks fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);

 private:
  std::unique_ptr<CGEVENT> m_pChronEv;
  std::unique_ptr<CGEVENT> m_pBarEv;
  std::unique_ptr<CGFlagEvent> m_pFlagEv;
  EV_USEABLE m_Useable = 0;
};
