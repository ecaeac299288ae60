// The page of the HTML event report: its style sheet, header, event table and footer.
#include "core/engine/report_html.h"

#include <algorithm>

#include "core/engine/annotation.h"
#include "core/engine/report_html_text.h"
#include "core/engine/time_line_event.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "core/foundations/date_locale.h"

using report_html::Escaped;
using report_html::EscapedWithBreaks;

namespace {

// The rule for one class of text when the text box has both a font and a colour; else nothing.
std::wstring StyleRule(const wchar_t* selector, const CDeviceText& text) {
  const LOGFONTW* font = text.GetFont();
  const COLORREF* color = text.GetColor();
  if (!font || !color) return {};
  return std::wstring(L"\n\t") + selector + L" " + report_html::FontRule(*font, *color);
}

// Left is the answer for a text box without an alignment and for any value other than right or
// centre.
const wchar_t* AlignmentWord(const CDeviceText& text) {
  const DIRECTION* alignment = text.GetAlignment();
  if (alignment && *alignment == DIR_RIGHT) return L"right";
  if (alignment && *alignment == DIR_CENTRE) return L"center";
  return L"left";
}

// A null entry counts as not shown, so the loops can skip it with the same test.
bool IsShown(const CGAnnotation* annotation) {
  return annotation && static_cast<const BINDING_OBJ&>(*annotation).IsVisible();
}

// Widths come from stored column settings: one that is no percentage (negative, past 100, not a number)
// is held to the page instead of overflowing the conversion.
long CellWidth(const ColumnMap& column) {
  const float width = column.Width();
  // Written as a negation so that a width that is not a number also ends here: comparing it with 0
  // is false, and "width <= 0" would let it through. Fractions are cut off below: 33.7 gives 33,
  // and 250 gives 100.
  if (!(width > 0)) return 0;
  return static_cast<long>(std::min(width, 100.0f));
}

bool StartsWithWww(const std::wstring& address) {
  return address.size() >= 4 && CString(address.substr(0, 4)).CompareNoCase(L"www.") == 0;
}

// The event formats for the rows, and the caller's back on every way out.
class EventFormatsFor {
 public:
  // The setters return the format that was in force, and the members keep it. The formats are
  // static to cEVENT, so while this object lives they apply to all events, not just to the row
  // being written.
  EventFormatsFor(const wchar_t* datePicture, const CString& timePicture)
      : m_Date(cEVENT::SetDateFormat(datePicture)), m_Time(cEVENT::SetTimeFormat(timePicture)) {}
  ~EventFormatsFor() {
    cEVENT::SetDateFormat(m_Date);
    cEVENT::SetTimeFormat(m_Time);
  }
  // A copy would put the old formats back a second time, possibly after someone else had changed
  // them.
  EventFormatsFor(const EventFormatsFor&) = delete;
  EventFormatsFor& operator=(const EventFormatsFor&) = delete;

 private:
  CString m_Date;
  CString m_Time;
};

}  // namespace

int Report_HTML::Print(CDC*) {
  m_Out.PrintReport(nullptr);
  return 0;
}

// Builds the style sheet from the first entry of each list alone; later annotations and events
// share that look. An empty list, a null entry or a text box without font or colour leaves its
// rule out. The result is that of opening the page.
bool Report_HTML::StartReport(const ARRAY<CGAnnotation*>& headers, const ARRAY<CGAnnotation*>& footers,
                              const ARRAY<CGEVENT*>& events, const wchar_t* folder) {
  std::wstring style = L"<STYLE TYPE=\"text/css\">\n<!--";
  if (headers.Length() > 0 && headers[0]) style += StyleRule(L".header", headers[0]->GetText());
  if (footers.Length() > 0 && footers[0]) style += StyleRule(L".footer", footers[0]->GetText());
  if (events.Length() > 0 && events[0]) style += StyleRule(L".bodies", events[0]->GetText());
  style += L"\n-->\n</STYLE>\n";
  m_ReportText = style.c_str();
  // Without a folder the page would land in the file system's root: open nothing instead, which fails
  // and clears the name as any failure to open does.
  if (!folder || !*folder) return m_Out.StartReport(L"", nullptr);
  const std::wstring fileName = std::wstring(folder) + L"/report.htm";
  return m_Out.StartReport(fileName.c_str(), m_ReportText.GetString());
}

