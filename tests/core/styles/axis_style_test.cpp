// The axis style: its kind, completeness, fills, stored record, undo record and preview.
#include "core/styles/axis_style.h"
#include "tests/support/log_font.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/devices/convert_pix.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/local_clock.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/support/reference.h"

#include "tests/core/foundations/journal_walker.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"
#include "tests/support/style_checks.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::Fill;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Values an axis style may leave out, and the two tic kinds hidden, as bits.
enum : unsigned {
  // Bits combine with |, and a set bit means that Axis leaves the value out or hides the tic
  // marks. Passing 0 therefore gives a full set.
  kBoxFill = 1 << 0,
  kBoxColor = 1 << 1,
  kBoxPen = 1 << 2,
  kBoxKind = 1 << 3,
  kGreaterFont = 1 << 4,
  kLesserFont = 1 << 5,
  kGreaterColor = 1 << 6,
  kLesserColor = 1 << 7,
  kMinorColor = 1 << 8,
  kMinorPen = 1 << 9,
  kMajorColor = 1 << 10,
  kMajorPen = 1 << 11,
  kMinorHidden = 1 << 12,
  kMajorHidden = 1 << 13,
};

// A colour or pen that is left out is never set, rather than set to a default, so completeness can
// tell the difference.
void Tic(CTicMarkProperties& tic, bool hidden, bool noColor, bool noPen, double height) {
  const COLORREF color = 0x404040;
  const CPenStyle pen(0, 1.0 / 72);
  tic.SetVisibility(!hidden);
  tic.SetHeight(height);
  if (!noColor) tic.SetFGColor(&color);
  if (!noPen) tic.SetPenStyle(&pen);
}

// Builds a fresh set from its arguments alone, so two calls with the same arguments compare equal;
// the tests use this to state the expected payload after a copy, undo or redo.
CAxisPropertySet Axis(unsigned omitted = 0, COLORREF boxFill = 0x00C0C0C0) {
  CAxisPropertySet set;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, boxFill);
  const COLORREF outline = 0x101010, greaterColor = 0x202020, lesserColor = 0x303030;
  const CPenStyle pen;
  if (!(omitted & kBoxFill)) set.m_Node.SetFill(&fill);
  if (!(omitted & kBoxColor)) set.m_Node.SetFgColor(&outline);
  if (!(omitted & kBoxPen)) set.m_Node.SetFgStyle(&pen);
  if (!(omitted & kBoxKind)) set.m_Node.SetNodeType(NODE_TYPE(3));
  const LOGFONTW greater = testing_support::LogFont({.height = 12});
  const LOGFONTW lesser = testing_support::LogFont({.height = 8});
  if (!(omitted & kGreaterFont)) set.m_Axis.SetGreaterFont(&greater);
  if (!(omitted & kLesserFont)) set.m_Axis.SetLesserFont(&lesser);
  if (!(omitted & kGreaterColor)) set.m_Axis.SetGreaterFontColor(&greaterColor);
  if (!(omitted & kLesserColor)) set.m_Axis.SetLesserFontColor(&lesserColor);
  // The two tic kinds get different heights, 0.05 and 0.1, so exchanging them in a comparison or a
  // record does not go unnoticed.
  Tic(set.m_MinorTic, omitted & kMinorHidden, omitted & kMinorColor, omitted & kMinorPen, 0.05);
  Tic(set.m_MajorTic, omitted & kMajorHidden, omitted & kMajorColor, omitted & kMajorPen, 0.1);
  return set;
}

using AxisStyleTest = testing_support::StartedLibrary;

TEST_F(AxisStyleTest, IsAKindOfItsOwn) {
  const CDeviceAxisStyle style(Axis());
  EXPECT_EQ(style.Type(), 4u);
  EXPECT_EQ(CDeviceAxisStyle::FromStyle(static_cast<const CGBaseObjectStyle*>(&style)), &style);
  for (const auto& other : testing_support::EveryStyleKind()) {
    // The list of kinds includes the axis style itself, which would be recognised and must be
    // skipped.
    if (other->Type() == 4) continue;
    SCOPED_TRACE(other->Type());
    // Styles of different kinds compare as 1 in both directions, so the result says only that they
    // differ and cannot be used to sort them. Within one kind the sign does reverse, as checked
    // below.
    EXPECT_EQ(style.Compare(*other), 1);
    EXPECT_EQ(other->Compare(style), 1);
    EXPECT_EQ(CDeviceAxisStyle::FromStyle(other.get()), nullptr);
  }

  EXPECT_EQ(style.Compare(CDeviceAxisStyle(Axis())), 0);
  const CDeviceAxisStyle other(Axis(kLesserColor));
  EXPECT_NE(style.Compare(other), 0);
  EXPECT_EQ(style.Compare(other), -other.Compare(style));

  CDeviceAxisStyle target(Axis());
  target.SetLock(true);
  // Copying from another kind is a no-op: the payload must still equal a fresh Axis(). A copy from
  // the same kind replaces the payload, and the target's lock survives both.
  target.CopyData(CConnectorStyle());
  EXPECT_TRUE(target.Get() == Axis());
  target.CopyData(other);
  EXPECT_TRUE(target.Get() == other.Get());
  EXPECT_TRUE(target.IsLocked());
}

