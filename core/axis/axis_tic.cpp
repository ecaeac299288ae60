// CBaseAxisTic: the registry of unit prototypes, setting a unit up, and the bounds of its unit periods.
#include "core/axis/axis_tic.h"

#include <cstring>
#include <new>

namespace {

// Keeps one prototype per unit type in a shared registry, ordered and searched by type number, and
// hands out fresh copies of them. A copy comes with a zeroed start date, which Setup then fills
// along with the units per tic. The period bounds are worked out by clearing the date fields finer
// than the unit and filling them with their smallest or largest values. That filling relies on 0
// meaning an unset field, which is why time fields are stored one higher than their value.
int CompareUnitTypes(CBaseAxisTic* const* const* a, CBaseAxisTic* const* const* b) {
  const unsigned long left = (**a)->GetUnitType(), right = (**b)->GetUnitType();
  return left > right ? 1 : left < right ? -1 : 0;
}

// Time fields hold value + 1; these set them from plain values.
void SetTime(BIGTIME& time, int hour, int minute, int second, int millisecond) {
  time.SetHour(hour + 1);
  time.SetMinute(minute + 1);
  time.SetSecond(second + 1);
  time.SetMillisecond(millisecond + 1);
}

// The coarsest unset field and everything finer take their smallest values.
void FillMinimum(tagBIGDATETIME& d) {
  BIGTIME& t = d.time;
  // The tests run from coarse to fine and the first unset field decides, so all coarser fields
  // keep their values.
  if (d.date.month == 0) {
    d.date.day = 1, d.date.month = 1;
    SetTime(t, 0, 0, 0, 0);
  } else if (d.date.day == 0) {
    d.date.day = 1;
    SetTime(t, 0, 0, 0, 0);
  } else if (t.Hour() == 0) {
    SetTime(t, 0, 0, 0, 0);
  } else if (t.Minute() == 0) {
    // The getter returns the stored value and SetTime adds 1 again, so a stored 15 (14 o'clock)
    // goes in as 14 and stays 15.
    SetTime(t, t.Hour() - 1, 0, 0, 0);
  } else if (t.Second() == 0) {
    SetTime(t, t.Hour() - 1, t.Minute() - 1, 0, 0);
  } else if (t.Millisecond() == 0) {
    t.SetMillisecond(1);
  }
}

// The coarsest unset field and everything finer take their largest values.
void FillMaximum(tagBIGDATETIME& d) {
  BIGTIME& t = d.time;
  if (d.date.month == 0) {
    d.date.day = 31, d.date.month = 12;
    SetTime(t, 23, 59, 59, 999);
  } else if (d.date.day == 0) {
    // The last day depends on the year as well: 29 for February 2004, 28 for February 2003.
    d.date.day = static_cast<uint8_t>(DaysInMonth(d.date.month, d.date.year));
    SetTime(t, 23, 59, 59, 999);
  } else if (t.Hour() == 0) {
    SetTime(t, 23, 59, 59, 999);
  } else if (t.Minute() == 0) {
    SetTime(t, t.Hour() - 1, 59, 59, 999);
  } else if (t.Second() == 0) {
    SetTime(t, t.Hour() - 1, t.Minute() - 1, 59, 999);
  } else if (t.Millisecond() == 0) {
    // Stored one higher, 1000 is millisecond 999.
    t.SetMillisecond(1000);
  }
}

}  // namespace

CBaseAxisTic::RegisteredTicTypes CBaseAxisTic::m_RegisteredTicTypes;

CBaseAxisTic::RegisteredTicTypes::RegisteredTicTypes() { SetCompareFunction(&CompareUnitTypes); }

// The registry owns its prototypes, which Register released into it.
CBaseAxisTic::RegisteredTicTypes::~RegisteredTicTypes() {
  for (int32_t i = 0; i < Length(); ++i) delete (*this)[i];
}

void CBaseAxisTic::Register(const CBaseAxisTic* prototype) {
  if (prototype == nullptr) return;
  std::unique_ptr<CBaseAxisTic> copy(prototype->New());
  if (!copy) return;
  CBaseAxisTic* key = copy.get();
  // A type already registered keeps its first prototype, and the new copy is freed on return.
  if (m_RegisteredTicTypes.Find(key) >= 0) return;
  m_RegisteredTicTypes.InsertInPlace(copy.release());
}

CBaseAxisTic* CBaseAxisTic::GetRegisteredCopy(unsigned long type) {
  // The search compares only type numbers, so a day unit carrying the wanted number serves as the
  // key for any type.
  CDayAxisTic probe;
  probe.m_nUnitType = static_cast<uint32_t>(type);
  // Where unsigned long has 64 bits, a larger number would be cut to 32 bits and could match a
  // wrong unit: 0x100000001 would become 1.
  if (probe.m_nUnitType != type) return nullptr;
  CBaseAxisTic* key = &probe;
  const int32_t found = m_RegisteredTicTypes.Find(key);
  if (found < 0) return nullptr;
  std::unique_ptr<CBaseAxisTic> unit(m_RegisteredTicTypes[found]->New());
  if (!unit) return nullptr;
  unit->m_pTrueStart.reset(new (std::nothrow) uint8_t[unit->m_nDateSize]());
  if (!unit->m_pTrueStart) return nullptr;
  // The caller owns the copy.
  return unit.release();
}

void CBaseAxisTic::Setup(const void* const& start, int64_t unitsPerTic) {
  // With a null start the earlier date stays, while the units per tic change all the same.
  if (m_pTrueStart && start != nullptr) std::memcpy(m_pTrueStart.get(), start, m_nDateSize);
  m_nUnitsPerTic = unitsPerTic;
}

tagBIGDATETIME CBaseAxisTic::TrueStart() const {
  tagBIGDATETIME start;
  // A date of another size is not copied, and the caller gets a default-constructed one.
  if (m_pTrueStart && m_nDateSize == sizeof start) std::memcpy(static_cast<void*>(&start), m_pTrueStart.get(), sizeof start);
  return start;
}

// For a month unit a true start of 17 May 2003 loses its day and time and becomes 1 May 2003,
// 00:00:00.000.
tagBIGDATETIME CBaseAxisTic::StartUnit() const {
  tagBIGDATETIME start = TrueStart();
  start.ClearUnit(GetFinerUnit(static_cast<int32_t>(m_nUnitType)));
  FillMinimum(start);
  return start;
}

void CBaseAxisTic::GetStartUnit(tagBIGDATETIME* start) const {
  if (start != nullptr) *start = StartUnit();
}

bool CBaseAxisTic::GetEndUnit(double tic, tagBIGDATETIME* end) const {
  if (end == nullptr || !TicToUnit(tic, end)) return false;
  // A quarter unit counts its periods by their first month, so its end is that month's last day.
  end->ClearUnit(GetFinerUnit(static_cast<int32_t>(m_nUnitType)));
  FillMaximum(*end);
  return true;
}

// Until this has run the registry is empty and GetRegisteredCopy returns null for these types.
void RegisterAxisTicTypes() {
  CYearAxisTic::Register();
  CQuarterAxisTic::Register();
  CMonthAxisTic::Register();
  CWeekAxisTic::Register();
  CDayAxisTic::Register();
  CHourAxisTic::Register();
  CMinuteAxisTic::Register();
  CSecondAxisTic::Register();
}
