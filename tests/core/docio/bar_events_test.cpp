// The graphic events of an event's bars and chronology rows: box, caption and icon written with their
// looks as pool positions and read back through the pools, and old records given the looks of their time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/engine/time_line_event.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/event_file_fixture.h"
#include "tests/support/log_font.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Or;
using docio_test::RectOf;
using docio_test::Set;
using Rect = CTRect<double>;

// Template of a bar event's record, used both to build old records and to recognise the ones
// WriteBarEvents produces.
constexpr int kBarEventTemplate = 12;

// Wraps a rectangle through the assignment that BINDING_OBJ has for it; whatever else the object
// holds keeps its default.
BINDING_OBJ Binding(const Rect& rect) {
  BINDING_OBJ binding;
  binding = rect;
  return binding;
}

// Sets only the kind and the first colour, so a gradient made here has a default second colour.
CFillStyle FillOfKind(int32_t kind, COLORREF colour) {
  CFillStyle fill;
  fill.m_nKind = kind;
  fill.m_Color1 = colour;
  return fill;
}


// Adds a writer for records of older versions to the document fixture. Tests call it first and
// then open the same document with a new CKCXDataFile.
class BarEventsTest : public docio_test::EventDocumentTest {
 protected:
  // One template-12 record at the version with the boxes' rectangles, every pool position -1 but the
  // old box colour's, and a top-aligned caption on the left where the version stores them; its offset.
  // A colour chain of one colour comes first when one is given.
  ULONG WriteOldRecord(uint32_t version, const Rect& box, const Rect& caption, LONG boxColour,
                       const COLORREF* colour = nullptr) {
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
    // The colour chain is a single template-3 record with the colour in field 8. Its offset goes
    // into field 22 of the header record, which is how ReadColourPool gets to the chain.
    if (colour) {
      CDataRecord& stored = *file.GetRecord(3);
      Set(stored, 8, CNumberField<ULONG>(*colour));
      uint32_t colours = 0;
      EXPECT_EQ(file.GetPool()->WriteFirstRecord(stored, &colours), 0);
      Set(*file.GetPool()->GetHeaderRecord(), 22, CNumberField<ULONG>(colours));
    }
    CDataRecord& record = *file.GetRecord(kBarEventTemplate);
    // A position of -1 means that the record names no pool entry. Field 13 is in this list too, so
    // the box colour must be set after the loop or it would be overwritten.
    for (uint32_t field : {13u, 14u, 15u, 17u, 18u, 19u, 20u, 202u, 212u}) Set(record, field, CNumberField<LONG>(-1));
    Set(record, 13, CNumberField<LONG>(boxColour));
    Set(record, 99, CBindingObjField(Binding(box)));
    Set(record, 100, CBindingObjField(Binding(caption)));
    // Version 340 gets neither of these two fields, 362 gets only the alignment, and 370 gets
    // both. The cases of the old-record test depend on these limits.
    if (version >= 341) Set(record, 312, CNumberField<DIRECTION>(DIR_TOP));
    if (version >= 363) Set(record, 605, CNumberField<EVENT_TEXT_POS>(ETP_LEFT));
    uint32_t offset = 0;
    EXPECT_EQ(file.GetPool()->WriteFirstRecord(record, &offset), 0);
    // The file has to be closed before the offset is handed out, because the callers reopen the
    // document to read it.
    EXPECT_EQ(file.GetPool()->Close(), 0);
    return offset;
  }
};