TEST_F(AxisStyleTest, CompleteWhenEveryDrawnValueIsSet) {
  struct Case {
    const char* name;
    unsigned omitted;
    bool complete;
  };
  // Box, font and font colour values are needed unconditionally, while a tic kind's colour and pen
  // count only when that kind is visible. The last row hides the minor marks and omits the major
  // pen, to show that each kind is judged by its own visibility.
  const Case cases[] = {
      {"everything", 0, true},
      {"hidden tic marks need no colour or pen",
       kMinorHidden | kMajorHidden | kMinorColor | kMinorPen | kMajorColor | kMajorPen, true},
      {"hidden minor tic marks without colour", kMinorHidden | kMinorColor, true},
      {"no box fill", kBoxFill, false},
      {"no box outline colour", kBoxColor, false},
      {"no box outline pen", kBoxPen, false},
      {"no box kind", kBoxKind, false},
      {"no greater font", kGreaterFont, false},
      {"no lesser font", kLesserFont, false},
      {"no greater font colour", kGreaterColor, false},
      {"no lesser font colour", kLesserColor, false},
      {"visible minor tic marks without colour", kMinorColor, false},
      {"visible minor tic marks without pen", kMinorPen, false},
      {"visible major tic marks without colour", kMajorColor, false},
      {"visible major tic marks without pen", kMajorPen | kMinorHidden, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CDeviceAxisStyle(Axis(c.omitted)).IsComplete(), c.complete);
  }
}

TEST_F(AxisStyleTest, FillsAreTheLabelBoxFillAlone) {
  CDeviceAxisStyle style(Axis(0, 0x10));
  ARRAY<CFillStyle> fills;
  style.GetFills(fills);
  ASSERT_EQ(fills.Length(), 1);
  EXPECT_EQ(fills[0].m_Color1, 0x10u);

  ARRAY<CFillStyle> next;
  next.Insert(Fill(CFillStyle::FILL_SOLID, 0x20));
  style.SetFills(next);
  EXPECT_EQ(style.Get().m_Node.GetFill()->m_Color1, 0x20u);

  ARRAY<CFillStyle> mapped;
  style.GetMapFills(mapped);
  EXPECT_EQ(mapped.Length(), 0);
  // The 0x30 fill goes in at the front, so a style that took the first map fill would turn 0x30.
  // The axis has no map fills: it takes none, returns the unchanged index 0 and keeps 0x20.
  next.Insert(Fill(CFillStyle::FILL_SOLID, 0x30), 0);
  EXPECT_EQ(style.SetMapFills(next, 0), 0);
  EXPECT_EQ(style.Get().m_Node.GetFill()->m_Color1, 0x20u);
}

TEST_F(AxisStyleTest, StoredAsHeadThenAxisMinorMajorAndBox) {
  CDeviceAxisStyle style(Axis());
  style.SetDefault(true);
  const CAxisPropertySet& set = style.Get();
  // The order is part of the stored format, and the label box comes last although Axis sets it
  // first.
  const std::string record =
      RecordOf(set.m_Axis) + RecordOf(set.m_MinorTic) + RecordOf(set.m_MajorTic) + RecordOf(set.m_Node);
  testing_support::ExpectStoredAsHeadThen(style, record);
}

