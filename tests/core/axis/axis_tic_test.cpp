// The calendar tic units: the registry, unit periods, date-tic conversions both ways, labels, records.
#include "core/axis/axis_tic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/core/axis/axis_samples.h"

namespace {

// Fixture for the calendar units. Unit makes a ready unit from the registry, and Tic and Date
// convert through it in either direction. Each helper checks the success flag itself, so a test
// can compare plain values.
class TicUnits : public testing::Test {
 protected:
  // Runs before each test. Registering again changes nothing, because the first prototype of a
  // type is kept.
  void SetUp() override { RegisterAxisTicTypes(); }

  // The registry hands out a new object that the caller owns. A type it does not know fails the
  // test and comes back as an empty pointer, before Setup is reached.
  static std::unique_ptr<CBaseAxisTic> Unit(int32_t type, const tagBIGDATETIME& start, int64_t unitsPerTic = 1) {
    std::unique_ptr<CBaseAxisTic> unit(CBaseAxisTic::GetRegisteredCopy(type));
    EXPECT_NE(unit, nullptr) << type;
    if (!unit) return unit;
    const void* from = &start;
    unit->Setup(from, unitsPerTic);
    return unit;
  }
  static double Tic(const CBaseAxisTic& unit, const tagBIGDATETIME& date) {
    // No worked example expects -99, so a conversion that fails without writing its result also
    // shows up in the comparison.
    double tic = -99;
    EXPECT_TRUE(unit.UnitToTic(&date, tic));
    return tic;
  }
  static tagBIGDATETIME Date(const CBaseAxisTic& unit, double tic) {
    tagBIGDATETIME date;
    EXPECT_TRUE(unit.TicToUnit(tic, &date));
    return date;
  }
};

using axis_samples::At;

// A unit that is no calendar unit, to watch the registry's order and its first-come rule.
class MarkedTic : public CBaseAxisTic {
 public:
  // 19 is the size in bytes of a date-time, the same as for the calendar units. The mark tells two
  // prototypes of one type apart.
  MarkedTic(unsigned long type, int mark) : CBaseAxisTic(type, 19), m_nMark(mark) {}
  // The copy carries the mark along, which lets a test see from a registered copy which prototype
  // it was made from.
  CBaseAxisTic* New() const override { return new MarkedTic(GetUnitType(), m_nMark); }
  int m_nMark;
};

TEST(TicUnitRegistry, KeepsTheFirstPrototypeOfATypeAndStaysSortedByType) {
  RegisterAxisTicTypes();
  // 0 and 9 lie just outside the calendar types 1 to 8. An unknown type gives null, not a default
  // unit.
  for (unsigned long type : {0ul, 9ul}) EXPECT_EQ(CBaseAxisTic::GetRegisteredCopy(type), nullptr) << type;
  for (unsigned long type = 1; type <= 8; ++type) {
    std::unique_ptr<CBaseAxisTic> unit(CBaseAxisTic::GetRegisteredCopy(type));
    ASSERT_NE(unit, nullptr) << type;
    EXPECT_EQ(unit->GetUnitType(), type);
    EXPECT_EQ(unit->GetSizeUnit(), 19u);
    // Until Setup is called a copy has 0 units per tic and a start buffer of 19 zero bytes. The
    // buffer exists already, unlike in an object made by New alone.
    EXPECT_EQ(unit->GetUnitsPerTicSpan(), 0);
    ASSERT_NE(unit->GetTrueStartUnit(), nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(unit->GetTrueStartUnit()), 19), std::string(19, '\0'));
  }

