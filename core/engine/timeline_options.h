// CGVuvaZovaOptions: the layout options of one chart, each value with a change flag, so that a set of
// options can travel as the changes it carries.
#pragma once

#include <cstdint>

#include "core/foundations/geometry.h"
#include "core/foundations/kcx_object.h"
#include "platform/win/cstring.h"

// How the events of a chart are arranged.
enum POSITION_EVENT_TYPE : int32_t {
  POSITION_COMPACT = 0,
  POSITION_STAIRCASE = 1,
};

// A setter stores a value and raises its flag when forced or when the value differs (doubles compared
// exactly); otherwise it does nothing. An empty time format is the chart's to replace by its own.
// Undo record (type 23), body in this order, little-endian:
//   u32 flags   u8 interspersed   u32 positioning   f64 pages wide   f64 page width   f64 page height
//   time format as a journal string   u8 auto scale
class CGVuvaZovaOptions : public cKCXobject {
 public:
  enum FLAGS : uint32_t {
    FLAG_INTERSPERSED = 0x100,
    FLAG_POSITIONING = 0x200,
    FLAG_PAGES_WIDE = 0x800,
    FLAG_PAGE_SIZE = 0x1000,
    FLAG_TIME_FORMAT = 0x2000,
    FLAG_AUTO_SCALE = 0x20000,
  };

  // Defaults, no flag set.
  CGVuvaZovaOptions();
  // Every value taken; the flag of each one that differs from its default is raised.
  CGVuvaZovaOptions(const CGVuvaZovaOptions& other);
  // The journal identity, then only the values flagged in other.
  CGVuvaZovaOptions& operator=(const CGVuvaZovaOptions& other);
  ~CGVuvaZovaOptions() override = default;

  // Takes other's values (only its flagged ones with onlyFlagged) through the setters, unforced, so a
  // flag here rises only for a value that changes.
  void Copy(const CGVuvaZovaOptions& other, bool onlyFlagged);
  // Defaults and no flags; the journal identity stays.
  void Clear();

  void SetFlags() { m_nFlags = 0xFFFFFFFF; }
  void ClearFlags() { m_nFlags = 0; }
  void ClearFlag(uint32_t flag) { m_nFlags &= ~flag; }
  // Any bit of mask set.
  bool IsFlagged(uint32_t mask) const { return (m_nFlags & mask) != 0; }

  void SetInterspersed(const bool& interspersed, bool force);
  void SetPositioning(const POSITION_EVENT_TYPE& positioning, bool force);
  void SetNumPagesWide(const double& pages, bool force);
  // Width and height are stored each on its own terms; either raises the page-size flag.
  void SetPageSize(const double& width, const double& height, bool force);
  // Null is taken as an empty format.
  void SetStringTimeFormat(const wchar_t* format, bool force);
  void SetAutoScale(bool autoScale, bool force);

  // True: all events form one group; false: one group per category.
  const bool& GetInterspersed() const { return m_bInterspersed; }
  const POSITION_EVENT_TYPE& GetPositioning() const { return m_Positioning; }
  const double& GetNumPagesWide() const { return m_dPagesWide; }
  // Inches.
  const CTSize<double>& GetPageSize() const { return m_PageSize; }
  const wchar_t* GetStringTimeFormat() const { return m_TimeFormat; }
  const bool& GetAutoScale() const { return m_bAutoScale; }

  // False when the record cannot be started or completed, or, reading, when any field is short.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGVuvaZovaOptions"; }

 private:
  uint32_t m_nFlags = 0;
  bool m_bInterspersed = true;
  POSITION_EVENT_TYPE m_Positioning = POSITION_STAIRCASE;
  double m_dPagesWide = 1.0;
  CTSize<double> m_PageSize{0, 0};
  CString m_TimeFormat;
  bool m_bAutoScale = true;
};

// Every value of source with its change flags, for copying a chart: the options' own assignment takes
// only the flagged values, and applied options carry none.
void CopyEveryValue(CGVuvaZovaOptions& target, const CGVuvaZovaOptions& source);
