// The date and time values: typing, showing, copying and archiving them.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>
#include <string>

#include "core/events/column_type_conformance.h"
#include "core/events/event.h"
#include "core/events/event_formats.h"
#include "core/events/event_properties_collection.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

using V = VKEP_EventProperty;

// Every case runs under the day-first format and puts back the settings it found.
class DateTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    savedFormat_ = GetDLLDateFormat();
    savedTime_ = cEventFormats::SetTimeFormat(L"");
    savedWindow_ = GetTwoDigitYearMax();
    ApplyDllDateFormat(L"dd/mm/yyyy");
    RequestConformance()->Clear();
  }
  void TearDown() override {
    ApplyDllDateFormat(savedFormat_.GetString());
    cEventFormats::SetTimeFormat(savedTime_.GetString());
    SetTwoDigitYearMax(savedWindow_);
    RequestConformance()->Clear();
  }

 private:
  CString savedFormat_;
  CString savedTime_;
  int64_t savedWindow_ = 0;
};

std::string SaveProperties(const EventPropertiesCollection& collection) {
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(collection);
  }
  return out.str();
}

EventPropertiesCollection LoadProperties(const std::string& body) {
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  EventPropertiesCollection collection;
  archive(collection);
  return collection;
}

// Kept as typed, shown in the library date format (day first here) or the locale's time picture.
TEST_F(DateTimeTest, TypingAndShowing) {
  struct Case {
    V::SUBTYPE type;
    const wchar_t* typed;
    bool accepted;
    const wchar_t* shown;
  } cases[] = {
      {V::ST_DATE, L"13/01/2020", true, L"13/01/2020"},
      {V::ST_DATE, L"1/2/2020", true, L"01/02/2020"},
      {V::ST_DATE, L"31/02/2020", false, L""},  // no such day
      {V::ST_DATE, L"someday", false, L""},
      {V::ST_DATE, L"", true, L""},
      {V::ST_TIME, L"930", true, L"9:30 AM"},
      {V::ST_TIME, L"9:30 pm", true, L"9:30 PM"},
      {V::ST_TIME, L"9", true, L"9:00:00 AM"},  // a bare hour is the full hour
      {V::ST_TIME, L"25:00", false, L""},
      {V::ST_TIME, L"", true, L""},
  };
  for (const Case& c : cases) {
    std::shared_ptr<V> value = V::CreateEventProperty(c.type);
    EXPECT_EQ(value->SetText(c.typed), c.accepted) << c.typed;
    EXPECT_EQ(value->GetText(), c.accepted ? c.typed : L"") << c.typed;
    EXPECT_EQ(value->GetDisplayText(), c.shown) << c.typed;
    // Construction goes through the same check.
    EXPECT_EQ(V::CreateEventProperty(c.type, c.typed)->GetText(), c.accepted ? c.typed : L"") << c.typed;
  }
}

// The display text is made from one reading of the stored text, and says whether it is that text; the
// date is what the stored text reads as, even where the display text would read otherwise.
TEST_F(DateTimeTest, DisplayTextAndDateOfAwkwardTexts) {
  SetTwoDigitYearMax(2029);
  const struct {
    const wchar_t* stored;
    const wchar_t* shown;
    BIGDATE earliest;
    bool same;
  } cases[] = {
      {L"13/01/2020", L"13/01/2020", BIGDATE(2020, 1, 13), true},
      {L"1/2/2020", L"01/02/2020", BIGDATE(2020, 2, 1), false},
      {L"29/02/00", L"29/02/2000", BIGDATE(2000, 2, 29), false},
      {L"March 2001", L"/03/2001", BIGDATE(2001, 3, 0), false},  // a literal before a shown field stays
      {L"Sept 2001", L"/09/2001", BIGDATE(2001, 9, 0), false},
      {L"2001", L"//2001", BIGDATE(2001, 0, 0), false},
      {L"  2001 ", L"//2001", BIGDATE(2001, 0, 0), false},
      {L"44 BC", L"//0044", BIGDATE(-44, 0, 0), false},  // the picture has no era
      {L"5 3 7 2001", L"5 3 7 2001", BIGDATE(), false},
      {L"", L"", BIGDATE(), true},
  };
  for (const auto& c : cases) {
    VKEP_EventPropertyDate value;
    value.AssignText(c.stored);
    std::wstring shown = L"what the string held before";
    CFuzzyDate date;
    EXPECT_EQ(value.DisplayTextAndDate(shown, date), c.same) << c.stored;
    EXPECT_EQ(shown, c.shown) << c.stored;
    EXPECT_TRUE(date.earliest == c.earliest && date.latest == BIGDATE()) << c.stored;
  }
}

// A text checked under one date order and shown under another is read again for showing.
TEST_F(DateTimeTest, ShownUnderTheDateOrderInForceThen) {
  std::shared_ptr<V> date = V::CreateEventProperty(V::ST_DATE);
  ASSERT_TRUE(date->SetText(L"5/3/2020"));
  EXPECT_EQ(date->GetDisplayText(), L"05/03/2020");
  SetDateOrder(DATE_ORDER_MDY);
  EXPECT_EQ(date->GetDisplayText(), L"03/05/2020");
}