// Runs in three stages: write two events, check the raw fields against the pools still in memory,
// then restart and rebuild the events from the file alone.
TEST_F(BarEventsTest, EveryLookAndPlaceOfBoxCaptionAndIconReadsBack) {
  const CFillStyle boxFill = FillOfKind(CFillStyle::FILL_SOLID, 0x0000FF),
                   iconFill = FillOfKind(CFillStyle::FILL_GRADIENT, 0x00FF00);
  CPenStyle pen;
  pen.m_nStyle = 2;
  pen.m_dWidth = 1.0 / 36;
  CShadow shadow;
  shadow.m_nXOffset = 3;
  shadow.m_nYOffset = -2;
  const LOGFONTW font = testing_support::LogFont({.face = L"Serif", .height = -14});
  const COLORREF outline = 0x112233, text = 0x445566, iconColour = 0x778899;
  const DIRECTION captionAlignment = DIR_RIGHT, iconAlignment = DIR_BOTTOM;
  ARRAY<CGEVENT> written;
  // The two events differ in node type (4 and 5), left edge of the box (1 and 2) and caption
  // options (7 and 8), so a swapped or repeated record would show.
  for (int k = 0; k < 2; ++k) {
    CGEVENT event;
    CDeviceNode& box = event.GetNode();
    box.SetFill(&boxFill);
    box.SetFgColor(&outline);
    box.SetFgStyle(&pen);
    box.SetNodeType(static_cast<NODE_TYPE>(4 + k));
    // The cast reaches the base class's assignment from a rectangle, which the derived class's own
    // assignment operator hides.
    static_cast<BINDING_OBJ&>(box) = Rect(1 + k, 2, 3, 4);
    event.GetText().SetColor(&text);
    event.GetText().SetFont(&font);
    event.GetText().SetAlignment(&captionAlignment);
    static_cast<BINDING_OBJ&>(event.GetText()) = Rect(0.5, 0.25, 2.5, 0.75);
    event.SetCaptionOptions(7 + k);
    event.SetShadow(&shadow);
    event.SetTextPos(ETP_ABOVE);
    CDeviceNode& icon = event.GetIcon().GetNode();
    icon.SetFill(&iconFill);
    icon.SetNodeType(NODE_ROUNDED_RECTANGLE);
    icon.SetFgStyle(&pen);
    icon.SetFgColor(&iconColour);
    icon.SetShadow(&shadow);
    // The icon has two rectangles: this one, of its background image, is stored in field 669, and
    // the icon's own, set just below, in field 670.
    icon.GetBgImage() = Rect(0.1, 0.2, 0.3, 0.4);
    event.GetIcon() = Binding(Rect(5, 6, 7, 8));
    event.SetIconAlignment(&iconAlignment);
    written.Insert(event);
  }
  ULONG head = 0;
  // The single bar runs both writers and merges their results, so an error from either one leaves
  // a nonzero value.
  WriteDocument([&](CKCXDataFile& file) { return WritePools(file) | file.WriteBarEvents(written, head); });
  ASSERT_NE(head, 0u);
  {
    // Positions as the pools' chains hold them: each stored position leads to its value.
    CPools& pools = *GetPools();
    // Records hold positions in a chain, not pool IDs, hence two steps: Find gives the ID of a
    // value and GetIndexFromID its position. This works only before Restart(), while the pools
    // still hold what was written.
    const auto at = [](auto& pool, const auto& value) { return pool.GetIndexFromID(pool.Find(value)); };
    CKCXDataFile file(2);
    Open(file);
    size_t count = 0;
    // Follows the chain from its head until no record is left. The count goes up after each
    // record, so inside the loop it is the index of the event and selects the expected values,
    // such as node type 4 + count.
    for (CDataRecord* r = file.GetPool()->ReadRecordAt(head); r; r = file.GetPool()->ReadNextRecord(), ++count) {
      ASSERT_EQ(r->GetTemplateId(), kBarEventTemplate);
      ExpectNumber<LONG>(*r, 202, at(pools.m_Fills, boxFill));
      ExpectNumber<LONG>(*r, 14, at(pools.m_Colors, outline));
      ExpectNumber<LONG>(*r, 15, at(pools.m_Colors, text));
      ExpectNumber<LONG>(*r, 17, at(pools.m_Pens, pen));
      ExpectNumber<LONG>(*r, 18, at(pools.m_NodeTypes, static_cast<NODE_TYPE>(4 + count)));
      ExpectNumber<LONG>(*r, 19, at(pools.m_Longs, static_cast<LONG>(7 + count)));
      ExpectNumber<LONG>(*r, 20, at(pools.m_Fonts, font));
      ExpectNumber<LONG>(*r, 212, at(pools.m_Shadows, shadow));
      // Alignments and the caption position are stored as plain values, unlike the looks around
      // them, and need no pool lookup.
      ExpectNumber<DIRECTION>(*r, 312, DIR_RIGHT);
      ExpectNumber<EVENT_TEXT_POS>(*r, 605, ETP_ABOVE);
      ExpectNumber<LONG>(*r, 671, at(pools.m_Fills, iconFill));
      ExpectNumber<LONG>(*r, 672, at(pools.m_NodeTypes, NODE_ROUNDED_RECTANGLE));
      ExpectNumber<LONG>(*r, 673, at(pools.m_Pens, pen));
      ExpectNumber<LONG>(*r, 674, at(pools.m_Colors, iconColour));
      ExpectNumber<LONG>(*r, 675, at(pools.m_Shadows, shadow));
      ExpectNumber<DIRECTION>(*r, 676, DIR_BOTTOM);
      const auto rectAt = [&](uint32_t field) { return RectOf(r->GetFieldData<CBindingObjField>(field)->GetValue()); };
      EXPECT_EQ(rectAt(99), Rect(1.0 + count, 2, 3, 4));
      EXPECT_EQ(rectAt(100), Rect(0.5, 0.25, 2.5, 0.75));
      EXPECT_EQ(rectAt(669), Rect(0.1, 0.2, 0.3, 0.4));
      EXPECT_EQ(rectAt(670), Rect(5, 6, 7, 8));
    }
    // Also catches a chain that ends early, in which case the loop's checks would have run too few
    // times.
    EXPECT_EQ(count, 2u);
  }
  Restart();
  CKCXDataFile file(2);
  Open(file);
  // The pools must be filled before the events are read, since the positions in the records mean
  // nothing without them.
  ASSERT_EQ(ReadPools(file), 0);
  ARRAY<CGEVENT> read;
  // An event already in the array shows that a successful read replaces the contents: the length
  // must be 2 afterwards, not 3.
  read.Insert(CGEVENT());
  ASSERT_EQ(file.ReadBarEvents(read, head), 0);
  ASSERT_EQ(read.Length(), 2);
  for (int32_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const CGEVENT& event = read[k];
    const CDeviceNode& box = event.GetNode();
    const CDeviceNode& icon = event.GetIcon().GetNode();
    ASSERT_NE(box.GetFill(), nullptr);
    EXPECT_EQ(box.GetFill()->m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(box.GetFill()->m_Color1, 0x0000FFu);
    // Or gives the value behind the pointer, or the second argument when there is none. The
    // fallback differs from the expected value, so a missing look fails the check instead of
    // crashing the test.
    EXPECT_EQ(Or(box.GetFgColor(), COLORREF(0)), outline);
    ASSERT_NE(box.GetFgStyle(), nullptr);
    EXPECT_EQ(box.GetFgStyle()->m_nStyle, 2u);
    EXPECT_EQ(Or(box.GetNodeType(), NODE_NONE), static_cast<NODE_TYPE>(4 + k));
    EXPECT_EQ(RectOf(box), Rect(1.0 + k, 2, 3, 4));
    EXPECT_EQ(Or(event.GetText().GetColor(), COLORREF(0)), text);
    ASSERT_NE(event.GetText().GetFont(), nullptr);
    EXPECT_EQ(event.GetText().GetFont()->lfHeight, -14);
    EXPECT_EQ(Or(event.GetText().GetAlignment(), DIR_NONE), DIR_RIGHT);
    EXPECT_EQ(RectOf(event.GetText()), Rect(0.5, 0.25, 2.5, 0.75));
    EXPECT_EQ(Or(event.GetCaptionOptions(), LONG(0)), 7 + k);
    ASSERT_NE(event.GetShadow(), nullptr);
    EXPECT_EQ(event.GetShadow()->m_nXOffset, 3);
    EXPECT_EQ(event.GetTextPos(), ETP_ABOVE);
    ASSERT_NE(icon.GetFill(), nullptr);
    EXPECT_EQ(icon.GetFill()->m_nKind, CFillStyle::FILL_GRADIENT);
    EXPECT_EQ(Or(icon.GetNodeType(), NODE_NONE), NODE_ROUNDED_RECTANGLE);
    EXPECT_NE(icon.GetFgStyle(), nullptr);
    EXPECT_EQ(Or(icon.GetFgColor(), COLORREF(0)), iconColour);
    ASSERT_NE(icon.GetShadow(), nullptr);
    EXPECT_EQ(icon.GetShadow()->m_nYOffset, -2);
    EXPECT_EQ(RectOf(icon.GetBgImage()), Rect(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(RectOf(event.GetIcon()), Rect(5, 6, 7, 8));
    EXPECT_EQ(Or(event.GetIconAlignment(), DIR_NONE), DIR_BOTTOM);
  }
}

TEST_F(BarEventsTest, OldRecordsGetTheLooksOfTheirTime) {
  // The box spans 0 to 2 across. A caption starting at 3 lies beside it, while one from 0.5 to 1.5
  // lies inside.
  const Rect box(0, 0, 2, 1);
  // Up to version 340 the expected alignment follows from the two rectangles. From 341 it is the
  // stored DIR_TOP, whatever the rectangles say, and from 363 the stored ETP_LEFT replaces the
  // automatic position.
  const struct {
    const char* name;
    uint32_t version;
    Rect caption;
    DIRECTION alignment;
    EVENT_TEXT_POS position;
  } cases[] = {
      {"a caption beside its box is left-aligned", 320, Rect(3, 0, 5, 1), DIR_LEFT, ETP_AUTOMATIC},
      {"a caption inside its box is centred", 320, Rect(0.5, 0.25, 1.5, 0.75), DIR_CENTRE, ETP_AUTOMATIC},
      {"version 340, the last without alignments", 340, Rect(3, 0, 5, 1), DIR_LEFT, ETP_AUTOMATIC},
      {"version 362, the last without caption positions", 362, Rect(3, 0, 5, 1), DIR_TOP, ETP_AUTOMATIC},
      {"version 370, the last without icon records", 370, Rect(3, 0, 5, 1), DIR_TOP, ETP_LEFT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With a box colour of -1 the record refers to no pool entry, so this test can read events
    // without reading pools first.
    const ULONG head = WriteOldRecord(c.version, box, c.caption, -1);
    CKCXDataFile file(2);
    Open(file);
    ARRAY<CGEVENT> read;
    ASSERT_EQ(file.ReadBarEvents(read, head), 0);
    ASSERT_EQ(read.Length(), 1);
    const CGEVENT& event = read[0];
    EXPECT_EQ(Or(event.GetText().GetAlignment(), DIR_NONE), c.alignment);
    EXPECT_EQ(event.GetTextPos(), c.position);
    // Before icon records every icon is a rectangle of the default picture, without outline or shadow.
    const CDeviceNode& icon = event.GetIcon().GetNode();
    EXPECT_EQ(Or(icon.GetNodeType(), NODE_NONE), NODE_RECTANGLE);
    ASSERT_NE(icon.GetFill(), nullptr);
    EXPECT_EQ(icon.GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
    EXPECT_EQ(icon.GetFill()->m_TileMode, TILE_SHRINK_ASPECT);
    EXPECT_EQ(icon.GetFgStyle(), nullptr);
    EXPECT_EQ(icon.GetFgColor(), nullptr);
    EXPECT_EQ(icon.GetShadow(), nullptr);
  }
}

TEST_F(BarEventsTest, AVersion300BoxColourIsASolidFillWhenTheColourTableHoldsIt) {
  const COLORREF colour = 0x00AA00;
  // The table holds one colour, so position 0 finds it and position 5 lies past its end.
  for (const LONG position : {0, 5}) {
    SCOPED_TRACE(position);
    const ULONG head = WriteOldRecord(300, Rect(0, 0, 2, 1), Rect(3, 0, 5, 1), position, &colour);
    CKCXDataFile file(2);
    Open(file);
    // The colour table has to be loaded before the events, because the box colour is looked up in
    // it while they are read.
    ASSERT_EQ(file.ReadColourPool(GetPools()->m_Colors), 0);
    ARRAY<CGEVENT> read;
    ASSERT_EQ(file.ReadBarEvents(read, head), 0);
    ASSERT_EQ(read.Length(), 1);
    const CFillStyle* fill = read[0].GetNode().GetFill();
    // A position outside the table is no error: the read still returns 0 and the event comes back,
    // only without a box fill.
    if (position == 5) {
      EXPECT_EQ(fill, nullptr);
      continue;
    }
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(fill->m_Color1, colour);
  }
}

TEST_F(BarEventsTest, AFileBeforeVersion285AndADamagedChainKeepTheArray) {
  const ULONG head = WriteOldRecord(300, Rect(0, 0, 2, 1), Rect(3, 0, 5, 1), -1);
  const std::string written = folder_.Get("doc");
  // Version 284 has no graphic event records: the record is read as a 284 file.
  std::string old = written;
  // Only the version number in the copy changes. The record and its head stay valid, so it is the
  // version alone that keeps the event from being read.
  docio_test::PutU32(old, docio_test::kVersionOffset, 284);
  const struct {
    const char* name;
    std::string bytes;
    ULONG head;
    // An old version counts as success with nothing to read, whereas a head outside the file must
    // be reported as an error.
    bool fails;
  } cases[] = {
      {"version 284", old, head, false},
      {"a head past the end of the file", written, static_cast<ULONG>(written.size()) + 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the document in each round, so the second case reads the unpatched version 300
    // bytes again.
    folder_.Put("doc", c.bytes);
    CKCXDataFile file(2);
    Open(file);
    ARRAY<CGEVENT> kept;
    // One event serves as a marker: if the array were cleared or filled from the record before the
    // read gave up, the result could differ from what was there.
    kept.Insert(CGEVENT());
    EXPECT_EQ(file.ReadBarEvents(kept, c.head) != 0, c.fails);
    EXPECT_EQ(kept.Length(), 1);
  }
}

TEST_F(BarEventsTest, AnEmptyArrayWritesNothingAndAHeadOfZeroReadsNothing) {
  const ARRAY<CGEVENT> none;
  // Starts at 0 and must still be 0 after the write, because that value stands for an event chain
  // that does not exist.
  ULONG head = 0;
  WriteDocument([&](CKCXDataFile& file) { return file.WriteBarEvents(none, head); });
  EXPECT_EQ(head, 0u);
  CKCXDataFile file(2);
  Open(file);
  ARRAY<CGEVENT> kept;
  // Unlike a read that finds records, a read with head 0 leaves this event in place and still
  // returns 0.
  kept.Insert(CGEVENT());
  EXPECT_EQ(file.ReadBarEvents(kept, 0), 0);
  EXPECT_EQ(kept.Length(), 1);
}

}  // namespace
