// The caption language: placeholders in any case, literal percent signs, cutting on insertion, the
// shortening that lets long values give way first (to "..." at the least), and the name postfix.
#include "core/engine/event_caption.h"

#include <gtest/gtest.h>

#include <string>

#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

namespace {

using namespace KcxTypes;

cEVENT Event(const std::wstring& name, const std::wstring& notes = L"", const std::wstring& place = L"") {
  cEVENT event;
  event.Set(EP_NAME, name);
  event.Set(EP_NOTES, notes);
  event.Set(EP_PLACE, place);
  return event;
}

// The two empty strings are the date and time pictures, which matter only to formats with a date
// or time in them. The default maximum is far longer than the captions tested with it, so nothing
// is shortened unless a case passes its own.
std::wstring Caption(const cEVENT& event, const wchar_t* format, int maxLength = 2048) {
  return CGBaseEvent::BuildCaption(&event, format, L"", L"", maxLength).GetString();
}

TEST(EventCaption, PlaceholdersAndLiterals) {
  const cEVENT event = Event(L"Hearing", L"bring files", L"Court 4");
  // A doubled percent sign becomes one literal sign and opens no placeholder, hence "%%EVENT%%"
  // gives the text "%EVENT%". Unknown names, an unclosed name and a lone sign stay as written,
  // whereas a known name without a value gives nothing.
  struct Case {
    const wchar_t* format;
    const wchar_t* caption;
  } cases[] = {
      {L"%EVENT%", L"Hearing"},
      {L"%event% at %Place%", L"Hearing at Court 4"},
      {L"%NOTES%", L"bring files"},
      {L"%CATEGORY%", L""},
      {L"%SOURCE%", L""},
      {L"100%%", L"100%"},
      {L"%%EVENT%%", L"%EVENT%"},
      {L"%EVENT", L"%EVENT"},
      {L"%UNKNOWN% %", L"%UNKNOWN% %"},
      {L"a%EVENT%%PLACE%b", L"aHearingCourt 4b"},
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(Caption(event, c.format), c.caption) << c.format;
}

TEST(EventCaption, TheFirstSourceAndTheCategoryTexts) {
  EVENT_ARRAY events;
  cEVENT event;
  ASSERT_TRUE(events.SetCategory(event, L"Trial"));
  const std::wstring first = L"Deposition", second = L"Letter", link = L"/files/deposition.pdf";
  // The last argument is the source's position. Only the text at position 0 reaches the caption,
  // neither its link nor the second source.
  event.SetTextAndLinkFor(EP_SOURCES, &first, &link, 0);
  event.SetTextAndLinkFor(EP_SOURCES, &second, nullptr, 1);
  EXPECT_EQ(Caption(event, L"%CATEGORY%: %SOURCE%"), L"Trial: Deposition");
}

TEST(EventCaption, DatesAndTimesInTheirPictures) {
  cEVENT event;
  // Input is read as month, day, year, so 3/5/2001 comes out as 03-05. In the pictures, the
  // characters in parentheses are copied as they are, and HH pads 9 to 09.
  ASSERT_TRUE(event.Set(EP_START_DATE, L"3/5/2001"));
  ASSERT_TRUE(event.Set(EP_START_TIME, L"9:30"));
  ASSERT_TRUE(event.Set(EP_END_DATE, L"3/7/2001"));
  EXPECT_EQ(std::wstring(CGBaseEvent::BuildCaption(&event, L"%STARTDATE% %STARTTIME%|%ENDDATE%",
                                                   L"yyyy(-)mm(-)dd", L"HH(:)mm", 2048)
                             .GetString()),
            L"2001-03-05 09:30|2001-03-07");
}

TEST(EventCaption, ShorteningLetsTheLongestGiveWayFirst) {
  const std::wstring ten = L"Name567890", forty(40, L'n');
  // With a maximum of 20, the notes are first cut to 20, making 10 + 2 + 20 = 32. Taking from the
  // longest first leaves 9 for each value, dots included. With 25, the notes drop from 25 to 13
  // and the name keeps its 10. In the uneven case, 11 is split into 5 and 6.
  struct Case {
    const wchar_t* why;
    std::wstring name, notes;
    const wchar_t* format;
    // Limits the lengths shared out, not strictly the result: a part left with fewer than three
    // characters is still written as three dots. With 4 for "abcdef", two literals go to nothing
    // and the caption comes out 10 characters long.
    int maxLength;
    std::wstring caption;
  } cases[] = {
      {L"fits", ten, L"", L"%EVENT%", 10, ten},
      {L"cut on insertion, then shortened with both", ten, forty, L"%EVENT%: %NOTES%", 20,
       L"Name56...: nnnnnn..."},
      {L"the longer value gives way alone", ten, forty, L"%EVENT%: %NOTES%", 25, ten + L": nnnnnnnnnn..."},
      {L"an uneven cut takes the earlier one more", L"abcdefgh", L"ABCDEFGH", L"%EVENT%%NOTES%", 11,
       L"ab...ABC..."},
      // Past the maximum: a character shortened to nothing still reads "...".
      {L"literals give way only at length 1, each to three dots", L"", L"", L"abcdef", 4, L"......cdef"},
      {L"a value down to under three characters reads three dots", ten, L"", L"%EVENT%xy", 4, L"...xy"},
      {L"the value goes to nothing before the literals give way", ten, L"", L"%EVENT%xy", 2, L"...xy"},
      {L"a literal percent sign is one character", L"", L"", L"100%%%%", 4, L"...00%%"},
      {L"maximum 0 cuts the value to nothing on insertion", ten, L"", L"%EVENT%", 0, L""},
      {L"a negative maximum counts as 0", ten, L"", L"a%EVENT%", -5, L"..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Caption(Event(c.name, c.notes), c.format, c.maxLength), c.caption) << c.why;
  }
}

TEST(EventCaption, NoEventGivesNoCaption) {
  // The format has only literal text, yet without an event not even that is returned.
  EXPECT_EQ(CGBaseEvent::BuildCaption(nullptr, L"abc", L"", L"", 10), CString());
  EXPECT_EQ(CGBaseEvent::BuildCaptionEventPostfix(nullptr, L"more"), CString());
}

// The empty line appears only between two non-empty parts, so a missing name or text leaves no
// stray line breaks. Null counts as empty text, and the text goes through the caption language
// too: "5%%" ends as "5%".
TEST(EventCaption, PostfixFollowsTheNameAfterAnEmptyLine) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* caption;
  } cases[] = {
      {L"", L"more", L"more"},
      {L"A", L"more", L"A\n\nmore"},
      {L"A", L"", L"A"},
      {L"A", nullptr, L"A"},
      {L"A", L"5%%", L"A\n\n5%"},
  };
  for (const Case& c : cases) {
    const cEVENT event = Event(c.name);
    EXPECT_EQ(std::wstring(CGBaseEvent::BuildCaptionEventPostfix(&event, c.text).GetString()), c.caption)
        << c.name << "|" << (c.text ? c.text : L"(null)");
  }
}

}  // namespace