TEST_F(AxisStyleTest, PreviewDrawsAYearFromTodayInsideItsShadow) {
  // The preview starts from today and writes dates, so the clock and the date format are both
  // fixed before drawing; otherwise the picture would differ from its reference from one day or
  // setting to the next.
  const ScopedLocalClock clock(LocalDateTime{2024, 6, 15, 9, 30, 0, 0});
  ApplyDllDateFormat(L"d MMM yyyy");
  constexpr COLORREF kBoxFill = RGB(255, 236, 160);
  CAxisPropertySet set = Axis(0, kBoxFill);
  // A shadow up and to the left makes the preview start where the shadow leaves room for it.
  const CShadow shadow = CShadow::GetStandardShadow(DIR_TOP_LEFT);
  set.m_Axis.SetShadow(&shadow);
  const CDeviceAxisStyle style(set);
  // The shown part reaches past the box, so the test sees where the axis ends.
  gdi::ImageTarget picture(440, 70);
  const CRect box(0, 0, 420, 70), shown(0, 0, 440, 70);
  {
    CDC dc;
    // The picture lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that was never allocated with new. The inner scope ends
    // the device context before the pixels are read.
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    style.Draw(&dc, box, shown);
  }
  // The offset is the room the shadow takes at the top left. It has to be positive because the
  // shadow check below reads pixels to the left of this corner.
  const CPoint corner = shadow.GetParentOffset();
  ASSERT_GT(corner.x, 0);
  const auto near = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 30 && std::abs(GetGValue(a) - GetGValue(b)) < 30 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 40;
  };
  // Red between 101 and 234 and equal to blue: this excludes the white background, the black end
  // of the range and the yellowish box fill, whose red is 255.
  const auto grey = [](COLORREF c) { return GetRValue(c) < 235 && GetRValue(c) > 100 && GetRValue(c) == GetBValue(c); };
  // The label box starts at the corner; the first major mark hangs below it at the axis's left end.
  EXPECT_TRUE(near(picture.Pixel(corner.x + 3, corner.y + 3), kBoxFill));
  // Walks down from inside the box until the fill stops, so the mark is found whatever height the
  // label font gives the box. The limit of 70 is the picture's height and keeps the reads inside
  // it.
  int boxBottom = corner.y + 3;
  while (boxBottom < 70 && near(picture.Pixel(corner.x + 3, boxBottom), kBoxFill)) ++boxBottom;
  // Three pixels further down is past the box outline. The mark's red is 0x40, well under 0x80,
  // while the empty background would be 255.
  EXPECT_LT(GetRValue(picture.Pixel(corner.x, boxBottom + 3)), 0x80) << "first major mark";
  // The axis is as long as the box less a sixteenth of an inch on each side: nothing past its end.
  const int end = corner.x + 420 - 2 * 6;
  EXPECT_TRUE(near(picture.Pixel(end - 3, corner.y + 3), kBoxFill));
  EXPECT_EQ(picture.Pixel(end + 2, corner.y + 3), RGB(255, 255, 255));
  EXPECT_TRUE(grey(picture.Pixel(corner.x - 3, corner.y + 12))) << "shadow left of the box";
  // The single pixels above tell which part has moved; the comparison with the reference covers
  // the rest of the drawing, such as the text.
  EXPECT_LT(testing_support::DifferenceFromReference(picture, "style_preview.png", "axis"), 0.002);
}

using AxisStyleJournalTest = testing_support::StartedJournalTest;

TEST_F(AxisStyleJournalTest, UndoAndRedoRestoreThePayload) {
  testing_support::StyleOwner<CDeviceAxisStyle> owner;
  owner.style.Set(Axis());
  owner.jstartTransaction();
  // The payload is written once before the change and once after it. Undo needs the first copy and
  // redo the second, so moving the change outside the two writes would leave one of them with the
  // wrong state.
  ASSERT_TRUE(owner.jwrite(JOURNAL_BEFORE));
  // The new payload lacks the greater font as well as having other values, so undo must bring an
  // absent value back and redo must clear it again, not merely overwrite what is there.
  owner.style.Set(Axis(kMajorHidden | kGreaterFont, 0x0000FF));
  ASSERT_TRUE(owner.jwrite(JOURNAL_AFTER));

  journal_test::JournalWalker walker;
  // The walker has to be told which object a journal entry belongs to; this hands it the owner,
  // whose style then receives the restored payload.
  walker.On(KcxTypes::KCX_CGAnnotation, [&](const cKCXobject&) { return &owner; });
  ASSERT_TRUE(walker.Undo());
  EXPECT_TRUE(owner.style.Get() == Axis());
  ASSERT_TRUE(walker.Redo());
  EXPECT_TRUE(owner.style.Get() == Axis(kMajorHidden | kGreaterFont, 0x0000FF));

  JOURNAL_OPERATIONS op = JOURNAL_BEFORE;
  // Called directly on the style with this operation, both functions return false, and the payload
  // stays as redo left it.
  EXPECT_FALSE(owner.style.jwrite(owner, op));
  EXPECT_FALSE(owner.style.jread(owner, op));
  EXPECT_TRUE(owner.style.Get() == Axis(kMajorHidden | kGreaterFont, 0x0000FF));
}

}  // namespace
