// CChartView: one named chart of the document, owning its time-line or flag chart and its chronology.
#pragma once

#include <cstdint>
#include <memory>

#include "core/engine/report_types.h"
#include "core/foundations/array.h"
#include "core/foundations/kcx_object.h"
#include "platform/win/cstring.h"

class CChronology;
class CGFlagChart;
class CGVuvaZova;
class CReportEngine;
class EVENT_ARRAY;

// A view holds a time-line chart or a flag chart, never both, and a chronology beside either. Its index
// is its position in the stack and the position of its graphic set in every event's set list. Only the
// stack's view list creates views.
//
// Undo record (type 41): i32 index; the name as a journal string; i32 unique id; u32 active type; for the
// chronology, the time-line chart and the flag chart in turn a presence byte (1 present, 0 absent)
// followed by that chart's own record when present; i32 event count and, per event in order, the u32
// useable value of its graphic set at the view's index. The charts take the view's journal number.
class CChartView : public cKCXobject {
 public:
  ~CChartView() override;

  // Neither the index nor the unique id is copied; the charts are rebuilt as copies of the other's and
  // every event's graphic set of this view takes the other view's set of the same event.
  CChartView& operator=(const CChartView& other);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Index, name and id are replaced; a record of another active type reallocates the charts first.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CChartView"; }

  int GetIndex() const { return m_nIndex; }
  const wchar_t* GetName() const { return m_szName.GetString(); }
  void SetName(const wchar_t* name) { m_szName = name ? name : L""; }
  long GetUniqueId() const { return m_nUniqueId; }
  void SetUniqueId(long id) { m_nUniqueId = static_cast<int32_t>(id); }

  KcxTypes::KCX_REPORT_TYPES GetActive() const { return m_Active; }
  // 0 with a time-line chart, 2 with a flag chart, else 4.
  KcxTypes::KCX_REPORT_TYPES GetChartType() const;
  CGVuvaZova* GetBarChart() const { return m_pBarChart.get(); }
  CGFlagChart* GetFlagChart() const { return m_pFlagChart.get(); }
  CChronology* GetChron() const { return m_pChron.get(); }
  // The time-line chart for active type 0, the flag chart for 2, else null.
  CReportEngine* GetActiveChart() const;
  EVENT_ARRAY* GetEventArray() const { return m_pEventArray; }

  // Fresh charts of the active type and an empty name.
  void Clear();
  void ResetChartViewPtrs();
  // Hands the view's event array to each chart; with rebuild each chart rebuilds its event order.
  void ResetEventArrayPtrs(bool rebuild);
  void setAllDirty();
  void clearAllDirty();

 protected:
  CChartView();
  CChartView(const CChartView& other);

  // Frees the charts, then makes a chart of the type (0 or 2) and a chronology; false for any other type,
  // the view then without charts.
  bool AllocCharts(KcxTypes::KCX_REPORT_TYPES type);
  bool UnallocCharts();

 private:
  friend class CChartStack;
  friend class ARRAY<CChartView>;

  // The state of a newly constructed view: the list hands back a removed view's object for reuse.
  void ResetToDefaults();
  bool ReadCharts(JOURNAL_OPERATIONS op);
  bool ReadUseable();

  int32_t m_nIndex = -1;
  CString m_szName;
  KcxTypes::KCX_REPORT_TYPES m_Active = KcxTypes::KCX_NO_REPORT;
  std::unique_ptr<CChronology> m_pChron;
  std::unique_ptr<CGVuvaZova> m_pBarChart;
  std::unique_ptr<CGFlagChart> m_pFlagChart;
  EVENT_ARRAY* m_pEventArray = nullptr;  // the stack's, not owned
  int32_t m_nUniqueId = -1;
};
