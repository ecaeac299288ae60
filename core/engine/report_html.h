// Report_HTML: the chronology of a case as one HTML page "report.htm": a style sheet from the fonts of
// the title, the footer and the events, the title as header, one table row per event, then the footer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine/html_out.h"
#include "core/foundations/array.h"
#include "platform/win/cstring.h"

class CDC;
class CGAnnotation;
class CGEVENT;
class ColumnMap;
class LinkWorkAssistant;
class cEVENT;

// Texts from the document are escaped before they reach the page ("<", ">" and "&" as character
// references, line breaks as "<BR>"); link addresses become live only for http, https, mailto and
// relative targets, and the writer is never handed an address that could end its attribute. Widths
// are percentages of the page. Writes after a page that could not be opened do nothing.
class Report_HTML {
 public:
  Report_HTML() = default;
  // The report text and the writer's file name (never an open page).
  Report_HTML(const Report_HTML&) = default;
  Report_HTML& operator=(const Report_HTML&) = default;
  virtual ~Report_HTML() = default;
  // Prints the page through the writer; the device context is not used. Always 0.
  virtual int Print(CDC* dc);

  // Opens folder + "/report.htm" with a style sheet from the first header's, the first footer's and the
  // first event's text look. False when the page cannot be opened; the file name is empty then, so a
  // page left from an earlier report is never taken for this one.
  bool StartReport(const ARRAY<CGAnnotation*>& headers, const ARRAY<CGAnnotation*>& footers,
                   const ARRAY<CGEVENT*>& events, const wchar_t* folder);
  // The visible annotations' expanded texts, aligned as the first one's text.
  void DoHeader(const ARRAY<CGAnnotation*>& annotations);
  void DoFooter(const ARRAY<CGAnnotation*>& annotations);
  // One row per event, one cell per column; dates and times in datePicture and the locale's time
  // picture while the rows are written, the event formats put back afterwards.
  void OutputEvents(const ARRAY<cEVENT*>& events, const std::vector<std::shared_ptr<ColumnMap>>& columns,
                    const wchar_t* datePicture);

  // Table cells, each width percent wide with the writer's style flags around its content.
  void OutputCol(const wchar_t* text, long width, long flags);
  void OutputHyperlinkCol(const wchar_t* text, const wchar_t* address, long width, long flags);
  void OutputLinksCol(const LinkWorkAssistant& links, long width, long flags);
  void OutputListCol(const std::vector<std::wstring>& texts, long width, long flags);

  bool EndReport() { return m_Out.EndReport(); }
  const CString& GetFileName() const { return m_Out.GetFileName(); }
  // The style sheet of the last page started, which its head carries.
  const CString& GetReportText() const { return m_ReportText; }

 private:
  void StartCell(long width);
  void EndCell();
  // A link to address around text (escaped here); false, with nothing written, for an address that may
  // not become a link.
  bool Hyperlink(const std::wstring& text, const std::wstring& address);
  void StartDiv(const ARRAY<CGAnnotation*>& annotations, const wchar_t* className);
  void WriteRow(const cEVENT& event, const std::vector<std::shared_ptr<ColumnMap>>& columns);

  CString m_ReportText;
  KcxHtmlOut::HTMLOut m_Out;
};