  // 4000 is registered before 3000, so the registry has to sort. The second 3000 and the 5, which
  // is the day unit's type, are already taken and must be ignored. Nothing here removes the new
  // types again, so other tests should not count on 3000 or 4000 being unknown.
  const MarkedTic late(4000, 1), early(3000, 1), again(3000, 2), day(5, 3);
  for (const MarkedTic* prototype : {&late, &early, &again, &day}) CBaseAxisTic::Register(prototype);
  std::unique_ptr<CBaseAxisTic> first(CBaseAxisTic::GetRegisteredCopy(3000));
  ASSERT_NE(dynamic_cast<MarkedTic*>(first.get()), nullptr);
  EXPECT_EQ(dynamic_cast<MarkedTic*>(first.get())->m_nMark, 1);
  std::unique_ptr<CBaseAxisTic> stillDay(CBaseAxisTic::GetRegisteredCopy(5));
  EXPECT_NE(dynamic_cast<CDayAxisTic*>(stillDay.get()), nullptr);
  const auto& registry = CBaseAxisTic::m_RegisteredTicTypes;
  // Strictly rising types prove two things at once: the order, and that no type is held twice.
  for (int32_t i = 1; i < registry.Length(); ++i) EXPECT_LT(registry[i - 1]->GetUnitType(), registry[i]->GetUnitType());
}

TEST_F(TicUnits, PeriodsStartAndEndWhereTheUnitSays) {
  const tagBIGDATETIME start = At(2021, 5, 17, 13, 45, 30, 250);
  struct Case {
    int32_t type;
    tagBIGDATETIME first;
    tagBIGDATETIME lastOfTic2;  // the end of the unit period holding tic 2
  };
  // Units from years to minutes cut the start down to the beginning of their period; the second
  // unit keeps the 250 milliseconds, so its tic 2 is 32.250. An end is the last millisecond of a
  // period. For a week that means a single day: tic 2 is 17 + 14 = 31 May, and the end is the end
  // of that day.
  const Case cases[] = {
      {DTU_YEAR, At(2021, 1, 1, 0, 0, 0, 0), At(2023, 12, 31, 23, 59, 59, 999)},
      // a quarter unit starts on the first of the start's month; tic 2 falls in the quarter from
      // October, which ends with the last day of its first month
      {DTU_QUARTER, At(2021, 5, 1, 0, 0, 0, 0), At(2021, 10, 31, 23, 59, 59, 999)},
      {DTU_MONTH, At(2021, 5, 1, 0, 0, 0, 0), At(2021, 7, 31, 23, 59, 59, 999)},
      {DTU_WEEK, At(2021, 5, 17, 0, 0, 0, 0), At(2021, 5, 31, 23, 59, 59, 999)},
      {DTU_DAY, At(2021, 5, 17, 0, 0, 0, 0), At(2021, 5, 19, 23, 59, 59, 999)},
      {DTU_HOUR, At(2021, 5, 17, 13, 0, 0, 0), At(2021, 5, 17, 15, 59, 59, 999)},
      {DTU_MINUTE, At(2021, 5, 17, 13, 45, 0, 0), At(2021, 5, 17, 13, 47, 59, 999)},
      {DTU_SECOND, At(2021, 5, 17, 13, 45, 30, 250), At(2021, 5, 17, 13, 45, 32, 250)},
  };
  for (const Case& c : cases) {
    const auto unit = Unit(c.type, start);
    tagBIGDATETIME first, last;
    unit->GetStartUnit(&first);
    EXPECT_EQ(first, c.first) << c.type;
    ASSERT_TRUE(unit->GetEndUnit(2, &last)) << c.type;
    EXPECT_EQ(last, c.lastOfTic2) << c.type;
  }
  // Unset fields of the start take their least values, and a second unit gives an unset millisecond 0.
  tagBIGDATETIME first;
  // Month 0 and day 0 are unset fields, which become January and the 1st.
  Unit(DTU_MONTH, At(1999, 0, 0))->GetStartUnit(&first);
  EXPECT_EQ(first, At(1999, 1, 1, 0, 0, 0, 0));
  Unit(DTU_SECOND, At(1999, 3, 4, 5, 6, 7))->GetStartUnit(&first);
  EXPECT_EQ(first, At(1999, 3, 4, 5, 6, 7, 0));
}

