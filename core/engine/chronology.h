// CChronology: the chronology of a chart view, the document's events as one table row each with the
// chosen columns, written as the HTML page "report.htm".
#pragma once

#include <memory>
#include <vector>

#include "core/engine/report_engine.h"
#include "core/engine/report_html.h"
#include "core/events/event_property_names.h"

class CGEVENT;
class CKcxOptions;
class ColumnMap;
class cEVENT;

// Undo record (type 13): u8 0 and the title's own record when the title is dirty, else u8 1; the same
// for the footer; i32 column count and the columns as i32 event properties, in order.
class CChronology : public CReportEngine {
 public:
  CChronology();
  CChronology(const CChronology& other);
  ~CChronology() override;
  // The journal identity, the chart part, the report's text and file name and the columns; no open report
  // page is shared.
  CChronology& operator=(const CChronology& other);

  CString whoAmI() const override;

  // A property is listed at most once.
  void AddColumn(KcxTypes::EVENT_PROPERTY property);
  void RemoveColumn(KcxTypes::EVENT_PROPERTY property);
  std::vector<KcxTypes::EVENT_PROPERTY>& ColumnsToShow() { return m_ColumnsToShow; }
  const std::vector<KcxTypes::EVENT_PROPERTY>& ColumnsToShow() const { return m_ColumnsToShow; }
  void Clear();

  // The row event of the chart's event order at the index.
  CGEVENT& Bros(long index);

  // Takes its look from the options, then writes the events it is given with the columns into
  // folder + "/report.htm". False when the page could not be written; the file name is empty then.
  bool CreateReport(CKcxOptions* options, const ARRAY<cEVENT*>& events,
                    const std::vector<std::shared_ptr<ColumnMap>>& columns, const wchar_t* folder);
  // The page the last report wrote; empty when it failed.
  const CString& GetReportFileName() const { return m_Report.GetFileName(); }
  const Report_HTML& GetReport() const { return m_Report; }

  // A title or footer record that cannot be written abandons the whole record and answers false.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // The columns change only when the whole record has been read.
  bool jread(JOURNAL_OPERATIONS& op) override;

 protected:
  // Fonts and colours of title, footer and the rows of the chart's event list from the options; an empty
  // title becomes "Untitled" and an empty footer the options' footer text. Nothing without options or
  // events.
  void ApplyDefaultAttributes();

 private:
  std::vector<KcxTypes::EVENT_PROPERTY> m_ColumnsToShow;
  Report_HTML m_Report;
};
