// The chart stack of a document: its views from view 1 on and its slides as two chains, and the charts
// of those views handed to the chart families as three lists in view order and paired again on reading.
#include <memory>
#include <vector>

#include "core/docio/record_chain.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/time_line_chart.h"
#include "core/schema/memo_field.h"

namespace {

constexpr int kViewTemplate = 23, kSlideTemplate = 34;
constexpr uint32_t kViewHead = 218, kSlideHead = 248;
constexpr uint32_t kActive = 219, kName = 220, kUniqueId = 586;
constexpr uint32_t kView = 244, kShown = 245, kHighlight = 246, kJustify = 247, kFitHeight = 577, kInfoPopups = 607,
                   kStepOrder = 608, kPopupColumns = 689;
constexpr uint32_t kViewVersion = 322, kSlideHeadVersion = 328, kTypedViewVersion = 348, kFitHeightVersion = 349,
                   kSlideVersion = 350, kUniqueIdVersion = 354, kInfoPopupVersion = 365, kStepOrderVersion = 366,
                   kPopupColumnsVersion = 768;
// Files up to this version kept one more time line, which no record names.
constexpr uint32_t kUntitledVersion = 294;

// Files of these versions made a time line and a flag view of every view record, both showing the
// record's one chronology.
bool SharesChronology(uint32_t version) { return version >= 295 && version <= 347; }
// Files of these versions stored chronologies that no view takes.
bool KeepsChronologies(uint32_t version) { return version == 348 || version == 349; }

// The stored charts of one kind, handed out in order to the views that take one.
template <class Chart>
class ChartList {
 public:
  std::vector<std::unique_ptr<Chart>>& Charts() { return m_Charts; }
  // Copies the next chart into the view's chart (when the view has one) and frees it; a list that has
  // run out leaves the view's chart as it is.
  void HandTo(Chart* target, bool advance) {
    if (m_nNext >= m_Charts.size()) return;
    if (target) *target = *m_Charts[m_nNext];
    if (!advance) return;
    m_Charts[m_nNext].reset();
    ++m_nNext;
  }

 private:
  std::vector<std::unique_ptr<Chart>> m_Charts;
  size_t m_nNext = 0;
};

}  // namespace

int CKCXDataFile::WriteChartViews(CChartStack& stack, uint32_t& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kViewTemplate);
  for (int i = 1; i < stack.Length(); ++i) {
    const CChartView& view = stack[i];
    chain.Set(kActive, CNumberField<KcxTypes::KCX_REPORT_TYPES>(view.GetActive()));
    chain.Set(kName, CMemoField(CString(view.GetName())));
    chain.Set(kUniqueId, CNumberField<LONG>(static_cast<LONG>(view.GetUniqueId())));
    if (const int result = chain.Write(); result != 0) return result;
  }
  head = chain.Head();
  return 0;
}

int CKCXDataFile::WriteSlides(CChartStack& stack, uint32_t& head) {
  head = 0;
  const int count = stack.GetSlideCount(false);
  std::vector<uint32_t> columns(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) {
    const int result = WriteInfoPopupColumns(stack.GetSlide(i)->m_InfoPopupColumns, columns[static_cast<size_t>(i)]);
    if (result != 0) return result;
  }
  record_chain::ChainWriter chain(*this, kSlideTemplate);
  for (int i = 0; i < count; ++i) {
    const CChartSlide& slide = *stack.GetSlide(i);
    chain.Set(kView, CNumberField<LONG>(static_cast<LONG>(stack.IndexOf(slide.GetChartView()))));
    chain.Set(kShown, CNumberField<bool>(slide.m_bInPresentation));
    chain.Set(kHighlight, CNumberField<int>(static_cast<int>(slide.m_nHighlight)));
    chain.Set(kJustify, CNumberField<int>(static_cast<int>(slide.m_nJustify)));
    chain.Set(kFitHeight, CNumberField<bool>(slide.m_bFitHeight));
    chain.Set(kInfoPopups, CNumberField<bool>(slide.m_bInfoPopups));
    chain.Set(kStepOrder, CNumberField<int>(slide.m_nStepOrder));
    // A head of 0 reads back as the default columns, so an emptied list is marked as no chain instead.
    const bool emptied = slide.m_InfoPopupColumns.GetCount() == 0;
    chain.Set(kPopupColumns, CNumberField<ULONG>(emptied ? CDataPool::kNoRecord : columns[static_cast<size_t>(i)]));
    if (const int result = chain.Write(); result != 0) return result;
  }
  head = chain.Head();
  return 0;
}

int CKCXDataFile::WriteChartStack(CChartStack& stack) {
  uint32_t head = 0;
  record_chain::SetHeaderHead(*this, kViewHead, 0);
  if (const int result = WriteChartViews(stack, head); result != 0) return result;
  record_chain::SetHeaderHead(*this, kViewHead, head);
  record_chain::SetHeaderHead(*this, kSlideHead, 0);
  if (const int result = WriteSlides(stack, head); result != 0) return result;
  record_chain::SetHeaderHead(*this, kSlideHead, head);
  std::vector<CGVuvaZova*> timeLines;
  std::vector<CChronology*> chronologies;
  std::vector<CGFlagChart*> flagCharts;
  for (int i = 1; i < stack.Length(); ++i) {
    const CChartView& view = stack[i];
    if (view.GetActive() == KcxTypes::KCX_TIMELINE && view.GetBarChart()) timeLines.push_back(view.GetBarChart());
    if (view.GetActive() == KcxTypes::KCX_FLAGCHART && view.GetFlagChart()) flagCharts.push_back(view.GetFlagChart());
    if (view.GetChron()) chronologies.push_back(view.GetChron());
  }
  if (const int result = WriteVuvaZovaCharts(timeLines); result != 0) return result;
  if (const int result = WriteChronologies(chronologies); result != 0) return result;
  return WriteFlagCharts(flagCharts);
}