TEST_F(TicUnits, WorkedExamplesConvertBothWays) {
  struct Case {
    const char* what;
    int32_t type;
    tagBIGDATETIME start;
    int64_t unitsPerTic;
    tagBIGDATETIME date;
    double tic;
    bool inverse;  // the tic also converts back to the date
  };
  // In a month the first day is 0 and the last day 1, so 16 March is 15 / 30 = 0.5, and 31 March
  // shares tic 1 with 1 April and cannot convert back. In a year the days count from 1, so 1
  // January 2020 is already 1 / 366. There is no year 0: from the start of -2 to the end of 1 are
  // three years, or 1.5 tics at two years each.
  const Case cases[] = {
      {"month: the first day counts 0", DTU_MONTH, At(2021, 3, 10), 1, At(2021, 3, 1), 0, true},
      {"month: the middle day", DTU_MONTH, At(2021, 3, 10), 1, At(2021, 3, 16), 0.5, true},
      {"month: the last day is the next month's tic", DTU_MONTH, At(2021, 3, 10), 1, At(2021, 3, 31), 1, false},
      {"month: the next month", DTU_MONTH, At(2021, 3, 10), 1, At(2021, 4, 1), 1, true},
      {"year: a date is the end of its day", DTU_YEAR, At(2020, 6, 1), 1, At(2020, 1, 1), 1.0 / 366, false},
      {"year: the last day", DTU_YEAR, At(2020, 6, 1), 1, At(2020, 12, 31), 1, false},
      {"year: two years a tic, across the era", DTU_YEAR, At(-2, 6, 1), 2, At(1, 12, 31), 1.5, false},
      {"quarter: calendar quarters", DTU_QUARTER, At(2021, 1, 5), 1, At(2021, 4, 30), 1 + 30.0 / 91, false},
      {"day: noon of the next day", DTU_DAY, At(2021, 3, 10, 8), 1, At(2021, 3, 11, 12, 0, 0, 0), 1.5, true},
      {"day: two days a tic", DTU_DAY, At(2021, 3, 10, 8), 2, At(2021, 3, 11, 12, 0, 0, 0), 0.75, true},
      {"week: seven days from the start's midnight", DTU_WEEK, At(2021, 3, 10, 8), 1, At(2021, 3, 17, 0, 0, 0, 0), 1, true},
      {"week: two weeks a tic", DTU_WEEK, At(2021, 3, 10), 2, At(2021, 3, 17, 0, 0, 0, 0), 0.5, true},
      {"hour: from the whole hour, into the next day", DTU_HOUR, At(2021, 3, 10, 22, 30), 1, At(2021, 3, 11, 1, 0, 0), 3, true},
      {"minute: 90 minutes", DTU_MINUTE, At(2021, 3, 10, 23, 59, 40), 1, At(2021, 3, 11, 1, 29, 0), 90, true},
      {"second: one and a half seconds", DTU_SECOND, At(2021, 3, 10, 23, 59, 59, 0), 1, At(2021, 3, 11, 0, 0, 0, 500), 1.5, true},
      {"day: before the start the tic is negative", DTU_DAY, At(2021, 3, 10), 1, At(2021, 3, 8, 18, 0, 0, 0), -1.25, true},
  };
  for (const Case& c : cases) {
    const auto unit = Unit(c.type, c.start, c.unitsPerTic);
    // Day to minute units count from the start cut down to their own unit. 10 March 8:00 counts
    // from midnight, so noon of the 11th is 36 hours or 1.5 days; 23:59:40 counts from 23:59, so
    // 1:29 is 90 minutes. Dates before the start work the same way: 30 hours earlier is -1.25
    // days.
    EXPECT_NEAR(Tic(*unit, c.date), c.tic, 1e-12) << c.what;
    if (c.inverse) {
      // Compares every field, including whether the milliseconds are set. The hour and minute
      // examples leave them unset, because those units give back whole seconds.
      EXPECT_EQ(Date(*unit, c.tic), c.date) << c.what;
    }
  }
}

