// The sample case document: a fictional employment-history case built from its delimited events.
#include "samples/sample_case.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/resources/program_resources.h"
#include "app/shell/app_options.h"
#include "app/shell/new_chart_looks.h"
#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/docio/library_entry.h"
#include "core/engine/annotation.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/flag_chart.h"
#include "core/engine/kcx_options.h"
#include "core/engine/kcx_options_built_in.h"
#include "core/engine/time_line_chart.h"
#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/foundations/local_clock.h"
#include "core/import/delimited_text_importer.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"

namespace {

using namespace KcxTypes;

constexpr EVENT_PROPERTY kColumns[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                       EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};

// The host's objects of one document, whose block names the fixed creator.
struct CaseDocument : DocumentObjects {
  CaseDocument() : DocumentObjects(100, 10) {}
  DocumentIoBlock CreatorBlock() {
    DocumentIoBlock block = Block();
    std::strcpy(block.m_Info.m_szCreatorName, "Kestrane");
    block.m_Info.m_nCreatorMajor = 1;
    return block;
  }
};

// The program's strings, there before the columns take their titles from them.
struct ProgramStrings {
  ProgramStrings() { yarnlog::RegisterProgramResources(); }
};

// The program's own defaults for a new chart: its options as a first start has them, and a new
// document's columns.
struct NewChartDefaults : ProgramStrings {
  NewChartDefaults() { options.SetDefaults(); }
  CAppOptions options;
  ColumnsCollection columns;
};

void AddView(CChartStack& stack, const NewChartDefaults& defaults, KCX_REPORT_TYPES type, const wchar_t* name,
             const wchar_t* title) {
  CChartView* view = stack.Add(type, -1);
  if (!view) return;
  view->SetName(name);
  view->GetActiveChart()->GetTitle().GetText().SetText(title);
  if (CChartSlide* slide = stack.InsertSlide(view, -1)) ApplyNewSlideSettings(*slide, *view, defaults.options, defaults.columns);
}

int Build(const std::wstring& eventsPath, CaseDocument& d) {
  // The chart style a document of the program carries: its charts' titles, footers, legends, labels
  // and events take their fonts, colours and shapes from it where they have none.
  SetBuiltInChartStyle(d.options);
  d.options.m_HeaderText = L"Vale v. Orrin Logistics";
  d.options.m_bDateRangeFlag1 = d.options.m_bDateRangeFlag2 = true;
  const NewChartDefaults defaults;
  defaults.columns.CopyToArray(d.columns);
  d.events.m_Categories.Init();
  CChartStack& stack = *d.events.m_ChartStack;
  stack.Add(KCX_TIMELINE, -1);
  AddView(stack, defaults, KCX_TIMELINE, L"Employment history", L"Dorrin Vale: employment, complaints and claim");
  AddView(stack, defaults, KCX_FLAGCHART, L"Key events", L"Dorrin Vale: key events");
  const std::wstring errors = text::FromUtf8((std::filesystem::temp_directory_path() / "dorrin-vale-errors.txt").string());
  import::DelimitedTextImporter importer(eventsPath, errors);
  if (!importer.import(kColumns, static_cast<int>(std::size(kColumns)), &d.events)) return -1;
  if (d.events.Length() == 0) return -1;
  // Every event shows in every view, and the charts start from their events' dates on a letter page
  // in landscape.
  for (long i = 0; i < d.events.Length(); ++i) {
    for (int v = 0; v < stack.Length(); ++v) d.events[i].SetUseable(v, 1);
  }
  CTSize<double> page(11, 8.5);
  for (int v = 1; v < stack.Length(); ++v) {
    CReportEngine* chart = stack[v].GetActiveChart();
    chart->Init(&d.options, page);
    ApplyNewChartLooks(*chart, defaults.options);
  }
  return 0;
}

}  // namespace

int WriteSampleCase(const std::wstring& eventsPath, const std::wstring& documentPath) {
  // Views take their ids from the clock.
  const ScopedLocalClock clock({.year = 2024, .month = 1, .day = 15, .hour = 9});
  StartUp(nullptr);
  int result = 0;
  {
    CaseDocument built;
    result = Build(eventsPath, built);
    DocumentIoBlock block = built.CreatorBlock();
    if (result == 0) result = WriteKCXFile(documentPath.c_str(), 2, &block, nullptr, 0);
  }
  RequestConformance()->Clear();
  ShutDown();
  if (result != 0) return result;
  StartUp(nullptr);
  {
    CaseDocument reread;
    DocumentIoBlock block = reread.CreatorBlock();
    result = ReadKCXFile(documentPath.c_str(), 2, &block, nullptr, 0);
    if (result == 0) result = WriteKCXFile(documentPath.c_str(), 2, &block, nullptr, 0);
  }
  RequestConformance()->Clear();
  ShutDown();
  return result;
}