// Opens the block and leaves it to the caller to write the closing tag. The first annotation sets
// the alignment for the whole block, even when it is hidden itself.
void Report_HTML::StartDiv(const ARRAY<CGAnnotation*>& annotations, const wchar_t* className) {
  std::wstring tag = L"<DIV ";
  if (annotations.Length() > 0 && annotations[0]) {
    tag += std::wstring(L"ALIGN=\"") + AlignmentWord(annotations[0]->GetText()) + L"\" ";
  }
  m_Out.OutputString((tag + L" CLASS=\"" + className + L"\">").c_str());
}

// Each shown annotation ends with a break, and one more follows if there were any: A and B give
// A<BR>B<BR><BR>. With none shown the block stays empty.
void Report_HTML::DoHeader(const ARRAY<CGAnnotation*>& annotations) {
  StartDiv(annotations, L"header");
  bool wrote = false;
  for (int32_t i = 0; i < annotations.Length(); ++i) {
    if (!IsShown(annotations[i])) continue;
    m_Out.OutputString(EscapedWithBreaks(annotations[i]->GetText().GetExpandedText().str()).c_str());
    m_Out.OutputString(L"<BR>");
    wrote = true;
  }
  if (wrote) m_Out.OutputString(L"<BR>");
  m_Out.OutputString(L"</DIV>\n\n");
}

void Report_HTML::DoFooter(const ARRAY<CGAnnotation*>& annotations) {
  StartDiv(annotations, L"footer");
  m_Out.OutputString(L"<BR><BR>");
  // Breaks go between the shown texts, not after them. The index cannot tell which is first,
  // because hidden entries ahead of it are skipped.
  bool first = true;
  for (int32_t i = 0; i < annotations.Length(); ++i) {
    if (!IsShown(annotations[i])) continue;
    if (!first) m_Out.OutputString(L"<BR>");
    m_Out.OutputString(EscapedWithBreaks(annotations[i]->GetText().GetExpandedText().str()).c_str());
    first = false;
  }
  m_Out.OutputString(L"</DIV>\n\n");
}

// Writes a row of bold titles, then two table rows for each event: a ruled line across all columns
// and the values. A null event gets neither of them.
void Report_HTML::OutputEvents(const ARRAY<cEVENT*>& events, const std::vector<std::shared_ptr<ColumnMap>>& columns,
                               const wchar_t* datePicture) {
  m_Out.OutputString(L"<TABLE border=0 cellpadding=3 cellspacing=1 width=\"100%\"><TR>");
  for (const auto& column : columns) {
    OutputCol(column->GetTitle().c_str(), CellWidth(*column), KcxHtmlOut::HTMLOut::kBold);
  }
  m_Out.OutputString(L"</TR>\n");
  const CString timePicture = GetLocaleTimeFormat();
  for (int32_t i = 0; i < events.Length(); ++i) {
    if (!events[i]) continue;
    m_Out.OutputString(L"<TR>");
    m_Out.OutputString((L"<TD colspan=" + std::to_wstring(columns.size()) + L"><HR></TD>").c_str());
    m_Out.OutputString(L"</TR>\n<TR>");
    {
      // Lives for one row, so the caller's formats are back before the next event, even if writing
      // the row throws.
      const EventFormatsFor formats(datePicture, timePicture);
      WriteRow(*events[i], columns);
    }
    m_Out.OutputString(L"</TR>\n");
  }
  m_Out.OutputString(L"</TABLE>\n");
}