TEST_F(TicUnits, DatesComeBackFromTheirTicsInEveryUnitFromDaysToSeconds) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937_64 random(20261215);
  auto pick = [&](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random); };
  auto anyDate = [&](bool milliseconds) {
    int64_t year = pick(-3000, 3000);
    // The calendar goes from year -1 straight to year 1, so a 0 is moved to 1.
    if (year == 0) year = 1;
    const int month = static_cast<int>(pick(1, 12));
    // The day is drawn after month and year because its upper limit depends on both, as with 29
    // February.
    const int day = static_cast<int>(pick(1, DaysInMonth(month, year)));
    return At(year, month, day, static_cast<int>(pick(0, 23)), static_cast<int>(pick(0, 59)),
              static_cast<int>(pick(0, 59)), milliseconds ? static_cast<int>(pick(0, 999)) : -1);
  };
  for (int32_t type : {DTU_WEEK, DTU_DAY, DTU_HOUR, DTU_MINUTE, DTU_SECOND}) {
    // Hours and minutes come back to the whole second; days, weeks and seconds to the millisecond.
    const bool milliseconds = type != DTU_HOUR && type != DTU_MINUTE;
    for (int i = 0; i < 2000; ++i) {
      // Steps above 1 make the conversion divide and multiply by the step, which brings rounding
      // into the round trip.
      const int64_t unitsPerTic = std::vector<int64_t>{1, 2, 5, 30}[static_cast<size_t>(pick(0, 3))];
      const auto unit = Unit(type, anyDate(false), unitsPerTic);
      const tagBIGDATETIME date = anyDate(milliseconds);
      // Exact equality is possible here: 6000 years are about 1.9e14 milliseconds, while a double
      // holds whole numbers exactly up to about 9.0e15. A wider range of years would use up that
      // margin.
      const tagBIGDATETIME back = Date(*unit, Tic(*unit, date));
      // The plus sign passes the year on as a plain value instead of a reference to the field.
      ASSERT_EQ(back, date) << "unit " << type << ", " << unitsPerTic << " per tic, year " << +date.date.year;
    }
  }
}

TEST_F(TicUnits, WeekTicsGrowWithTheDate) {
  std::mt19937_64 random(7);
  // The start lies between the first and the last date of the walk, so the tics go from negative
  // through zero to positive.
  const auto unit = Unit(DTU_WEEK, At(-44, 3, 15, 9), 3);
  double previous = Tic(*unit, At(-200, 1, 1, 0, 0, 0, 0));
  tagBIGDATETIME date = At(-200, 1, 1, 0, 0, 0, 0);
  for (int i = 0; i < 5000; ++i) {
    // The date moves on by at least one day, so even a time of day earlier than the last one gives
    // a later moment, if only by a millisecond. 5000 steps of 20.5 days on average cover about 280
    // years, enough to cross from the years before 1 into those after.
    date.date = date.date + std::uniform_int_distribution<int64_t>(1, 40)(random);
    date.time.FromMilliseconds(std::uniform_int_distribution<int64_t>(0, 86399999)(random));
    const double tic = Tic(*unit, date);
    // Strictly greater: equal tics for two different moments would also be an error.
    ASSERT_GT(tic, previous) << i;
    previous = tic;
  }
}

TEST_F(TicUnits, ConversionsRefuseWhatTheyCannotUse) {
  const tagBIGDATETIME date = At(2021, 3, 10);
  double tic = 0;
  // Every calendar unit must refuse a null date or a null result, and report it through the return
  // value.
  for (int32_t type = DTU_YEAR; type <= DTU_SECOND; ++type) {
    const auto unit = Unit(type, date);
    EXPECT_FALSE(unit->UnitToTic(nullptr, tic)) << type;
    EXPECT_FALSE(unit->TicToUnit(1, nullptr)) << type;
    EXPECT_FALSE(unit->GetEndUnit(1, nullptr)) << type;
  }
  // A unit without a start buffer cannot count from its start.
  std::unique_ptr<CBaseAxisTic> bare(CBaseAxisTic::GetRegisteredCopy(DTU_DAY));
  // New gives a plain object without a start buffer; it is GetRegisteredCopy that adds one. With
  // no start to count from, the conversion has to return false.
  std::unique_ptr<CBaseAxisTic> made(bare->New());
  EXPECT_EQ(made->GetTrueStartUnit(), nullptr);
  EXPECT_FALSE(made->UnitToTic(&date, tic));
  // A null start keeps the zero-filled buffer and still sets the units per tic.
  const void* none = nullptr;
  // The two arguments are handled apart from each other: a missing start does not stop the step of
  // 7 from being stored.
  bare->Setup(none, 7);
  EXPECT_EQ(bare->GetUnitsPerTicSpan(), 7);
  EXPECT_EQ(std::string(static_cast<const char*>(bare->GetTrueStartUnit()), 19), std::string(19, '\0'));
}

