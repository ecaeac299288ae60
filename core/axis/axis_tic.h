// CBaseAxisTic and the eight calendar tic units: the step of a time axis, between dates and tic numbers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/foundations/array.h"
#include "core/foundations/big_date_time.h"

// A unit counts tics from the start of the unit period holding its true start; a tic spans "units per
// tic" calendar units. Dates pass as untyped pointers to a tagBIGDATETIME of GetSizeUnit() bytes. A unit
// owns its true-start buffer, so it is never copied member-wise: a second one comes from
// GetRegisteredCopy (or New) and Setup.
class CBaseAxisTic {
 public:
  // How the axis compares two neighbouring label texts: 0 from the first character on.
  enum FLOW_TYPE : int32_t { FLOW_FORWARD = 0 };

  // The prototypes, one per unit type, in ascending order of type; it deletes them when it goes.
  class RegisteredTicTypes : public ARRAY<CBaseAxisTic*> {
   public:
    RegisteredTicTypes();
    RegisteredTicTypes(const RegisteredTicTypes&) = delete;
    RegisteredTicTypes& operator=(const RegisteredTicTypes&) = delete;
    ~RegisteredTicTypes();
  };
  static RegisteredTicTypes m_RegisteredTicTypes;

  CBaseAxisTic(const CBaseAxisTic&) = delete;
  CBaseAxisTic& operator=(const CBaseAxisTic&) = delete;
  virtual ~CBaseAxisTic() = default;

  // Dates to tic numbers and back; false where the unit cannot convert (no start buffer, no date).
  virtual bool UnitToTic(const void* date, double& tic) const { return false; }
  virtual bool TicToUnit(double tic, void* date) const { return false; }
  // The label fields of tic n, each introduced by U+00FF; valid until the next call on a unit of the
  // same class. The empty text when the tic cannot be converted.
  virtual const wchar_t* TicLabelData(unsigned int tic) { return nullptr; }
  // The characters that part the fields of a label text.
  virtual const wchar_t* LabelSeperators() const { return L""; }
  virtual FLOW_TYPE LabelFlow() const { return FLOW_FORWARD; }
  // The stored unit record; both answer null on failure. Read answers a new unit the caller owns.
  virtual CBaseAxisTic* Read(FILE* stream) { return nullptr; }
  virtual CBaseAxisTic* Write(FILE* stream) { return nullptr; }
  // A new unit of the same class: no start buffer, 0 units per tic.
  virtual CBaseAxisTic* New() const { return nullptr; }
  // Formats over the label fields (%n is field n): the most significant one names the tic alone.
  virtual const wchar_t* MostSignificantLabelFormat() { return nullptr; }
  virtual const wchar_t* LeastSignificantLabelFormat() { return nullptr; }

  // Keeps the first prototype of each type; stores a New copy, so the caller keeps its own.
  static void Register(const CBaseAxisTic* prototype);
  // A new unit with a zero-filled start buffer, owned by the caller; null for an unregistered type.
  static CBaseAxisTic* GetRegisteredCopy(unsigned long type);

  // Copies the start (when there is a buffer and a start) and always takes the units per tic.
  void Setup(const void* const& start, int64_t unitsPerTic);
  // The first instant of the unit period that holds the true start.
  void GetStartUnit(tagBIGDATETIME* start) const;
  // The last instant of the unit period that holds the tic; false when the tic cannot be converted.
  bool GetEndUnit(double tic, tagBIGDATETIME* end) const;

  unsigned int GetSizeUnit() const { return m_nDateSize; }
  unsigned long GetUnitType() const { return m_nUnitType; }
  int64_t GetUnitsPerTicSpan() const { return m_nUnitsPerTic; }
  const void* GetTrueStartUnit() const { return m_pTrueStart.get(); }

 protected:
  CBaseAxisTic(unsigned long type, unsigned int dateSize) : m_nUnitType(static_cast<uint32_t>(type)), m_nDateSize(dateSize) {}

  // The stored record's parts: StartWrite answers 0 or the stream's error indicator; StartRead a new
  // unit of the stored type, or null when the record is not one of this library's units.
  CBaseAxisTic* StartRead(FILE* stream);
  int StartWrite(FILE* stream);
  int EndRead(FILE* stream) { return 0; }
  int EndWrite(FILE* stream) { return 0; }

  // The true start read as a date-time; the start buffer holds one whenever the date size is 19.
  tagBIGDATETIME TrueStart() const;
  // The start of the unit period (GetStartUnit) as a value.
  tagBIGDATETIME StartUnit() const;

 private:
  uint32_t m_nUnitType;
  uint32_t m_nDateSize;
  int64_t m_nUnitsPerTic = 0;
  std::unique_ptr<uint8_t[]> m_pTrueStart;
};

// The base of the calendar units: one tagBIGDATETIME of start, fields parted by a space.
class CBaseDayAxisTic : public CBaseAxisTic {
 public:
  static constexpr unsigned int kDateSize = sizeof(tagBIGDATETIME);

  const wchar_t* LabelSeperators() const override { return L" "; }
  FLOW_TYPE LabelFlow() const override { return FLOW_FORWARD; }
  // Record, little-endian: u32 unit type, u32 date size, i64 units per tic, date-size bytes of the true
  // start. Read refuses a record whose type is not registered or whose date size is not the unit's.
  CBaseAxisTic* Read(FILE* stream) override;
  CBaseAxisTic* Write(FILE* stream) override;

 protected:
  explicit CBaseDayAxisTic(unsigned long type) : CBaseAxisTic(type, kDateSize) {}
};

// Declares one calendar unit class; the conversions and labels are in the class's own source.
#define VZ_DAY_AXIS_TIC(Class, Type, Access)                                          \
  class Class : public CBaseDayAxisTic {                                              \
   public:                                                                            \
    static void Register();                                                           \
    bool UnitToTic(const void* date, double& tic) const override;                     \
    bool TicToUnit(double tic, void* date) const override;                            \
    const wchar_t* TicLabelData(unsigned int tic) override;                           \
    CBaseAxisTic* New() const override { return new Class(); }                        \
    const wchar_t* MostSignificantLabelFormat() override;                             \
    const wchar_t* LeastSignificantLabelFormat() override;                            \
                                                                                      \
   Access:                                                                            \
    Class() : CBaseDayAxisTic(Type) {}                                                \
  }

VZ_DAY_AXIS_TIC(CYearAxisTic, DTU_YEAR, protected);
VZ_DAY_AXIS_TIC(CQuarterAxisTic, DTU_QUARTER, protected);
VZ_DAY_AXIS_TIC(CMonthAxisTic, DTU_MONTH, protected);
VZ_DAY_AXIS_TIC(CWeekAxisTic, DTU_WEEK, protected);
VZ_DAY_AXIS_TIC(CDayAxisTic, DTU_DAY, public);
VZ_DAY_AXIS_TIC(CHourAxisTic, DTU_HOUR, protected);
VZ_DAY_AXIS_TIC(CMinuteAxisTic, DTU_MINUTE, protected);
VZ_DAY_AXIS_TIC(CSecondAxisTic, DTU_SECOND, protected);

#undef VZ_DAY_AXIS_TIC

// Registers the eight units, years to seconds (each once, however often it is called).
void RegisterAxisTicTypes();