int CKCXDataFile::ReadChartViews(CChartStack& stack, uint32_t head) {
  const uint32_t version = GetFileVersion();
  stack.Clear();
  if (!stack.Add(KcxTypes::KCX_TIMELINE, -1)) return -1;
  const auto add = [&](KcxTypes::KCX_REPORT_TYPES type, const CString& name) -> CChartView* {
    CChartView* view = stack.Add(type, -1);
    if (view) view->SetName(name.GetString());
    return view;
  };
  return record_chain::ReadChain(*this, head, kViewTemplate, [&](CDataRecord& record) {
    const CMemoField* stored = record_chain::Field<CMemoField>(record, kName);
    const CString name = stored ? stored->GetValue() : CString();
    if (version < kTypedViewVersion) {
      // Each record stood for a time line and a flag chart of one name.
      return add(KcxTypes::KCX_TIMELINE, name + L" - Bar") && add(KcxTypes::KCX_FLAGCHART, name + L" - Flag") ? 0 : -1;
    }
    const auto type = record_chain::Number<KcxTypes::KCX_REPORT_TYPES>(record, kActive);
    // No view holds a chronology alone, and a type of no chart makes no view either.
    if (type != KcxTypes::KCX_TIMELINE && type != KcxTypes::KCX_FLAGCHART) return 0;
    CChartView* view = add(type, name);
    if (!view) return -1;
    if (version >= kUniqueIdVersion) view->SetUniqueId(record_chain::Number<LONG>(record, kUniqueId));
    return 0;
  });
}

int CKCXDataFile::ReadSlides(CChartStack& stack, uint32_t head) {
  const uint32_t version = GetFileVersion();
  if (version < kSlideVersion) return 0;
  std::vector<uint32_t> columns;
  const int result = record_chain::ReadChain(*this, head, kSlideTemplate, [&](CDataRecord& record) {
    const LONG index = record_chain::Number<LONG>(record, kView);
    if (index < 0 || index >= stack.Length()) return 0;
    CChartSlide* slide = stack.InsertSlide(&stack[static_cast<int>(index)], -1);
    if (!slide) return -1;
    slide->m_bInPresentation = record_chain::Number<bool>(record, kShown);
    slide->m_nHighlight = static_cast<uint32_t>(record_chain::Number<int>(record, kHighlight));
    slide->m_nJustify = static_cast<uint32_t>(record_chain::Number<int>(record, kJustify));
    if (version >= kFitHeightVersion) slide->m_bFitHeight = record_chain::Number<bool>(record, kFitHeight);
    slide->m_bInfoPopups = version < kInfoPopupVersion || record_chain::Number<bool>(record, kInfoPopups);
    slide->m_nStepOrder = version >= kStepOrderVersion ? record_chain::Number<int>(record, kStepOrder) : 0;
    if (version >= kPopupColumnsVersion) columns.push_back(record_chain::ChainHead(record, kPopupColumns));
    return 0;
  });
  if (result != 0) return result;
  const int count = stack.GetSlideCount(false);
  if (version < kPopupColumnsVersion) {
    for (int i = 0; i < count; ++i) stack.GetSlide(i)->m_InfoPopupColumns.SetDefaultColumns();
    return 0;
  }
  // A slide without a chain keeps the default columns; a head of 4294967295 reads as an empty list.
  for (int i = 0; i < count && static_cast<size_t>(i) < columns.size(); ++i) {
    const uint32_t chain = columns[static_cast<size_t>(i)];
    if (chain == 0) continue;
    if (const int read = ReadInfoPopupColumns(stack.GetSlide(i)->m_InfoPopupColumns, chain); read != 0) return read;
  }
  return 0;
}

int CKCXDataFile::ReadChartStack(CChartStack& stack) {
  const uint32_t version = GetFileVersion();
  stack.Clear();
  const uint32_t views = version >= kViewVersion ? record_chain::HeaderHead(*this, kViewHead) : 0;
  const uint32_t slides = version >= kSlideHeadVersion ? record_chain::HeaderHead(*this, kSlideHead) : 0;
  if (const int result = ReadChartViews(stack, views); result != 0) return result;
  if (version <= kUntitledVersion) {
    CChartView* untitled = stack.Add(KcxTypes::KCX_TIMELINE, -1);
    if (!untitled) return -1;
    untitled->SetName(L"Untitled");
  }
  if (const int result = ReadSlides(stack, slides); result != 0) return result;

  ChartList<CGVuvaZova> timeLines;
  ChartList<CChronology> chronologies;
  ChartList<CGFlagChart> flagCharts;
  if (const int result = ReadVuvaZovaCharts(timeLines.Charts()); result != 0) return result;
  if (const int result = ReadChronologies(chronologies.Charts()); result != 0) return result;
  if (const int result = ReadFlagCharts(flagCharts.Charts()); result != 0) return result;
  const int length = stack.Length();
  for (int i = 1; i < length; ++i) {
    CChartView& view = stack[i];
    if (view.GetActive() == KcxTypes::KCX_TIMELINE) timeLines.HandTo(view.GetBarChart(), true);
    if (view.GetActive() == KcxTypes::KCX_FLAGCHART) flagCharts.HandTo(view.GetFlagChart(), true);
    if (KeepsChronologies(version)) continue;
    chronologies.HandTo(view.GetChron(), !SharesChronology(version) || view.GetActive() == KcxTypes::KCX_FLAGCHART);
  }
  for (int i = 0; i < length; ++i) {
    stack[i].ResetEventArrayPtrs(true);
    stack[i].ResetChartViewPtrs();
  }
  stack.SetChartIds();
  return 0;
}