// Label fields as the units give them: each introduced by U+00FF; empty fields after the last known one
// are left out, which no format can tell from fields that are there and empty.
std::wstring Fields(const std::vector<std::wstring>& fields) {
  std::wstring text;
  // An empty field still gets its mark, so the fields behind it keep their numbers: {"", "2023"}
  // becomes two marks and then 2023, and the year stays field 1.
  for (const std::wstring& field : fields) text += L'\xFF' + field;
  return text;
}

TEST_F(TicUnits, LabelDataHoldsOneFieldPerTokenAndTheFormatsNameThem) {
  struct Case {
    int32_t type;
    tagBIGDATETIME start;
    unsigned int tic;
    std::wstring data;
    const wchar_t* most;
    const wchar_t* least;
  };
  // The field numbers are the same in every unit: 0 era, 1 year, 2 month, 3 day, 4 A or P, 5 hour,
  // 6 minute, 7 second. A unit stops at the last field it knows. The tics are chosen to carry
  // over: 10 March plus 22 days is 1 April, 22:00 plus 3 hours is 01 on the next day, and 12:58
  // plus 3 minutes is 13:01, written as P, 01, 01. Year -50 plus 2 is -48, given as BC and 0048.
  const Case cases[] = {
      {DTU_YEAR, At(2020, 6, 1), 3, Fields({L"", L"2023"}), L"%1", L"%0"},
      {DTU_YEAR, At(-50, 6, 1), 2, Fields({L"BC", L"0048"}), L"%1", L"%0"},
      {DTU_QUARTER, At(2021, 2, 1), 1, Fields({L"", L"2021", L"Apr"}), L"%2", L"%0 %1"},
      {DTU_MONTH, At(2021, 11, 1), 2, Fields({L"", L"2022", L"Jan"}), L"%2", L"%0 %1"},
      {DTU_WEEK, At(2021, 3, 10), 1, Fields({L"", L"2021", L"Mar", L"17"}), L"%3", L"%0 %1 %2"},
      {DTU_DAY, At(2021, 3, 10), 22, Fields({L"", L"2021", L"Apr", L"01"}), L"%3", L"%0 %1 %2"},
      {DTU_HOUR, At(2021, 3, 10, 22), 3,
       Fields({L"", L"2021", L"Mar", L"11", L"A", L"01"}), L"%5?(%4, %4,)", L"%0 %1 %2"},
      {DTU_MINUTE, At(2021, 3, 10, 12, 58), 3,
       Fields({L"", L"2021", L"Mar", L"10", L"P", L"01", L"01"}), L"%5:%6?(%4, %4,)",
       L"%0 %1 %2"},
      {DTU_SECOND, At(2021, 3, 10, 9, 0, 58), 3,
       Fields({L"", L"2021", L"Mar", L"10", L"A", L"09", L"01", L"01"}), L"%5:%6:%7?(%4, %4,)",
       L"%0 %1 %2"},
  };
  for (const Case& c : cases) {
    const auto unit = Unit(c.type, c.start);
    EXPECT_EQ(std::wstring(unit->TicLabelData(c.tic)), c.data) << c.type;
    EXPECT_STREQ(unit->MostSignificantLabelFormat(), c.most) << c.type;
    EXPECT_STREQ(unit->LeastSignificantLabelFormat(), c.least) << c.type;
    EXPECT_STREQ(unit->LabelSeperators(), L" ");
    EXPECT_EQ(unit->LabelFlow(), CBaseAxisTic::FLOW_FORWARD);
  }
}

