// A chart's date axes with their breaks in a document, the axis records of old files, and an axis's
// start moved to its chart's required start.
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/axis_records.h"
#include "core/engine/report_engine.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/date_time_field.h"
#include "tests/core/axis/axis_samples.h"
#include "core/docio/pooled_members.h"
#include "tests/core/docio/chart_part_fixture.h"

namespace {

using axis_samples::At;
using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;

// An axis record holds in field 582 the head of its own chain of break records, or 0 when the axis
// has no breaks.
constexpr int kAxisTemplate = 43, kBreakTemplate = 56;

// Copies the value out, so it stays good after the pool or axis that held it is gone. A null
// pointer becomes nullopt, which keeps "not set" apart from every real value.
template <class T>
std::optional<T> ValueOf(const T* value) {
  return value ? std::optional<T>(*value) : std::nullopt;
}
// Only the face name, the height and the weight take part in the comparison. A difference in
// another field of the LOGFONTW, such as lfItalic, goes unnoticed here.
std::optional<std::tuple<std::wstring, LONG, LONG>> FontOf(const LOGFONTW* font) {
  if (!font) return std::nullopt;
  return std::tuple(GetFaceName(*font), font->lfHeight, font->lfWeight);
}

// What an axis shows, by value, so that an axis read into fresh pools compares with the one written.
struct AxisSnapshot {
  std::optional<CShadow> shadow;
  std::optional<std::tuple<std::wstring, LONG, LONG>> greaterFont, lesserFont;
  std::optional<COLORREF> greaterColour, lesserColour;
  uint32_t zones, borders;
  struct Tics {
    std::optional<COLORREF> colour;
    std::optional<CPenStyle> pen;
    double height;
    bool visible;
    // The heights are doubles compared exactly, without a tolerance: what is read must be the very
    // number that was written.
    bool operator==(const Tics&) const = default;
  } major, minor;
  CTRect<double> rect;
  int leftType, leftStyle, rightType, rightStyle;
  std::optional<CFillStyle> labelFill;
  std::optional<COLORREF> labelColour;
  std::optional<CPenStyle> labelPen;
  std::optional<NODE_TYPE> labelType;
  int orientation;
  uint32_t unitType;
  int secondary, minorTicCount;
  int64_t unitsPerTic;
  std::optional<tagBIGDATETIME> trueStart, trueEnd;
  double tics, visibleTics;
  std::vector<std::pair<tagBIGDATETIME, tagBIGDATETIME>> breaks;
  // True while each break refers to the axis's own unit object, and so true for an axis without
  // breaks.
  bool breaksOnTheUnit;
  // The defaulted comparison takes in every member, so a member added to the struct is compared
  // without further work, provided Snapshot fills it.
  bool operator==(const AxisSnapshot&) const = default;
};

AxisSnapshot::Tics TicsOf(const CTicMarkProperties& tics) {
  return {ValueOf(tics.GetFGColor()), ValueOf(tics.GetPenStyle()), tics.GetHeight(), tics.GetVisibility()};
}

// The braces fill AxisSnapshot in the order its members are declared, so a new member needs its
// value at the same place here. The list of breaks starts empty and breaksOnTheUnit starts true;
// the loop then completes both.
AxisSnapshot Snapshot(const CDeviceAxis& axis) {
  const CDeviceNode& label = axis.GetLabelNode();
  // Null for an axis without units, in which case the snapshot takes 0 units per tic.
  const CBaseAxisTic* unit = axis.GetUnits();
  AxisSnapshot s{ValueOf(axis.GetShadow()), FontOf(axis.GetGreaterFont()), FontOf(axis.GetLesserFont()),
                 ValueOf(axis.GetGreaterFontColor()), ValueOf(axis.GetLesserFontColor()), axis.GetVisibleZones(),
                 axis.GetBorderVisibility(), TicsOf(axis.GetMajorTic()), TicsOf(axis.GetMinorTic()),
                 static_cast<const CTRect<double>&>(axis), axis.GetLeftCap().type, axis.GetLeftCap().style,
                 axis.GetRightCap().type, axis.GetRightCap().style, ValueOf(label.GetFill()),
                 ValueOf(label.GetFgColor()), ValueOf(label.GetFgStyle()), ValueOf(label.GetNodeType()),
                 axis.GetOrientation(), axis.GetUnitType(), axis.GetSecondaryUnit(), axis.GetMinorTicCount(),
                 unit ? unit->GetUnitsPerTicSpan() : 0,
                 ValueOf(static_cast<const tagBIGDATETIME*>(axis.GetTrueStartUnit())), ValueOf(axis.GetTrueEndUnit()),
                 axis.GetNumTics(), axis.GetNumVisibleTics(), {}, true};
  for (int32_t i = 0; i < axis.GetBreaks().Length(); ++i) {
    tagBIGDATETIME start, end;
    axis.GetBreaks()[i].GetRange(&start, &end);
    s.breaks.emplace_back(start, end);
    // Pointers are compared, not values: a break that refers to an equal unit of another axis
    // still counts as wrong.
    s.breaksOnTheUnit = s.breaksOnTheUnit && axis.GetBreaks()[i].GetUnit() == unit;
  }
  return s;
}

// A day scale of that many tics from the start, one unit per tic and two minor tics.
CDeviceAxis DayAxis(const tagBIGDATETIME& start, const tagBIGDATETIME* end, double tics) {
  // A null end gives an axis without a true end. The number of tics is passed on its own and not
  // worked out from the dates, so the caller has to make the two agree.
  CDeviceAxis axis;
  axis = CTRect<double>(1, 2, 11, 2.5);
  axis.SetUnits(DTU_DAY, DTU_MONTH, &start, end, 1, 2);
  axis.SetNumTics(tics);
  return axis;
}

// WriteAxes stores an array of axes and answers the head of the axis chain; ReadAxes opens the
// document through a new file object and fills another array from that head. The head is all that
// passes between them, so tests can also hand ReadAxes one from an old file or one that leads
// nowhere.
class AxesTest : public docio_test::ChartPartTest {
 protected:
  // The head starts at 0 and is set while the part is written, so it may be used only after
  // WritePart has returned.
  uint32_t WriteAxes(const ARRAY<CDeviceAxis>& axes) {
    uint32_t head = 0;
    WritePart([&](CKCXDataFile& file) { return file.WriteAxes(axes, head); });
    return head;
  }
  void ReadAxes(ARRAY<CDeviceAxis>& axes, uint32_t head) {
    CKCXDataFile file(2);
    OpenWithPools(file);
    ASSERT_EQ(file.ReadAxes(axes, head), 0);
  }
  template <class T>
  static int Position(CAttributePool<T>& pool, const T* value) {
    // The pointer is passed on as it is, null included, because an axis need not have every font,
    // colour or pen set.
    return record_chain::PositionOf(pool, value);
  }
};

// The two axes are unlike in nearly everything: the first is dressed, counts days, and has a true
// end and two breaks, while the second counts months, has orientation 1, and has neither end nor
// breaks. A value that slips from one record into the other therefore shows.
TEST_F(AxesTest, TwoAxesWriteTheirBreaksThenTheAxisChainAndReadBackAsTheyWere) {
  const tagBIGDATETIME start = At(2020, 3, 10, 0, 0, 0, 0), end = At(2020, 4, 10, 0, 0, 0, 0);
  ARRAY<CDeviceAxis> axes;
  // From 10 March to 10 April there are 31 days, which at one day per tic makes 31 tics.
  CDeviceAxis first = DayAxis(start, &end, 31);
  axis_samples::Dress(first);
  first.SetVisibleZones(CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW);
  first.SetLeftCap(static_cast<CAP_TYPE>(2), static_cast<CAP_STYLE>(3));
  first.SetRightCap(static_cast<CAP_TYPE>(4), static_cast<CAP_STYLE>(5));
  const std::pair<tagBIGDATETIME, tagBIGDATETIME> gaps[] = {{At(2020, 3, 12, 0, 0, 0, 0), At(2020, 3, 15, 0, 0, 0, 0)},
                                                            {At(2020, 3, 20, 0, 0, 0, 0), At(2020, 3, 25, 0, 0, 0, 0)}};
  for (const auto& [from, to] : gaps) first.AddBreak(&from, &to);
  // The gaps lie apart and within the axis, so AddBreak must keep them as two. The checks of the
  // stored chain below count on that.
  ASSERT_EQ(first.GetBreaks().Length(), 2);
  axes.Insert(first);
  CDeviceAxis second;
  second = CTRect<double>(0, 0, 0.5, 6);
  second.SetOrientation(1);
  second.SetUnits(DTU_MONTH, DTU_YEAR, &start, nullptr, 3, 0);
  second.SetNumTics(12.5);
  axes.Insert(second);
  // Taken by value before the writing, so the comparison at the end does not depend on the axes or
  // on the pools they were drawn from.
  AxisSnapshot written[] = {Snapshot(axes[0]), Snapshot(axes[1])};
  // An axis is stored from the start of the unit period holding its true start.
  written[1].trueStart = At(2020, 3, 1, 0, 0, 0, 0);

  const uint32_t head = WriteAxes(axes);
  CPools& pools = *GetPools();
  // Collected in the order of the axes and followed only after the axis chain has been walked to
  // its end.
  std::vector<uint32_t> breakHeads;
  EXPECT_EQ(ForEachInChain(head, kAxisTemplate,
                           [&](CDataRecord& r, size_t k) {
                             const CDeviceAxis& axis = axes[static_cast<int32_t>(k)];
                             // Pooled members are stored as positions. The pool is asked for the
                             // same value here, so no position has to be known in advance.
                             ExpectNumber<LONG>(r, 314, Position(pools.m_Shadows, axis.GetShadow()));
                             ExpectNumber<LONG>(r, 315, Position(pools.m_Fonts, axis.GetGreaterFont()));
                             ExpectNumber<LONG>(r, 316, Position(pools.m_Fonts, axis.GetLesserFont()));
                             ExpectNumber<LONG>(r, 317, Position(pools.m_Colors, axis.GetGreaterFontColor()));
                             ExpectNumber<LONG>(r, 318, Position(pools.m_Colors, axis.GetLesserFontColor()));
                             // 12 is ZONE_MAIN and ZONE_TICS_BELOW together. The number is written
                             // out, so a change to the flags' values, which would alter the
                             // meaning of stored documents, shows here.
                             ExpectNumber<ULONG>(r, 319, k == 0 ? 12u : 0u);
                             ExpectNumber<ULONG>(r, 320, k == 0 ? static_cast<uint32_t>(DIR_TOP | DIR_BOTTOM) : 0u);
                             // Each kind of tic takes four fields in a row for colour, pen, height
                             // and visibility: 321 to 324 for the major tics and 325 to 328 for
                             // the minor ones.
                             for (const auto& [tics, fields] :
                                  {std::pair{&axis.GetMajorTic(), 321u}, std::pair{&axis.GetMinorTic(), 325u}}) {
                               ExpectNumber<LONG>(r, fields, Position(pools.m_Colors, tics->GetFGColor()));
                               ExpectNumber<LONG>(r, fields + 1, Position(pools.m_Pens, tics->GetPenStyle()));
                               ExpectNumber<double>(r, fields + 2, tics->GetHeight());
                               ExpectNumber<bool>(r, fields + 3, tics->GetVisibility());
                             }
                             const CBindingObjField* binding = r.GetFieldData<CBindingObjField>(329);
                             ASSERT_NE(binding, nullptr);
                             EXPECT_EQ(static_cast<const CTRect<double>&>(binding->GetValue()),
                                       static_cast<const CTRect<double>&>(axis));
                             // The first axis's caps are checked against the numbers given above,
                             // all four different, so swapped sides or a type taken for a style
                             // cannot pass.
                             ExpectNumber<int>(r, 332, k == 0 ? 2 : axis.GetLeftCap().type);
                             ExpectNumber<int>(r, 333, k == 0 ? 3 : axis.GetLeftCap().style);
                             ExpectNumber<int>(r, 334, k == 0 ? 4 : axis.GetRightCap().type);
                             ExpectNumber<int>(r, 335, k == 0 ? 5 : axis.GetRightCap().style);
                             const CDeviceNode& label = axis.GetLabelNode();
                             ExpectNumber<LONG>(r, 336, Position(pools.m_Fills, label.GetFill()));
                             ExpectNumber<LONG>(r, 337, Position(pools.m_Colors, label.GetFgColor()));
                             ExpectNumber<LONG>(r, 338, Position(pools.m_Pens, label.GetFgStyle()));
                             ExpectNumber<LONG>(r, 339, Position(pools.m_NodeTypes, label.GetNodeType()));
                             breakHeads.push_back(record_chain::Number<ULONG>(r, 582));
                             ExpectNumber<ULONG>(r, 585, k == 0 ? DTU_DAY : DTU_MONTH);
                             ExpectNumber<ULONG>(r, 587, k == 0 ? DTU_MONTH : DTU_YEAR);
                             // The start of the unit period holding the true start.
                             ExpectField<CDateTimeField>(r, 588, k == 0 ? start : At(2020, 3, 1, 0, 0, 0, 0));
                             ExpectNumber<int64_t>(r, 589, k == 0 ? 1 : 3);
                             ExpectNumber<int>(r, 590, k == 0 ? 2 : 0);
                             ExpectNumber<double>(r, 591, k == 0 ? 31 : 12.5);
                             // The field is written even without a true end and then holds an
                             // empty date, as for the second axis.
                             ExpectField<CDateTimeField>(r, 592, k == 0 ? end : tagBIGDATETIME());
                             ExpectNumber<int>(r, 657, k == 0 ? 0 : 1);
                           }),
            2u);
  // The first axis's look is pooled; the second's is not.
  EXPECT_GE(Position(pools.m_Fonts, axes[0].GetGreaterFont()), 0);
  ASSERT_EQ(breakHeads.size(), 2u);
  EXPECT_EQ(breakHeads[1], 0u) << "an axis without breaks";
  std::vector<std::pair<tagBIGDATETIME, tagBIGDATETIME>> stored;
  EXPECT_EQ(ForEachInChain(breakHeads[0], kBreakTemplate,
                           [&](CDataRecord& r, size_t) {
                             const CDateTimeField* from = r.GetFieldData<CDateTimeField>(583);
                             const CDateTimeField* to = r.GetFieldData<CDateTimeField>(584);
                             ASSERT_TRUE(from && to);
                             stored.emplace_back(from->GetValue(), to->GetValue());
                           }),
            2u);
  // The breaks must be stored in the order they were added, with both dates exact.
  EXPECT_EQ(stored, (std::vector(std::begin(gaps), std::end(gaps))));
  // An axis record names the head of its break chain, so that head has to be known before the axis
  // is written. The smaller number shows the order was kept.
  EXPECT_LT(breakHeads[0], head) << "the break chain comes first";

  ARRAY<CDeviceAxis> read;
  // One axis is already in the array, so a length of 2 after the reading shows that the old
  // content was replaced and not added to.
  read.Insert(CDeviceAxis());
  ReadAxes(read, head);
  ASSERT_EQ(read.Length(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const AxisSnapshot back = Snapshot(read[i]);
    // The whole snapshot is compared without saying which member differs; the three checks after
    // it print their own values when they fail.
    EXPECT_TRUE(back == written[i]);
    EXPECT_EQ(back.breaks, written[i].breaks);
    EXPECT_EQ(back.visibleTics, written[i].visibleTics) << "the breaks' tics are hidden again";
    EXPECT_EQ(back.rect, written[i].rect) << "and the axis keeps its length";
  }
}

// The middle axis has no units and stands between two that have. Values left over from the first
// would show in its record, and values left over in the reader would show in the axis read back.
TEST_F(AxesTest, AnAxisWithoutUnitsBetweenTwoWithUnitsStoresNoneOfTheirs) {
  const tagBIGDATETIME start = At(1999, 12, 1, 0, 0, 0, 0), end = At(2000, 1, 1, 0, 0, 0, 0);
  const tagBIGDATETIME from = At(1999, 12, 5, 0, 0, 0, 0), to = At(1999, 12, 9, 0, 0, 0, 0);
  ARRAY<CDeviceAxis> axes;
  for (int i = 0; i < 3; ++i) {
    CDeviceAxis axis = i == 1 ? CDeviceAxis() : DayAxis(start, &end, 31);
    // The bare axis gets no break, so its field 582 must be 0 while its neighbours' lead to a
    // chain.
    if (i != 1) axis.AddBreak(&from, &to);
    axes.Insert(axis);
  }
  const uint32_t head = WriteAxes(axes);
  EXPECT_EQ(ForEachInChain(head, kAxisTemplate,
                           [&](CDataRecord& r, size_t k) {
                             if (k != 1) {
                               EXPECT_NE(record_chain::Number<ULONG>(r, 582), 0u);
                               return;
                             }
                             ExpectNumber<ULONG>(r, 582, 0);
                             ExpectNumber<ULONG>(r, 585, 0);
                             // The secondary unit is stored unsigned, so "none" appears as 32 set
                             // bits, the pattern of -1. The units per tic and the count of minor
                             // tics are signed and hold -1 itself.
                             ExpectNumber<ULONG>(r, 587, 0xFFFFFFFF);
                             ExpectField<CDateTimeField>(r, 588, tagBIGDATETIME());
                             ExpectNumber<int64_t>(r, 589, -1);
                             ExpectNumber<int>(r, 590, -1);
                             ExpectField<CDateTimeField>(r, 592, tagBIGDATETIME());
                           }),
            3u);
  ARRAY<CDeviceAxis> read;
  ReadAxes(read, head);
  ASSERT_EQ(read.Length(), 3);
  // The values stored for "none" must not be turned into a scale: -1 units per tic or an empty
  // start would otherwise yield a unit that means nothing.
  EXPECT_EQ(read[1].GetUnits(), nullptr);
  EXPECT_EQ(read[1].GetTrueEndUnit(), nullptr);
  EXPECT_EQ(read[1].GetBreaks().Length(), 0);
  for (const int32_t i : {0, 2}) {
    EXPECT_EQ(read[i].GetUnitType(), uint32_t{DTU_DAY});
    EXPECT_EQ(read[i].GetBreaks().Length(), 1);
  }
}

// The axis records of old files, written at their versions with the fields each version carries.
TEST_F(AxesTest, OldAxisRecordsReadWithTheScaleTheirVersionStored) {
  const tagBIGDATETIME start = At(2001, 5, 1, 0, 0, 0, 0), end = At(2001, 6, 1, 0, 0, 0, 0);
  const tagBIGDATETIME from = At(2001, 5, 3, 0, 0, 0, 0), to = At(2001, 5, 8, 0, 0, 0, 0);
  // Puts the count into the raw bits of the double, as the older records hold it. Read as a
  // number, 31 would be about 1.5e-322, so the reader has to take the integer from the bits.
  const auto u32Tics = [](uint32_t n) { return std::bit_cast<double>(uint64_t{n}); };
  const struct {
    const char* name;
    uint32_t version;
    double storedTics;  // field 591 as written
    // Written only from version 356 on. The 355 case gives an end here that its record never
    // holds, and so expects no true end.
    tagBIGDATETIME storedEnd;
    bool hasUnit;
    // Left empty where no unit is expected, which also skips the checks of the start, the
    // secondary unit and the minor tics.
    std::optional<double> tics;
    std::optional<tagBIGDATETIME> trueEnd;
    int breaks;
    // Stored as 1 from version 370 on; the older cases carry no such field and must read as 0.
    int orientation;
  } cases[] = {
      {"351: the look alone", 351, 0, tagBIGDATETIME(), false, std::nullopt, std::nullopt, 0, 0},
      {"353: a unit type and breaks, the unit reset after them", 353, 0, tagBIGDATETIME(), false, std::nullopt,
       std::nullopt, 1, 0},
      {"355: tics as a 32-bit count and no true end", 355, u32Tics(31), end, true, 31.0, std::nullopt, 1, 0},
      {"371: tics as a 32-bit count", 371, u32Tics(40), end, true, 40.0, end, 1, 1},
      {"768: an empty true end is none", 768, 12.5, tagBIGDATETIME(), true, 12.5, std::nullopt, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts afresh, so nothing an earlier version's file left behind can help the next
    // one.
    Restart();
    uint32_t head = 0;
    WriteOldFile(c.version, [&](CKCXDataFile& file) {
      uint32_t breaks = 0;
      // The break chain is written before the axis because the axis record needs its head. At
      // version 351 there is neither the chain nor the field that names it.
      if (c.version >= 352) {
        StoredChain chain(file, kBreakTemplate);
        Set(chain.Record(), 583, CDateTimeField(from));
        Set(chain.Record(), 584, CDateTimeField(to));
        chain.Write();
        breaks = chain.Head();
      }
      StoredChain axis(file, kAxisTemplate);
      CDataRecord& r = axis.Record();
      // -1 in each pooled field means that none is set, which is why the shadow must read back as
      // null.
      for (const uint32_t field : {314u, 315u, 316u, 317u, 318u, 321u, 322u, 325u, 326u, 336u, 337u, 338u, 339u}) {
        Set(r, field, CNumberField<LONG>(-1));
      }
      Set(r, 319, CNumberField<ULONG>(CDeviceAxis::ZONE_MAIN));
      Set(r, 320, CNumberField<ULONG>(3));
      Set(r, 323, CNumberField<double>(0.25));
      Set(r, 324, CNumberField<bool>(true));
      Set(r, 327, CNumberField<double>(0.125));
      Set(r, 328, CNumberField<bool>(false));
      Set(r, 329, CBindingObjField(BINDING_OBJ(CTRect<double>{1, 1, 7, 1.5})));
      // Field minus 330 gives each cap value a number of its own: left type 2, left style 3, right
      // type 4 and right style 5.
      for (const uint32_t field : {332u, 333u, 334u, 335u}) Set(r, field, CNumberField<int>(static_cast<int>(field) - 330));
      if (c.version >= 352) {
        Set(r, 582, CNumberField<ULONG>(breaks));
        // At version 353 this type is all there is of the scale. Without a start or a number of
        // units per tic the axis ends up with no unit, though its break is kept.
        Set(r, 585, CNumberField<ULONG>(DTU_DAY));
      }
      if (c.version >= 355) {
        Set(r, 587, CNumberField<ULONG>(DTU_MONTH));
        Set(r, 588, CDateTimeField(start));
        Set(r, 589, CNumberField<int64_t>(1));
        Set(r, 590, CNumberField<int>(4));
        // For 355 and 371 the double only carries the bits of a count; for 768 it is the number of
        // tics itself.
        Set(r, 591, CNumberField<double>(c.storedTics));
      }
      if (c.version >= 356) Set(r, 592, CDateTimeField(c.storedEnd));
      if (c.version >= 370) Set(r, 657, CNumberField<int>(1));
      axis.Write();
      head = axis.Head();
    });
    ARRAY<CDeviceAxis> read;
    ReadAxes(read, head);
    ASSERT_EQ(read.Length(), 1);
    const CDeviceAxis& axis = read[0];
    EXPECT_EQ(axis.GetVisibleZones(), uint32_t{CDeviceAxis::ZONE_MAIN});
    EXPECT_EQ(axis.GetBorderVisibility(), 3u);
    EXPECT_EQ(axis.GetMajorTic().GetHeight(), 0.25);
    EXPECT_TRUE(axis.GetMajorTic().GetVisibility());
    EXPECT_EQ(axis.GetMinorTic().GetHeight(), 0.125);
    EXPECT_EQ(axis.GetShadow(), nullptr);
    EXPECT_EQ(static_cast<const CTRect<double>&>(axis), (CTRect<double>{1, 1, 7, 1.5}));
    EXPECT_EQ(axis.GetLeftCap().type, 2);
    EXPECT_EQ(axis.GetRightCap().style, 5);
    EXPECT_EQ(axis.GetOrientation(), c.orientation);
    EXPECT_EQ(axis.GetUnits() != nullptr, c.hasUnit);
    if (c.tics) {
      EXPECT_EQ(axis.GetNumTics(), *c.tics);
      EXPECT_EQ(axis.GetSecondaryUnit(), DTU_MONTH);
      EXPECT_EQ(axis.GetMinorTicCount(), 4);
      EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(axis.GetTrueStartUnit()), start);
    }
    // A null end becomes nullopt, so "no true end" and the exact date are covered by the same
    // comparison.
    EXPECT_EQ(ValueOf(axis.GetTrueEndUnit()), c.trueEnd);
    ASSERT_EQ(axis.GetBreaks().Length(), c.breaks);
    // The dates are checked only on an axis that has a unit. For version 353, whose unit is reset,
    // the count of breaks is all that is looked at.
    if (c.hasUnit && c.breaks == 1) {
      tagBIGDATETIME s, e;
      axis.GetBreaks()[0].GetRange(&s, &e);
      EXPECT_EQ(s, from);
      EXPECT_EQ(e, to);
    }
  }
}

// Version 341 is given a head of 40 that leads nowhere and must not be followed; version 768 is
// given 0, which means no axis. Both readings succeed and empty the array, which held one axis
// before.
TEST_F(AxesTest, AFileBeforeTheAxesOrAHeadOfNoAxisGivesNoAxes) {
  for (const uint32_t version : {341u, 768u}) {
    SCOPED_TRACE(version);
    WriteOldFile(version, [](CKCXDataFile&) {});
    ARRAY<CDeviceAxis> read;
    read.Insert(CDeviceAxis());
    ReadAxes(read, version == 768 ? 0u : 40u);
    EXPECT_EQ(read.Length(), 0);
  }
}

TEST_F(AxesTest, AChainLeadingPastTheFilesEndFailsTheRead) {
  // 16777216 as a position, far beyond the little that is written to the file below.
  constexpr uint32_t kPastTheEnd = 1u << 24;
  uint32_t head = 0;
  // An axis record whose break head leads nowhere.
  WriteOldFile(768, [&](CKCXDataFile& file) {
    StoredChain chain(file, kAxisTemplate);
    for (uint32_t field = 314; field <= 318; ++field) Set(chain.Record(), field, CNumberField<LONG>(-1));
    // The axis record itself can be read; only the chain of breaks it names is out of reach.
    Set(chain.Record(), 582, CNumberField<ULONG>(kPastTheEnd));
    Set(chain.Record(), 585, CNumberField<ULONG>(DTU_DAY));
    chain.Write();
    head = chain.Head();
  });
  // The first head is past the end itself; the second leads to a good axis record whose breaks are
  // past the end. Both must fail with kDamaged, so a broken inner chain is reported and not taken
  // for an axis without breaks.
  for (const uint32_t at : {kPastTheEnd, head}) {
    SCOPED_TRACE(at);
    CKCXDataFile file(2);
    Open(file);
    ARRAY<CDeviceAxis> read;
    EXPECT_EQ(file.ReadAxes(read, at), record_chain::kDamaged);
  }
}

TEST_F(AxesTest, AnAxisStartMovesToTheChartsExpandedRequiredStartKeepingItsScale) {
  CReportEngine chart(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE);
  // A month alone: its first instant.
  chart.SetReqStartDate(At(2020, 3, 0));
  const tagBIGDATETIME expanded = At(2020, 3, 1, 0, 0, 0, 0), end = At(2020, 4, 10, 0, 0, 0, 0);
  const tagBIGDATETIME stored = At(2020, 3, 10, 0, 0, 0, 0);
  CDeviceAxis moved;
  // At two days per tic, the 31 days from 10 March to 10 April make the 15.5 tics set next.
  moved.SetUnits(DTU_DAY, DTU_MONTH, &stored, &end, 2, 3);
  moved.SetNumTics(15.5);
  AlignAxisStartToChart(chart, moved);
  ASSERT_NE(moved.GetUnits(), nullptr);
  // Only the start moves, from 10 March to 1 March. The span is now 40 days, which would be 20
  // tics, yet the count stays at 15.5 and the end at 10 April.
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(moved.GetTrueStartUnit()), expanded);
  EXPECT_EQ(moved.GetUnitType(), uint32_t{DTU_DAY});
  EXPECT_EQ(moved.GetSecondaryUnit(), DTU_MONTH);
  EXPECT_EQ(moved.GetUnits()->GetUnitsPerTicSpan(), 2);
  EXPECT_EQ(moved.GetMinorTicCount(), 3);
  EXPECT_EQ(moved.GetNumTics(), 15.5);
  EXPECT_EQ(ValueOf(moved.GetTrueEndUnit()), std::optional(end));

  // Already there, or without a true end: the scale is not installed again, so the tics stay built.
  CDeviceAxis there = DayAxis(expanded, &end, 10);
  // Its start of 10 March differs from the chart's 1 March, so it is the missing true end alone
  // that keeps it where it is.
  CDeviceAxis endless = DayAxis(stored, nullptr, 10);
  for (CDeviceAxis* axis : {&there, &endless}) {
    // The tics must be built before the call; otherwise they could be dirty already and the check
    // of IsTicTypeDirty would prove nothing.
    ASSERT_TRUE(axis->BuildTicTypeList());
    const CBaseAxisTic* unit = axis->GetUnits();
    const tagBIGDATETIME before = *static_cast<const tagBIGDATETIME*>(axis->GetTrueStartUnit());
    AlignAxisStartToChart(chart, *axis);
    // The same unit object must still be in place, since installing the scale again would also
    // mark the built tics as dirty.
    EXPECT_EQ(axis->GetUnits(), unit);
    EXPECT_FALSE(axis->IsTicTypeDirty());
    EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(axis->GetTrueStartUnit()), before);
  }
}

}  // namespace
