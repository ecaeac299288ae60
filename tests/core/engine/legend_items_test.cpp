// Building a legend's items from a category list and graphic events: the categories in use in list
// order, names matched without regard to case, "Unassigned", and one swatch per distinct head fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/engine/time_line_event.h"
#include "core/engine/legend.h"
#include "core/events/event.h"
#include "core/styles/category_list.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

// Distinct fills, so a swatch that compares equal to one of these tells which event it came from.
// The tables below refer to them by index: 0 and 1 are solid, 2 is a gradient.
const std::vector<CFillStyle> kFills = {Fill(CFillStyle::FILL_SOLID, RGB(200, 0, 0)),
                                        Fill(CFillStyle::FILL_SOLID, RGB(0, 0, 200)),
                                        Fill(CFillStyle::FILL_GRADIENT, RGB(0, 200, 0), RGB(0, 0, 0))};
constexpr int kNoIndex = -1;

struct EventSpec {
  int category;  // index into the list, or kNoIndex
  int fill;      // index into kFills, or kNoIndex
};

// One expected legend item: its text and, as indexes into kFills, its swatches in order. An empty
// list means the item is expected without a swatch.
struct Entry {
  std::wstring text;
  std::vector<int> fills;
};

struct Case {
  const char* name;
  std::vector<std::wstring> list;
  std::vector<EventSpec> events;
  std::vector<Entry> expected;
};

// Owns the events and their graphic events; a null graphic event stands for kNoIndex in both fields.
class Chart {
 public:
  // For each spec this builds an event with its category, then a graphic event on top of it with
  // its head fill. A field left at kNoIndex skips its setter, but the graphic event is still made
  // and inserted.
  Chart(const std::vector<std::wstring>& names, const std::vector<EventSpec>& specs) {
    for (size_t i = 0; i < names.size(); ++i) {
      // Each name gets its own entry even where another differs only in case, as a renamed one would.
      CCategoryList::CAttributeID id = m_List.Add(CCategory(L"#" + std::to_wstring(i)));
      // The rename goes by position while the event's category goes by id, so entry i must still
      // be at index i here.
      m_List[int32_t(i)].m_szDescription = names[i];
      m_Ids.push_back(id);
    }
    for (const EventSpec& spec : specs) {
      auto event = std::make_unique<cEVENT>();
      if (spec.category != kNoIndex) event->SetCategoryID(m_Ids[size_t(spec.category)]);
      auto graphic = std::make_unique<CGEVENT>(event.get());
      if (spec.fill != kNoIndex) graphic->SetHeadFill(&kFills[size_t(spec.fill)]);
      // Only a raw pointer goes into the array. Moving the unique_ptr afterwards moves ownership
      // and not the object, so the pointer stays good.
      m_Pointers.Insert(graphic.get());
      m_Events.push_back(std::move(event));
      m_Graphics.push_back(std::move(graphic));
    }
  }
  const CCategoryList& List() const { return m_List; }
  ARRAY<CGBaseEvent*>& Events() { return m_Pointers; }

 private:
  CCategoryList m_List;
  std::vector<CCategoryList::CAttributeID> m_Ids;
  std::vector<std::unique_ptr<cEVENT>> m_Events;
  // Declared after m_Events so that it is destroyed first: each graphic event was built on a
  // pointer to its event.
  std::vector<std::unique_ptr<CGEVENT>> m_Graphics;
  ARRAY<CGBaseEvent*> m_Pointers;
};

using LegendItems = testing_support::StartedLibrary;

// The first case puts fills 0, 1 and 2 on "Court" although two of its events belong to "court". In
// the third, the fills 1, 0, 1 become swatches 1, 0: a repeat is dropped and first use sets the
// order.
TEST_F(LegendItems, ComeFromTheCategoriesInUseWithTheirEventsHeadFills) {
  const std::vector<Case> cases = {
      {"names differing in case: two entries, every swatch on the first",
       {L"Court", L"court"},
       {{1, 0}, {0, 1}, {1, 2}},
       {{L"Court", {0, 1, 2}}, {L"court", {}}}},
      {"the empty category is Unassigned", {L"Police", L""}, {{1, 0}, {0, 1}}, {{L"Police", {1}}, {L"Unassigned", {0}}}},
      {"three events, two distinct fills", {L"Hearing"}, {{0, 1}, {0, 0}, {0, 1}}, {{L"Hearing", {1, 0}}}},
      {"the list's order, not the events'", {L"B", L"A", L"C"}, {{2, 0}, {1, 1}, {0, 2}},
       {{L"B", {2}}, {L"A", {1}}, {L"C", {0}}}},
      {"unused categories and events without category or fill", {L"Used", L"Unused"}, {{0, kNoIndex}, {kNoIndex, 0}},
       {{L"Used", {}}}},
      {"no events", {L"A"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart chart(c.list, c.events);
    chart.Events().Insert(nullptr);  // skipped
    CGLegend legend;
    // The "no events" case expects a count of 0, so this item has to go even when nothing takes
    // its place.
    legend.InsertItem(CGLegendItem(), -1);  // replaced
    legend.BuildItems(chart.List(), chart.Events());
    // Fatal on a mismatch, because the loop below uses the legend's index to read the expected
    // entries.
    ASSERT_EQ(legend.Count(), int32_t(c.expected.size()));
    for (int32_t i = 0; i < legend.Count(); ++i) {
      const CGLegendItem& item = *legend.Get(i);
      const Entry& entry = c.expected[size_t(i)];
      EXPECT_EQ(item.GetText().str(), entry.text);
      ASSERT_EQ(item.GetSwatchCount(), int32_t(entry.fills.size())) << "item " << i;
      for (size_t s = 0; s < entry.fills.size(); ++s)
        EXPECT_EQ(*item.GetSwatch(int32_t(s)), kFills[size_t(entry.fills[s])]) << "item " << i << " swatch " << s;
    }
  }
}

TEST_F(LegendItems, TakeTheLegendFontAndColour) {
  Chart chart({L"A", L"B"}, {{0, 0}, {1, 1}});
  CGLegend legend;
  const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = 9});
  const COLORREF colour = RGB(10, 20, 30);
  // Font and colour are set while the legend has no items, so the two items can only get them from
  // BuildItems.
  legend.SetFont(&font);
  legend.SetFontColor(&colour);
  legend.BuildItems(chart.List(), chart.Events());
  ASSERT_EQ(legend.Count(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    ASSERT_NE(legend.Get(i)->GetFont(), nullptr);
    EXPECT_EQ(legend.Get(i)->GetFont()->lfHeight, 9);
    EXPECT_EQ(*legend.Get(i)->GetFontColor(), colour);
  }
}

}  // namespace
