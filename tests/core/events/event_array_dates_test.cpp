// The event list's kept date range: after every kind of change it answers what a scan of the events
// gives, edges, ties and changes made behind the list's back included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/engine/chart_stack.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event_array.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

class EventDateRange : public testing_support::StartedLibrary {};

cEVENT Event(const wchar_t* start, const wchar_t* end) {
  cEVENT e;
  e.Set(EP_NAME, L"e");
  e.Set(EP_START_DATE, start);
  e.Set(EP_END_DATE, end);
  return e;
}

// Checked events, low edge at 1, high edge at 3; event 4 ties the low edge's key with a coarser date,
// and event 5 is unchecked and earlier and later than all.
void Fill(EVENT_ARRAY& list) {
  // The list gets one chart, and the checks and scans in these tests ask about index 0.
  list.m_ChartStack->Add(KCX_TIMELINE, -1);
  const wchar_t* dates[][2] = {{L"3/1/2005", L"3/2/2005"}, {L"1/1/2001", L"6/1/2003"}, {L"5/5/2004", L"5/6/2006"},
                               {L"2/2/2003", L"12/31/2009"}, {L"2001", L"2002"}, {L"1/1/1990", L"1/1/2020"}};
  for (const auto& pair : dates) list.Insert(Event(pair[0], pair[1]));
  for (int32_t i = 0; i < list.Length(); ++i) list[i].SetUseable(0, i == 5 ? 0 : 1);
}

// The event at the index replaced by a copy of itself (checked state and all) with other dates.
void Redate(EVENT_ARRAY& list, long index, const wchar_t* start, const wchar_t* end) {
  // Works on a copy and hands it back through Replace, so the list is told of the change. Other
  // cases write to the event in place, where the list gets no call of its own.
  cEVENT changed = list[index];
  changed.Set(EP_START_DATE, start);
  changed.Set(EP_END_DATE, end);
  list.Replace(index, changed);
}

struct Ends {
  CFuzzyDateTime low, high;
};

// What the list's own comparison rules give when every event is read.
Ends Scan(const EVENT_ARRAY& list) {
  // Null means that no checked event has been met yet.
  const cEVENT *low = nullptr, *high = nullptr;
  for (int32_t i = 0; i < list.Length(); ++i) {
    const cEVENT& e = list[i];
    if (!e.IsUseable(0)) continue;
    // A later event must be strictly earlier to take over, so among ties the first in the list
    // stays. The high end follows the same rule.
    if (!low || e.IsLesserDate(*low)) low = &e;
    if (!high || e.IsGreaterDate(*high)) high = &e;
  }
  // The low end is a start date and the high end an end date, often from different events. With no
  // checked event both are default dates.
  return {low ? low->GetStartDate() : CFuzzyDateTime(), high ? high->GetEndDate() : CFuzzyDateTime()};
}