// Adds a temporary file to the unit fixture, so that records can be written, looked at byte by
// byte and replaced by altered ones.
class TicRecords : public TicUnits {
 protected:
  void SetUp() override {
    // The types must be registered first, because reading a record looks its type up in the
    // registry.
    TicUnits::SetUp();
    m_pFile = std::tmpfile();
    ASSERT_NE(m_pFile, nullptr);
  }
  void TearDown() override { std::fclose(m_pFile); }
  std::string Bytes() {
    std::fflush(m_pFile);
    // The position right after writing is the number of bytes written, so this must be called with
    // the file still at its end.
    std::string bytes(static_cast<size_t>(std::ftell(m_pFile)), '\0');
    // A stream needs a repositioning call between writing and reading; this one also goes back to
    // the first byte.
    std::rewind(m_pFile);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), m_pFile), bytes.size());
    return bytes;
  }
  void Replace(const std::string& bytes) {
    std::fclose(m_pFile);
    // A fresh file keeps the tail of a longer earlier record from following a shortened one. The
    // file is left at its start, ready for Read.
    m_pFile = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), m_pFile);
    std::rewind(m_pFile);
  }
  FILE* m_pFile = nullptr;
};

TEST_F(TicRecords, AUnitComesBackFromItsRecordAndForeignRecordsAreRefused) {
  // A start that is not the first of its month shows that the record holds the date as given, not
  // the start of the period.
  const tagBIGDATETIME start = At(-753, 4, 21, 6);
  const auto unit = Unit(DTU_MONTH, start, 6);
  ASSERT_EQ(unit->Write(m_pFile), unit.get());
  const std::string record = Bytes();
  // The head is 16 bytes, low byte first: type 3 in four, date size 19 in four, units per tic 6 in
  // eight. The length is passed because the text contains zero bytes and would otherwise end at
  // the first one. The 19 bytes of the start follow, 35 in all.
  std::string expected("\x03\0\0\0\x13\0\0\0\x06\0\0\0\0\0\0\0", 16);
  expected.append(reinterpret_cast<const char*>(&start), 19);
  EXPECT_EQ(record, expected);

  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
  };
  // Each altered record breaks one rule. Byte 4 turns the size from 19 into 20, and byte 0 the
  // type from 3 into 9. 30 bytes leave only 14 of the start's 19, and 12 bytes end in the middle
  // of the units per tic.
  const Case cases[] = {
      {"the record as written", record, true},
      {"a date size that is not the unit's", std::string(record).replace(4, 1, "\x14"), false},
      {"a type that is not registered", std::string(record).replace(0, 1, "\x09"), false},
      {"a start cut short", record.substr(0, 30), false},
      {"a head cut short", record.substr(0, 12), false},
  };
  for (const Case& c : cases) {
    Replace(c.bytes);
    // Read does not fill the unit it is called on; it returns a new one that the caller owns, or
    // null when the record is refused.
    std::unique_ptr<CBaseAxisTic> read(unit->Read(m_pFile));
    ASSERT_EQ(read != nullptr, c.accepted) << c.what;
    if (!read) continue;
    EXPECT_EQ(read->GetUnitType(), static_cast<unsigned long>(DTU_MONTH));
    EXPECT_EQ(read->GetUnitsPerTicSpan(), 6);
    // The start begins after the 16 bytes of the head.
    EXPECT_EQ(std::string(static_cast<const char*>(read->GetTrueStartUnit()), 19), record.substr(16));
  }
  // A null file is refused by both calls with a null result.
  EXPECT_EQ(unit->Read(nullptr), nullptr);
  EXPECT_EQ(unit->Write(nullptr), nullptr);
}

}  // namespace