// Writes one cell for each column. An event that lacks a list property still gets an empty cell,
// because leaving it out would shift the later values under the wrong titles.
void Report_HTML::WriteRow(const cEVENT& event, const std::vector<std::shared_ptr<ColumnMap>>& columns) {
  for (const auto& column : columns) {
    const long width = CellWidth(*column);
    std::shared_ptr<VKEP_EventProperty> value;
    switch (column->GetColumnType()) {
      case VKEP_EventProperty::ST_LINK_LIST:
        if (event.Properties().FindProperty(column->GetColumnID(), value)) {
          OutputLinksCol(LinkWorkAssistant(value), width, 0);
        } else {
          OutputCol(L"", width, 0);
        }
        break;
      case VKEP_EventProperty::ST_SIMPLE_LIST:
        if (event.Properties().FindProperty(column->GetColumnID(), value)) {
          std::vector<std::wstring> texts;
          value->GetValues(texts);
          OutputListCol(texts, width, 0);
        } else {
          OutputCol(L"", width, 0);
        }
        break;
      default: OutputCol(event.Extractor(column->GetColumnID()).c_str(), width, 0);
    }
  }
}

// Opens a cell and a span that EndCell must close. The class name has to match the ".bodies" rule
// from StartReport, or the text loses the event font and colour.
void Report_HTML::StartCell(long width) {
  m_Out.OutputString((L"<TD width=\"" + std::to_wstring(width) + L"%\"><SPAN CLASS=\"bodies\">").c_str());
}

void Report_HTML::EndCell() { m_Out.OutputString(L"</SPAN></TD>"); }

// Writes nothing and returns false when LinkAddress gives no address, so the caller has to write
// the text itself. The text is escaped here and must arrive unescaped.
bool Report_HTML::Hyperlink(const std::wstring& text, const std::wstring& address) {
  const std::optional<std::wstring> href = report_html::LinkAddress(address);
  if (!href) return false;
  m_Out.OutputHyperlink(EscapedWithBreaks(text).c_str(), href->c_str());
  return true;
}

// Expects plain text and escapes it here, so a caller must not pass markup. Null is written as an
// empty cell.
void Report_HTML::OutputCol(const wchar_t* text, long width, long flags) {
  StartCell(width);
  m_Out.StyleStart(flags);
  m_Out.OutputString(EscapedWithBreaks(text ? text : L"").c_str());
  m_Out.StyleEnd(flags);
  EndCell();
}

void Report_HTML::OutputHyperlinkCol(const wchar_t* text, const wchar_t* address, long width, long flags) {
  const std::wstring shown = text ? text : L"";
  StartCell(width);
  m_Out.StyleStart(flags);
  // An address that cannot become a link still leaves its text readable in the cell.
  if (!Hyperlink(shown, address ? address : L"")) m_Out.OutputString(EscapedWithBreaks(shown).c_str());
  m_Out.StyleEnd(flags);
  EndCell();
}

// Puts all links of one property into a single cell, one bulleted line for each, with breaks
// between the lines and none after the last.
void Report_HTML::OutputLinksCol(const LinkWorkAssistant& links, long width, long flags) {
  StartCell(width);
  for (size_t i = 0; i < links.size(); ++i) {
    const std::shared_ptr<LinkWorkAssistant::SingleLink> link = links[i];
    const std::wstring text = link->TextDisplay();
    std::wstring address = link->TextLink();
    // Without a scheme, a browser would take such an address as a path relative to the report
    // page.
    if (StartsWithWww(address)) address = L"http://" + address;
    if (i > 0) m_Out.OutputString(L"<BR>");
    m_Out.StyleStart(flags);
    m_Out.OutputString(L"&bull;&nbsp;");
    // The address is tested for being empty first. When it is empty or refused, the text stands
    // alone behind its bullet.
    if (address.empty() || !Hyperlink(text, address)) m_Out.OutputString(Escaped(text).c_str());
    m_Out.StyleEnd(flags);
  }
  EndCell();
}

void Report_HTML::OutputListCol(const std::vector<std::wstring>& texts, long width, long flags) {
  StartCell(width);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) m_Out.OutputString(L"<BR>");
    m_Out.StyleStart(flags);
    // The bullet is markup and stays outside the escaping; were it escaped as well, the page would
    // show the letters of the entity.
    m_Out.OutputString((L"&bull;&nbsp;" + EscapedWithBreaks(texts[i])).c_str());
    m_Out.StyleEnd(flags);
  }
  EndCell();
}