// Empty dates and times are shown without being read, on the strength of this: the library reads the
// empty text as the empty value and shows that as the empty text under any picture, literals and all.
TEST_F(DateTimeTest, EmptyTextsReadAndShowAsTheEmptyText) {
  for (const wchar_t* picture : {L"dd/MM/yyyy", L"MMM d, yyyy", L"d. MMMM yyyy 'AD'", L"yyyy"}) {
    CFuzzyDateTime date;
    date.earliest = BIGDATE(1850, 3, 4);  // what was there before does not matter
    date.Parse(L"", nullptr, nullptr, nullptr);
    EXPECT_TRUE(date.earliest == BIGDATE() && date.latest == BIGDATE()) << picture;
    EXPECT_EQ(std::wstring(date.FormatDate(picture, false).GetString()), L"") << picture;
  }
  for (const wchar_t* picture : {L"h:mm:ss tt", L"HH:mm", L"tt", L"'at' h"}) {
    CFuzzyDateTime time;
    time.ParseTime(L"", nullptr);
    EXPECT_EQ(std::wstring(time.FormatTime(picture).GetString()), L"") << picture;
  }
}

TEST_F(DateTimeTest, TextsThatDoNotReadAreShownAsStored) {
  std::shared_ptr<V> date = V::CreateEventProperty(V::ST_DATE);
  date->AssignText(L"sometime in spring");
  EXPECT_EQ(date->GetDisplayText(), L"sometime in spring");
  std::shared_ptr<V> time = V::CreateEventProperty(V::ST_TIME);
  time->AssignText(std::wstring(L"9:30\0x", 6));
  EXPECT_FALSE(time->ValidateText(time->GetText()));  // a zero character is never part of a time
  EXPECT_EQ(time->GetDisplayText(), time->GetText());
}

// A date typed under one two-digit-year window that another window refuses (29 February 1900 does
// not exist) must survive a copy and an undo record made after the setting changed.
TEST_F(DateTimeTest, CopiesAndArchivesKeepDatesTheSettingsNowRefuse) {
  std::shared_ptr<V> date = V::CreateEventProperty(V::ST_DATE, L"29/02/00");
  ASSERT_EQ(date->GetText(), L"29/02/00");
  EventPropertiesCollection collection;
  collection.AddProperty(KcxTypes::EP_START_DATE, date);
  std::string body = SaveProperties(collection);

  SetTwoDigitYearMax(1999);
  ASSERT_FALSE(date->ValidateText(L"29/02/00"));
  EXPECT_EQ(date->Clone()->GetText(), L"29/02/00");
  EventPropertiesCollection copy = collection;
  std::shared_ptr<V> copied, loaded;
  ASSERT_TRUE(copy.FindProperty(KcxTypes::EP_START_DATE, copied));
  EXPECT_EQ(copied->GetText(), L"29/02/00");
  ASSERT_TRUE(LoadProperties(body).FindProperty(KcxTypes::EP_START_DATE, loaded));
  EXPECT_EQ(loaded->GetText(), L"29/02/00");
  const auto& value = *loaded;
  EXPECT_EQ(typeid(value), typeid(VKEP_EventPropertyDate));
}

// The forms that fill a caller's string give Extractor's texts whatever the string held before, and say
// whether a date's text is its stored text.
TEST_F(DateTimeTest, TextsIntoTheCallersStringAreTheExtractorsTexts) {
  const struct {
    const wchar_t *date, *time;
    bool known;
  } cases[] = {{L"13/01/2020", L"930", true}, {L"1/2/2020", L"9:30 pm", false}, {L"", L"", true},
               {L"2001", L"9", false}};
  for (const auto& c : cases) {
    cEVENT event;
    ASSERT_TRUE(event.Set(KcxTypes::EP_START_DATE, c.date) && event.Set(KcxTypes::EP_START_TIME, c.time)) << c.date;
    std::wstring date = L"a longer text the string held before", time = date;
    CFuzzyDate read;
    bool known = !c.known;
    event.DateText(KcxTypes::EP_START_DATE, date, read, known);
    event.TimeText(KcxTypes::EP_START_TIME, time);
    EXPECT_EQ(date, event.Extractor(KcxTypes::EP_START_DATE)) << c.date;
    EXPECT_EQ(known, c.known) << c.date;
    EXPECT_EQ(time, event.Extractor(KcxTypes::EP_START_TIME)) << c.time;
    event.TimeText(KcxTypes::EP_END_TIME, time);  // no value at all
    EXPECT_EQ(time, L"") << c.time;
  }
}

TEST_F(DateTimeTest, SetCreatesDateAndTimeValuesForTheirColumns) {
  const auto customDate = static_cast<KcxTypes::EVENT_PROPERTY>(92);
  RequestConformance()->SetTypeForColumn(V::ST_DATE, customDate);
  EventPropertiesCollection collection;
  EXPECT_FALSE(collection.Set(customDate, L"not a date"));
  std::shared_ptr<V> value;
  ASSERT_TRUE(collection.FindProperty(customDate, value));
  EXPECT_EQ(value->Type(), V::ST_DATE);
  EXPECT_TRUE(value->IsEmpty());
  EXPECT_EQ(collection.Get(customDate), L"");

  EXPECT_TRUE(collection.Set(KcxTypes::EP_START_DATE, L"1/2/2020"));
  EXPECT_EQ(collection.Get(KcxTypes::EP_START_DATE), L"01/02/2020");
  EXPECT_TRUE(collection.Set(KcxTypes::EP_END_TIME, L"930"));
  ASSERT_TRUE(collection.FindProperty(KcxTypes::EP_END_TIME, value));
  EXPECT_NE(dynamic_cast<VKEP_EventPropertyTime*>(value.get()), nullptr);
}

}  // namespace
