// The chronology: its columns, its look from the program's options and its HTML report.
#include "core/engine/chronology.h"

#include <algorithm>

#include "core/engine/kcx_options.h"
#include "core/engine/time_line_event.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/journal_types.h"
#include "core/styles/direction.h"
#include "core/styles/pools.h"

CChronology::CChronology() : CReportEngine(KcxTypes::KCX_CChronology, nullptr, KcxTypes::KCX_CHRONOLOGY) {}

CChronology::CChronology(const CChronology& other) : CChronology() { *this = other; }

CChronology::~CChronology() = default;

CChronology& CChronology::operator=(const CChronology& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  CReportEngine::operator=(other);
  m_Report = other.m_Report;
  m_ColumnsToShow = other.m_ColumnsToShow;
  return *this;
}

CString CChronology::whoAmI() const { return L"CChronology"; }

void CChronology::AddColumn(KcxTypes::EVENT_PROPERTY property) {
  if (std::find(m_ColumnsToShow.begin(), m_ColumnsToShow.end(), property) == m_ColumnsToShow.end())
    m_ColumnsToShow.push_back(property);
}

void CChronology::RemoveColumn(KcxTypes::EVENT_PROPERTY property) {
  std::erase(m_ColumnsToShow, property);
}

void CChronology::Clear() {
  CReportEngine::Clear();
  m_ColumnsToShow.clear();
}

namespace {

// The text's look from the options' pooled font and colour, with the alignment given.
void TakeLook(CDeviceText& text, const CFontID& font, const CColorID& color, const DIRECTION* alignment) {
  CPools* pools = GetPools();
  text.SetFont(pools->m_Fonts.Get(font));
  text.SetColor(pools->m_Colors.Get(color));
  if (alignment) text.SetAlignment(alignment);
}

}  // namespace

CGEVENT& CChronology::Bros(long index) { return static_cast<CGEVENT&>(CReportEngine::Bros(index)); }

bool CChronology::CreateReport(CKcxOptions* options, const ARRAY<cEVENT*>& events,
                               const std::vector<std::shared_ptr<ColumnMap>>& columns, const wchar_t* folder) {
  m_pOptions = options;
  ApplyDefaultAttributes();
  ARRAY<CGEVENT*> rows;
  GetGraphicEvents(rows);
  // Before the chart's list holds a row (an import, a page never shown) the page's body rule still
  // takes the body look, from a row that stands for them all.
  CGEVENT bodyLook;
  if (rows.Length() == 0 && m_pOptions) {
    TakeLook(bodyLook.GetText(), m_pOptions->m_BodyFont, m_pOptions->m_BodyFontColor, nullptr);
    rows.Insert(&bodyLook);
  }
  ARRAY<CGAnnotation*> title, footer;
  title.Insert(&m_Title);
  footer.Insert(&m_Footer);
  if (!m_Report.StartReport(title, footer, rows, folder)) return false;
  m_Report.DoHeader(title);
  m_Report.OutputEvents(events, columns, GetDLLDateFormat().GetString());
  m_Report.DoFooter(footer);
  return m_Report.EndReport();
}

void CChronology::ApplyDefaultAttributes() {
  if (!m_pOptions || !m_pEventArray) return;
  const DIRECTION left = DIR_LEFT, centred = DIR_CENTRE;
  TakeLook(m_Footer.GetText(), m_pOptions->m_FooterFont, m_pOptions->m_FooterFontColor, &left);
  if (m_Footer.GetText().GetText().IsEmpty()) m_Footer.GetText().SetText(m_pOptions->m_FooterText.GetString());
  TakeLook(m_Title.GetText(), m_pOptions->m_HeaderFont, m_pOptions->m_HeaderFontColor, &centred);
  if (m_Title.GetText().GetText().IsEmpty()) m_Title.GetText().SetText(L"Untitled");
  // The rows of the chart's event list; an entry that is out of date stands for no row.
  for (long i = 0; i < BrosLength(); ++i) {
    if (CGBaseEvent* row = GetBros(i))
      TakeLook(static_cast<CGEVENT&>(*row).GetText(), m_pOptions->m_BodyFont, m_pOptions->m_BodyFontColor, nullptr);
  }
}