TEST_F(EventDateRange, KeptRangeAnswersAsAScanAfterEveryChange) {
  struct Case {
    const char* what;
    std::function<void(EVENT_ARRAY&)> change;
  };
  const Case cases[] = {
      {"replace an inner event, now earliest", [](EVENT_ARRAY& l) { Redate(l, 2, L"1/1/1999", L"1/2/1999"); }},
      {"replace an inner event, now latest", [](EVENT_ARRAY& l) { Redate(l, 0, L"3/1/2005", L"1/1/2015"); }},
      {"replace the low edge, moved inwards", [](EVENT_ARRAY& l) { Redate(l, 1, L"6/6/2006", L"6/7/2006"); }},
      {"replace the high edge, moved inwards", [](EVENT_ARRAY& l) { Redate(l, 3, L"2/2/2003", L"2/3/2003"); }},
      {"replace an earlier event, tying the low edge",
       [](EVENT_ARRAY& l) { Redate(l, 0, L"2001", L"2002"); }},
      {"replace an event with an unchecked one",
       [](EVENT_ARRAY& l) {
         // Spans more than any other event but is not checked, so its dates must not count. It
         // gets its graphic event set by hand because it is built outside the list.
         cEVENT e = Event(L"1/1/1800", L"1/1/2100");
         e.AddGraphicEventSet(KCX_TIMELINE, -1);
         l.Replace(2, e);
       }},
      {"insert before the edges, tying the low edge", [](EVENT_ARRAY& l) { l.Insert(Event(L"2001", L"2001"), 0); }},
      {"insert, then check it in place",
       [](EVENT_ARRAY& l) { l[l.Insert(Event(L"1/1/2030", L"1/1/2031"))].SetUseable(0, 1); }},
      {"remove the low edge", [](EVENT_ARRAY& l) { l.Remove(1); }},
      {"remove the high edge", [](EVENT_ARRAY& l) { l.Remove(3); }},
      {"remove before both edges", [](EVENT_ARRAY& l) { l.Remove(0); }},
      {"remove every event", [](EVENT_ARRAY& l) {
         while (l.Length() > 0) l.Remove(0);
       }},
      {"dates changed in place", [](EVENT_ARRAY& l) { l[2].Set(EP_START_DATE, L"1/1/1950"); }},
      {"low edge unchecked in place", [](EVENT_ARRAY& l) { l[1].SetUseable(0, 0); }},
      {"unchecked event checked through its set", [](EVENT_ARRAY& l) { l[5].GetGraphicEventSet(0)->SetUseable(1); }},
      {"tied events swapped", [](EVENT_ARRAY& l) { l.Swap(1, 4); }},
      {"tied events moved", [](EVENT_ARRAY& l) { l.Move(4, 0); }},
      {"cleared and refilled to the same length", [](EVENT_ARRAY& l) {
         // The list ends with as many events as before, so a kept range can't be judged by the
         // length alone.
         l.Clear();
         Fill(l);
         l[4].SetUseable(0, 0);
       }},
      {"assigned another list", [](EVENT_ARRAY& l) {
         // With its low edge unchecked, the other list starts at event 4's plain 2001. That is the
         // same moment as the 1/1/2001 kept so far but a different date, so a range left over from
         // before the assignment would show.
         EVENT_ARRAY other;
         Fill(other);
         other[1].SetUseable(0, 0);
         l = other;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EVENT_ARRAY list;
    Fill(list);
    const Ends before = Scan(list);
    // Asking before the change is essential: it makes the list keep a range that the change can
    // then outdate. Without it the later calls would work from a first search and prove nothing.
    ASSERT_TRUE(list.FindLowDate() == before.low);  // the range is now kept
    ASSERT_TRUE(list.FindHighDate() == before.high);
    c.change(list);
    const Ends after = Scan(list);
    EXPECT_TRUE(list.FindLowDate() == after.low);
    EXPECT_TRUE(list.FindHighDate() == after.high);
  }
}

TEST_F(EventDateRange, TiesGoToTheFirstEventInTheList) {
  EVENT_ARRAY list;
  Fill(list);
  // The fixture's tie is real: equal earliest moments, different dates.
  ASSERT_FALSE(list[1].IsLesserDate(list[4]) || list[4].IsLesserDate(list[1]));
  // The moments are equal but the dates are not, one being a full date and the other just a year,
  // so the assertions below can tell which event won.
  ASSERT_TRUE(list[1].GetStartDate() != list[4].GetStartDate());
  EXPECT_TRUE(list.FindLowDate() == list[1].GetStartDate());
  list.Swap(1, 4);
  // After the swap index 1 holds the plain year, and the answer follows the position, not the
  // event that was found first.
  EXPECT_TRUE(list.FindLowDate() == list[1].GetStartDate());
  Redate(list, 0, L"1/1/2001", L"1/1/2001");
  EXPECT_TRUE(list.FindLowDate() == list[0].GetStartDate());
  // This event ties as well but comes after index 0, so the answer must not move.
  Redate(list, 2, L"2001", L"2001");
  EXPECT_TRUE(list.FindLowDate() == list[0].GetStartDate());
}

TEST_F(EventDateRange, ASeriesOfEditsKeepsAnsweringAsAScan) {
  EVENT_ARRAY list;
  Fill(list);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // The length is 6 at the top of each round, and 7 is one more than that, so the index moves on
    // by one each time: 0, 1, 2 up to 5 and round again.
    const int32_t at = (round * 7) % list.Length();
    // 13 and 30 share no factor, so the years jump about between 1995 and 2024 and 30 rounds pass
    // before one repeats: round 3 gives 39 % 30 = 9, thus 2004.
    const std::wstring year = std::to_wstring(1995 + (round * 13) % 30);
    if (round % 5 == 4) {
      list.Remove(at);
      // The new event takes the place of the removed one, which keeps the length at 6. Insert
      // returns the index, used here to check the event; in round 29 this turns the unchecked
      // event at 5 into a checked one.
      list[list.Insert(Event((L"1/1/" + year).c_str(), (L"1/1/" + year).c_str()), at)].SetUseable(0, 1);
    } else {
      cEVENT changed = list[at];
      // Odd rounds change the end and even ones the start, so both edges get moved.
      changed.Set(round % 2 ? EP_END_DATE : EP_START_DATE, L"7/7/" + year);
      list.Replace(at, changed);
    }
    const Ends scanned = Scan(list);
    // Asking in each round makes the kept range of one round the starting point of the next, so an
    // error would carry forward and be seen.
    EXPECT_TRUE(list.FindLowDate() == scanned.low);
    EXPECT_TRUE(list.FindHighDate() == scanned.high);
  }
}

}  // namespace
