// The host's side of a whole document for the driver suites: the eight objects a parameter block
// names, a block pointing at them, and a document that fills every family.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/engine/annotation.h"
#include "core/engine/chart_slide.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/styles/pools.h"
#include "platform/win/devmode.h"
#include "tests/support/log_font.h"

namespace docio_test {

using HostDocument = DocumentObjects;

inline ColumnMap MakeColumn(int id, VKEP_EventProperty::SUBTYPE type, const wchar_t* title, int number) {
  ColumnMap column;
  column.SetColumnID(id);
  column.SetColumnType(type);
  column.SetTitle(title);
  column.SetColNum(number);
  return column;
}

// A time-line view and a flag-chart view with a slide each after view 0, their charts as reading gives
// them back: a legend cap that shows no colour reads back white, and a title or footer fixed in place
// with its frame's lock and sizing and a text without an alignment centred.
inline void AddViews(CChartStack& stack) {
  CChartView* timeLine = stack.Add(KcxTypes::KCX_TIMELINE, -1);
  CChartView* flags = stack.Add(KcxTypes::KCX_FLAGCHART, -1);
  ASSERT_TRUE(timeLine && flags);
  timeLine->SetName(L"Time line");
  flags->SetName(L"Flags");
  ASSERT_NE(stack.InsertSlide(timeLine, -1), nullptr);
  ASSERT_NE(stack.InsertSlide(flags, -1), nullptr);
  stack.GetSlide(1)->m_bInPresentation = true;
  const DIRECTION centre = DIR_CENTRE;
  CFillStyle white;
  white.m_nKind = CFillStyle::FILL_SOLID;
  white.m_Color1 = 0xFFFFFF;
  for (int v = 0; v < stack.Length(); ++v) {
    for (CReportEngine* chart : {static_cast<CReportEngine*>(stack[v].GetBarChart()),
                                 static_cast<CReportEngine*>(stack[v].GetFlagChart()),
                                 static_cast<CReportEngine*>(stack[v].GetChron())}) {
      if (!chart) continue;
      chart->GetLegend().SetLeftCapBackground(&white);
      chart->GetLegend().SetRightCapBackground(&white);
      for (CGAnnotation* frame : {&chart->GetTitle(), &chart->GetFooter()}) {
        frame->SetRelativePos(false);
        frame->EnableLock(12);
        frame->EnableSizing(15);
        const DIRECTION* alignment = frame->GetText().GetAlignment();
        if (!alignment || *alignment == DIR_NONE) frame->GetText().SetAlignment(&centre);
      }
    }
  }
}

// A document with every family: looks in the options, the standard columns and one custom one, three
// categories, events with times, places, notes, sources, attachments and custom values, a time-line
// view and a flag-chart view after view 0 with a slide each, a criterion, printer settings, import
// columns and row heights. Without views the stack holds view 0 alone, which no document stores.
inline void FillDocument(HostDocument& d, int eventCount = 6, bool withViews = true) {
  CPools& pools = *GetPools();
  d.options.m_HeaderFont = pools.m_Fonts.Add(testing_support::LogFont({.face = L"Arial", .height = 18}));
  d.options.m_BodyFont = pools.m_Fonts.Add(testing_support::LogFont({.face = L"Arial", .height = 10}));
  d.options.m_HeaderFontColor = pools.m_Colors.Add(0x00402010);
  d.options.m_EventFillColor = pools.m_Colors.Add(0x00E0F0FF);
  d.options.m_EventPen = pools.m_Pens.Add(CPenStyle(0, 1.0 / 72));
  d.options.m_EventBoxType = pools.m_NodeTypes.Add(static_cast<NODE_TYPE>(3));
  d.options.m_EventCaptionType = pools.m_Longs.Add(4);
  d.options.m_HeaderText = L"Vale v. Orrin Logistics";
  d.options.m_bDateRangeFlag1 = d.options.m_bDateRangeFlag2 = true;
  d.options.m_bShowGridlines = true;
  for (int p = 0; p <= 15; ++p) {
    const auto property = static_cast<KcxTypes::EVENT_PROPERTY>(p);
    d.columns.Insert(MakeColumn(p, GetColumnTypes()->TypeForStandardColumn(property),
                                KcxTypes::EventPropertyToString(property), p < 12 ? p : INT32_MIN));
  }
  d.columns.Insert(MakeColumn(88, VKEP_EventProperty::ST_INTEGER, L"Exhibit No.", 12));
  RequestConformance()->SetTypeForColumn(VKEP_EventProperty::ST_INTEGER, static_cast<KcxTypes::EVENT_PROPERTY>(88));
  d.events.m_Categories.Init();  // the empty category first
  for (const wchar_t* category : {L"Employment", L"Complaints", L"Litigation"})
    d.events.m_Categories.Add(CCategory(category)).Release(false);
  CChartStack& stack = *d.events.m_ChartStack;
  ASSERT_NE(stack.Add(KcxTypes::KCX_TIMELINE, -1), nullptr);
  if (withViews) AddViews(stack);
  for (int i = 0; i < eventCount; ++i) {
    cEVENT event;
    const std::wstring n = std::to_wstring(i + 1);
    event.Set(KcxTypes::EP_NAME, L"Event " + n);
    event.Set(KcxTypes::EP_START_DATE, std::to_wstring(1 + i % 12) + L"/" + std::to_wstring(1 + i % 28) + L"/2021");
    if (i % 2 == 0) event.Set(KcxTypes::EP_START_TIME, L"10:15 AM");
    if (i % 3 == 0) event.Set(KcxTypes::EP_PLACE, L"Room " + n);
    if (i % 3 == 1) event.Set(KcxTypes::EP_NOTES, L"Notes of event " + n);
    const std::wstring source = L"Exhibit " + n, link = L"exhibit" + n + L".pdf";
    event.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, &link, 0);
    if (i % 2 == 1) {
      CAttachment attachment;
      attachment.m_szPath = L"/case/letter" + n + L".docx";
      attachment.m_szNickname = L"Letter " + n;
      event.Attachments().Insert(attachment);
    }
    event.Set(static_cast<KcxTypes::EVENT_PROPERTY>(88), std::to_wstring(100 + i));
    d.events.SetCategory(event, i % 3 == 0 ? L"Employment" : i % 3 == 1 ? L"Complaints" : L"Litigation");
    d.events.Insert(event);
  }
  // A flag cell without an alignment reads back centred: the cells are centred already.
  const DIRECTION centre = DIR_CENTRE;
  for (long i = 0; i < d.events.Length(); ++i) {
    for (int set = 0; set < d.events[i].GetGraphicEventSetCount(); ++set) {
      if (CGFlagEvent* flag = d.events[i].GetGraphicEventSet(set)->FlagEv()) {
        flag->Head().m_Text.SetAlignment(&centre);
        flag->Body().m_Text.SetAlignment(&centre);
      }
    }
  }
  d.criterion.m_szAnyText = L"grievance";
  d.criterion.Set(KcxTypes::EP_NAME, L"Review");
  const char16_t device[] = u"Office Laser";
  std::memcpy(d.devMode.dmDeviceName, device, sizeof device);
  d.devMode.dmOrientation = 2;
  d.devMode.dmPaperSize = 9;
  // The type name is the catalogue's, as reading gives it.
  d.importColumns.push_back({KcxTypes::EP_NAME, VKEP_EventProperty::ST_TEXT, 1, L"Event",
                             GetColumnTypes()->GetTypeName(VKEP_EventProperty::ST_TEXT), VKEP_EventProperty::ST_TEXT});
  d.rowHeights = {{0, 22}, {3, 40}};
}

}  // namespace docio_test
