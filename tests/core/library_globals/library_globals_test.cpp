// The library's process-wide objects right after loading, before any host call: this suite runs alone in
// its process, so nothing has touched them yet.
#include "core/foundations/library_globals.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/axis/axis_tic.h"
#include "core/devices/device_image.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/docio/library_entry.h"
#include "core/engine/doc_list.h"
#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"
#include "core/events/event_formats.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/app_style.h"
#include "core/styles/connector_shape.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/pools.h"

namespace {

// Passes when the getter gives a non-null object and the same address on a second call, so an
// object made on request is made once and then kept.
template <class T>
bool OneInstance(T* (*get)()) {
  T* first = get();
  return first != nullptr && get() == first;
}

// The seven standard connector shapes: head size (inches), notch, filled, square corners.
bool StandardConnectorShapes() {
  // Shapes are compared index by index, so their order counts too. Entry 1 is a filled head of 0.1
  // by 0.09 with a notch of 0.03 and square corners; entry 2 differs from it only in the corners.
  const CConnectorShape expected[7] = {
      {CTSize<double>(0, 0), 0, false, true},        {CTSize<double>(0.1, 0.09), 0.03, true, true},
      {CTSize<double>(0.1, 0.09), 0.03, true, false}, {CTSize<double>(0.09, 0.08), 0.03, false, true},
      {CTSize<double>(0.09, 0.08), 0.03, false, false}, {CTSize<double>(0.1, 0.09), 0, true, true},
      {CTSize<double>(0.1, 0.09), 0, true, false},
  };
  for (int i = 0; i < 7; ++i) {
    if (CConnectorShape::m_StdShapes[i] != expected[i]) return false;
  }
  return true;
}

// Every standard flag shape is found again by its number.
bool StandardFlagShapes() {
  // The bound is inclusive: numbers 0 to 8, nine shapes. Each goes from number to shape object and
  // back, so a lookup that gave one default shape for several numbers would fail.
  for (int i = 0; i <= 8; ++i) {
    const FLAG_SHAPE shape = static_cast<FLAG_SHAPE>(i);
    if (CFlagEventShape::FromShape(shape).AsShape() != shape) return false;
  }
  return true;
}

// Leaves the pool as it found it, empty, so the check has no effect on later rows.
bool EmptyPicturePool() {
  CAttributePool<LeadImage>& pool = GetImagePool();
  if (pool.Length() != 0) return false;
  {
    // The inner block limits the life of held: the length goes from 0 to 1 and back to 0 once held
    // is destroyed. Without a named variable the returned id would be gone at the end of this
    // statement, and the check for 1 would fail.
    const CAttributePool<LeadImage>::CAttributeID held = pool.Add(LeadImage{tagImagePath(L"a.png", 0, 0, 0, 0), nullptr});
    if (pool.Length() != 1) return false;
  }
  return pool.Length() == 0;
}

// One object to check: the text names it in the failure message, and the function returns true
// while the object still has its start value.
struct Row {
  const char* object;
  std::function<bool()> holdsItsStartValue;
};

// Some rows check state that StartUp changes, such as the empty pictures, and the next test calls
// StartUp. This test therefore has to stay ahead of it; gtest runs the tests of a suite in the
// order they are defined unless told to shuffle.
TEST(LibraryGlobals, HoldTheirStartValuesBeforeAnyHostCall) {
  // In the order the library sets them up; rows whose objects belong to parts not built yet are absent.
  const std::vector<Row> rows = {
      {"tic-unit registry: empty, kept in order of unit type",
       [] {
         // An empty list alone would not show that an order is set, so the compare function is
         // checked as well. Looking up a unit nobody registered gives null.
         return CBaseAxisTic::m_RegisteredTicTypes.Length() == 0 &&
                CBaseAxisTic::m_RegisteredTicTypes.GetCompareFunction() != nullptr &&
                CBaseAxisTic::GetRegisteredCopy(DTU_DAY) == nullptr;
       }},
      {"event date format", [] { return cEventFormats::m_szDateFormat.IsEmpty(); }},
      {"event time format", [] { return cEventFormats::m_szTimeFormat.IsEmpty(); }},
      {"column-type conformance, made on first request", [] { return OneInstance(&RequestConformance); }},
      {"column types, made on first request", [] { return OneInstance(&GetColumnTypes); }},
      {"standard connector shapes", &StandardConnectorShapes},
      {"picture pool: empty, removing a record once nobody holds it", &EmptyPicturePool},
      {"chart-text function parser, no function registered",
       [] {
         // Both calls must give the same parser. With no function registered, @TODAY and @x come
         // back letter for letter, with their @ and the punctuation around them.
         CSzFuncParser& parser = ChartTextFuncParser();
         return &parser == &ChartTextFuncParser() && parser.Expand(L"on @TODAY, @x.") == L"on @TODAY, @x.";
       }},
      {"standard flag shapes, usable before the first start-up", &StandardFlagShapes},
      {"GDI+ clip-region stack: empty", [] { return CGdiPlus::m_RegionStack.Length() == 0; }},
      {"document-type pictures: six empty ones before the first start-up",
       [] {
         // A command count of 0 is what empty means here; the next test expects more than 0 in
         // each picture after StartUp.
         for (const CDeviceVector& picture : CGDocList::m_Images)
           if (picture.CommandCount() != 0) return false;
         return true;
       }},
      {"application style, made on first call", [] { return OneInstance(&GetAppStyle); }},
      {"date separators, filled on first use", [] { return DateSeparatorSet().find(L'/') != std::wstring::npos; }},
      {"time separators, filled on first use", [] { return TimeSeparatorSet().find(L':') != std::wstring::npos; }},
      {"locale names",
       [] { return std::wstring(MonthName(1)) == L"January" && std::wstring(MonthName(12)) == L"December"; }},
      {"today word", [] { return std::wstring(GetTodayWord()) == L"TODAY"; }},
      {"library date format, the locale's short date picture",
       [] { return !GetDLLDateFormat().IsEmpty() && GetDLLDateFormat() == GetLocaleShortDateFormatText(); }},
      {"locale time format, filled on first use", [] { return GetLocaleTimeFormat().Find(L"mm") >= 0; }},
      {"default time picture, filled on first use", [] { return GetDefaultTimeFormat().Find(L"mm") >= 0; }},
      {"undo journal statics: no journal open",
       [] {
         return !cKCXobject::isOpen() && cKCXobject::getUndoDepth() == 0 && cKCXobject::undoHead() == 0 &&
                cKCXobject::cursor() == 0 && cKCXobject::penetrationPoint() == 0 && !cKCXobject::canUndo() &&
                !cKCXobject::canRedo();
       }},
      {"attribute pools: none before the first start-up", [] { return GetPools() == nullptr; }},
  };
  // EXPECT rather than ASSERT, so one wrong object does not hide the rows after it.
  for (const Row& row : rows) EXPECT_TRUE(row.holdsItsStartValue()) << row.object;
}

TEST(LibraryGlobals, ThePoolsLiveFromTheFirstStartUpToTheLastShutDown) {
  // Pools that exist already would mean an earlier start-up without its shut-down, and the counts
  // expected below would be off.
  ASSERT_EQ(GetPools(), nullptr);
  EXPECT_EQ(StartUp(nullptr), 1);  // the count started at 0
  CPools* pools = GetPools();
  ASSERT_NE(pools, nullptr);
  for (const CDeviceVector& picture : CGDocList::m_Images) EXPECT_GT(picture.CommandCount(), 0);  // loaded
  // StartUp answers the number of start-ups still open. Through this test the count goes 0, 1, 2,
  // then back to 1 and 0 with the two ShutDown calls.
  EXPECT_EQ(StartUp(nullptr), 2);
  ShutDown();
  // One start-up is still open, so the pools stay. The same address also shows that the second
  // StartUp did not build them anew.
  EXPECT_EQ(GetPools(), pools);
  ShutDown();
  // The last ShutDown brings the count to 0 and ends the pools, which leaves the process without
  // open start-ups.
  EXPECT_EQ(GetPools(), nullptr);
}

}  // namespace
