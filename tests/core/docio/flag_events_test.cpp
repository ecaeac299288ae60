// The flag objects of an event: connector records, cell chains and the flag chain written in that
// order, read back with their cells, connectors and icons, and old records given the looks of their time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/engine/graphic_event_flag.h"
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

// Writes flags with their cells and connectors and follows them through the file by offset. A flag
// record points to a chain of two cells and to a connector, and names its styles by position in
// the shared pools; those positions are compared with the live pools first. After a restart the
// pools are read before the flags, so that the positions can be resolved again. The remaining
// tests write single records at chosen versions to see which values reading supplies for absent or
// unusable ones.
constexpr int kFlagTemplate = 38, kCellTemplate = 39, kConnectorTemplate = 37;

// Both helpers work on offsets. WriteRecord makes a document with one record in it, and Chain
// lists where a chain's records lie.
class FlagEventsTest : public docio_test::EventDocumentTest {
 protected:
  // One record of the template at the version, filled by fill, as a chain of its own; its offset.
  ULONG WriteRecord(uint32_t version, int templateId, const std::function<void(CDataRecord&)>& fill) {
    // The header is not told of the record. The tests pass the returned offset straight to the
    // reading method as a head.
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
    CDataRecord& record = *file.GetRecord(templateId);
    fill(record);
    uint32_t offset = 0;
    EXPECT_EQ(file.GetPool()->WriteFirstRecord(record, &offset), 0);
    EXPECT_EQ(file.GetPool()->Close(), 0);
    return offset;
  }
  // The offsets of the chain's records, each checked to be of the template.
  std::vector<uint32_t> Chain(CKCXDataFile& file, ULONG head, int templateId) {
    std::vector<uint32_t> offsets;
    // ReadNextRecord goes on from the record read before it, so reading elsewhere through the same
    // pool inside this loop would lose the place. Callers collect the offsets first and visit the
    // records afterwards.
    for (CDataRecord* r = file.GetPool()->ReadRecordAt(head); r; r = file.GetPool()->ReadNextRecord()) {
      EXPECT_EQ(r->GetTemplateId(), templateId);
      offsets.push_back(r->m_nPosition);
    }
    return offsets;
  }
};

// Covers one path from end to end: two flags are built, written with the pools, checked record by
// record, and read back after a restart.
TEST_F(FlagEventsTest, TwoFlagsWriteTheirConnectorsThenTheirCellsThenTheFlagsAndReadBack) {
  const CFlagEventShape shape(NODE_ROUNDED_RECTANGLE, NODE_TAB_UPRIGHT, true, false);
  const CConnectorShape connectorShape(CTSize<double>(0.2, 0.1), 0.05, true, false);
  CPenStyle outer, inner;
  outer.m_nStyle = 0;
  outer.m_dWidth = 1.0 / 24;
  inner.m_nStyle = 1;
  inner.m_dWidth = 1.0 / 72;
  CShadow shadow;
  shadow.m_nXOffset = 4;
  CFillStyle headFill;
  headFill.m_nKind = CFillStyle::FILL_SOLID;
  headFill.m_Color1 = 0x00FFFF;
  const COLORREF outerColour = 0x010203, innerColour = 0x040506, textColour = 0x070809;
  const LOGFONTW font = testing_support::LogFont({.face = L"Sans", .height = -11});
  const DIRECTION headAlignment = static_cast<DIRECTION>(63), bodyAlignment = DIR_LEFT, iconAlignment = DIR_RIGHT;
  ARRAY<CGFlagEvent> written;
  // The flags differ in the head caption, 3 and 4, and in the head's rectangle, which starts at k.
  // A mix-up between the two flags or their cell chains therefore shows.
  for (int k = 0; k < 2; ++k) {
    CGFlagEvent flag;
    // Naming the base class calls its setter directly, bypassing a SetShape of the derived class.
    flag.CGFlagEventProperties::SetShape(&shape);
    flag.SetShadow(&shadow);
    const auto head = static_cast<KcxTypes::CAPTION_PARTS>(3 + k), body = static_cast<KcxTypes::CAPTION_PARTS>(12);
    flag.SetHeadCaption(&head);
    flag.SetBodyCaption(&body);
    flag.Head().m_Node.SetFill(&headFill);
    flag.Head().m_Node.SetFgColor(&outerColour);
    flag.Head().m_Node.SetFgStyle(&outer);
    // The cells get node types of their own that differ from the two in the shape, so reading back
    // the shape's types by mistake would be noticed.
    flag.Head().m_Node.SetNodeType(NODE_ARROW);
    // The cast picks the assignment that takes a rectangle. Assigning to the node itself would
    // look in the node's class first, whose own assignment operators hide those of the base.
    static_cast<BINDING_OBJ&>(flag.Head().m_Node) = Rect(k, 0, k + 1, 1);
    flag.Head().m_Text.SetColor(&textColour);
    flag.Head().m_Text.SetFont(&font);
    flag.Head().m_Text.SetAlignment(&headAlignment);
    static_cast<BINDING_OBJ&>(flag.Head().m_Text) = Rect(0.1, 0.1, 0.9, 0.5);
    flag.Body().m_Text.SetAlignment(&bodyAlignment);
    flag.Body().m_Node.SetNodeType(NODE_TAB_SLANTED_LEFT);
    flag.GetConnector().SetOuterPenStyle(&outer);
    flag.GetConnector().SetInnerPenStyle(&inner);
    flag.GetConnector().SetOuterPenColor(&outerColour);
    flag.GetConnector().SetInnerPenColor(&innerColour);
    flag.GetConnector().SetShape(&connectorShape);
    flag.GetIcon().GetNode().SetFgColor(&innerColour);
    flag.GetIcon().GetNode().GetBgImage() = Rect(0.1, 0.2, 0.3, 0.4);
    BINDING_OBJ placement;
    placement = Rect(2, 3, 4, 5);
    flag.GetIcon() = placement;
    flag.SetIconAlignment(&iconAlignment);
    written.Insert(flag);
  }
  ULONG head = 0;
  WriteDocument([&](CKCXDataFile& file) { return WritePools(file) | file.WriteFlagEvents(written, head); });
  ASSERT_NE(head, 0u);
  {
    CPools& pools = *GetPools();
    // Turns a value into its position in its pool, which is what the records store. It works here
    // because the pools are still the ones used for writing.
    const auto at = [](auto& pool, const auto& value) { return pool.GetIndexFromID(pool.Find(value)); };
    CKCXDataFile file(2);
    Open(file);
    const std::vector<uint32_t> flags = Chain(file, head, kFlagTemplate);
    ASSERT_EQ(flags.size(), 2u);
    std::vector<uint32_t> connectors, cellHeads;
    for (uint32_t offset : flags) {
      CDataRecord& r = *file.GetPool()->ReadRecordAt(offset);
      ExpectNumber<LONG>(r, 263, at(pools.m_FlagShapes, shape));
      ExpectNumber<LONG>(r, 264, at(pools.m_Shadows, shadow));
      // The caption is not stored as 12 itself but as the position of 12 in the pool of longs.
      ExpectNumber<LONG>(r, 266, at(pools.m_Longs, LONG(12)));
      ExpectNumber<LONG>(r, 682, at(pools.m_Colors, innerColour));
      ExpectNumber<DIRECTION>(r, 684, DIR_RIGHT);
      EXPECT_EQ(RectOf(r.GetFieldData<CBindingObjField>(677)->GetValue()), Rect(0.1, 0.2, 0.3, 0.4));
      EXPECT_EQ(RectOf(r.GetFieldData<CBindingObjField>(678)->GetValue()), Rect(2, 3, 4, 5));
      // Field 267 leads to the flag's cells and field 268 to its connector. They are gathered for
      // both flags first, because the order of writing can be judged only across flags.
      cellHeads.push_back(r.GetFieldData<CNumberField<ULONG>>(267)->GetValue());
      connectors.push_back(r.GetFieldData<CNumberField<ULONG>>(268)->GetValue());
    }
    // All connector records, then all cell chains, then the flags.
    EXPECT_LT(connectors[0], connectors[1]);
    // A later record has a higher offset, so comparing offsets gives the order of writing. The
    // second flag's connector must come before the first flag's cells, which rules out writing
    // flag by flag.
    EXPECT_LT(connectors[1], cellHeads[0]);
    EXPECT_LT(cellHeads[0], cellHeads[1]);
    for (size_t k = 0; k < 2; ++k) {
      const std::vector<uint32_t> cells = Chain(file, cellHeads[k], kCellTemplate);
      ASSERT_EQ(cells.size(), 2u);
      // The last cell of either chain lies before the first flag record. A flag can hold these
      // offsets only if its cells and connector are already in the file.
      EXPECT_LT(cells.back(), flags[0]);
      EXPECT_EQ(Chain(file, connectors[k], kConnectorTemplate).size(), 1u);
      CDataRecord& c = *file.GetPool()->ReadRecordAt(connectors[k]);
      ExpectNumber<LONG>(c, 254, at(pools.m_Pens, outer));
      ExpectNumber<LONG>(c, 255, at(pools.m_Pens, inner));
      ExpectNumber<LONG>(c, 256, at(pools.m_Colors, outerColour));
      ExpectNumber<LONG>(c, 257, at(pools.m_Colors, innerColour));
      ExpectNumber<LONG>(c, 258, at(pools.m_ConnectorShapes, connectorShape));
      // The chain starts with the head cell, so this record carries the arrow node, the head's
      // fill and the alignment 63; the body is the second record.
      CDataRecord& cell = *file.GetPool()->ReadRecordAt(cellHeads[k]);
      ExpectNumber<LONG>(cell, 269, at(pools.m_Fills, headFill));
      ExpectNumber<LONG>(cell, 270, at(pools.m_Colors, outerColour));
      ExpectNumber<LONG>(cell, 271, at(pools.m_Pens, outer));
      ExpectNumber<LONG>(cell, 272, at(pools.m_NodeTypes, NODE_ARROW));
      ExpectNumber<LONG>(cell, 274, at(pools.m_Colors, textColour));
      ExpectNumber<LONG>(cell, 275, at(pools.m_Fonts, font));
      ExpectNumber<DIRECTION>(cell, 313, static_cast<DIRECTION>(63));
      EXPECT_EQ(RectOf(cell.GetFieldData<CBindingObjField>(273)->GetValue()), Rect(k, 0, k + 1.0, 1));
    }
  }
  Restart();
  CKCXDataFile file(2);
  Open(file);
  // The pools come first because the flag records hold nothing but positions for their styles, and
  // those mean something only once the pools have been read.
  ASSERT_EQ(ReadPools(file), 0);
  ARRAY<CGFlagEvent> read;
  ASSERT_EQ(file.ReadFlagEvents(read, head), 0);
  ASSERT_EQ(read.Length(), 2);
  for (int32_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const CGFlagEvent& flag = read[k];
    ASSERT_NE(flag.GetShape(), nullptr);
    EXPECT_TRUE(*flag.GetShape() == shape);
    ASSERT_NE(flag.GetShadow(), nullptr);
    EXPECT_EQ(flag.GetShadow()->m_nXOffset, 4);
    // An unset caption would come out as 0 here, which differs from both expected values, 3 and 4.
    // The other uses of Or take fallbacks that differ from the expected value in the same way.
    EXPECT_EQ(Or(flag.GetHeadCaption(), LONG(0)), 3 + k);
    EXPECT_EQ(Or(flag.GetBodyCaption(), LONG(0)), 12);
    const CGFlagCell& headCell = flag.Head();
    ASSERT_NE(headCell.m_Node.GetFill(), nullptr);
    EXPECT_EQ(headCell.m_Node.GetFill()->m_Color1, 0x00FFFFu);
    EXPECT_EQ(Or(headCell.m_Node.GetFgColor(), COLORREF(0)), outerColour);
    EXPECT_NE(headCell.m_Node.GetFgStyle(), nullptr);
    // The cells keep their own kinds, not the shape's.
    EXPECT_EQ(Or(headCell.m_Node.GetNodeType(), NODE_NONE), NODE_ARROW);
    EXPECT_EQ(Or(flag.Body().m_Node.GetNodeType(), NODE_NONE), NODE_TAB_SLANTED_LEFT);
    EXPECT_EQ(RectOf(headCell.m_Node), Rect(k, 0, k + 1.0, 1));
    EXPECT_EQ(Or(headCell.m_Text.GetColor(), COLORREF(0)), textColour);
    ASSERT_NE(headCell.m_Text.GetFont(), nullptr);
    EXPECT_EQ(headCell.m_Text.GetFont()->lfHeight, -11);
    EXPECT_EQ(RectOf(headCell.m_Text), Rect(0.1, 0.1, 0.9, 0.5));
    EXPECT_EQ(Or(headCell.m_Text.GetAlignment(), DIR_NONE), static_cast<DIRECTION>(63));
    EXPECT_EQ(Or(flag.Body().m_Text.GetAlignment(), DIR_NONE), DIR_LEFT);
    const CConnector& connector = flag.GetConnector();
    ASSERT_NE(connector.GetOuterPenStyle(), nullptr);
    ASSERT_NE(connector.GetInnerPenStyle(), nullptr);
    EXPECT_EQ(connector.GetInnerPenStyle()->m_nStyle, 1u);
    EXPECT_EQ(Or(connector.GetOuterPenColor(), COLORREF(0)), outerColour);
    EXPECT_EQ(Or(connector.GetInnerPenColor(), COLORREF(0)), innerColour);
    ASSERT_NE(connector.GetShape(), nullptr);
    EXPECT_TRUE(*connector.GetShape() == connectorShape);
    EXPECT_EQ(Or(flag.GetIcon().GetNode().GetFgColor(), COLORREF(0)), innerColour);
    // No node type was set on the icon before writing, yet it reads back as a rectangle.
    EXPECT_EQ(Or(flag.GetIcon().GetNode().GetNodeType(), NODE_NONE), NODE_RECTANGLE);
    EXPECT_EQ(RectOf(flag.GetIcon().GetNode().GetBgImage()), Rect(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(RectOf(flag.GetIcon()), Rect(2, 3, 4, 5));
    EXPECT_EQ(Or(flag.GetIconAlignment(), DIR_NONE), DIR_RIGHT);
  }
}

TEST_F(FlagEventsTest, StoredCellAlignmentsReadAsCentredWhenNoneOrOutOfRange) {
  // Zero and 64 fall outside what is accepted and read as centred, while 63 is kept as stored. At
  // version 340 the field is not set at all, and the cell is centred as well.
  const struct {
    uint32_t version;
    LONG stored;  // -1: the version stores none
    DIRECTION read;
  } cases[] = {
      {768, 0, DIR_CENTRE},      {768, 64, DIR_CENTRE}, {768, 63, static_cast<DIRECTION>(63)},
      {768, DIR_LEFT, DIR_LEFT}, {340, -1, DIR_CENTRE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.stored);
    const ULONG head = WriteRecord(c.version, kCellTemplate, [&](CDataRecord& r) {
      // A position of -1 stands for a style that is not set, so the cell can be read without pools
      // having been written.
      for (uint32_t field : {269u, 270u, 271u, 272u, 274u, 275u}) Set(r, field, CNumberField<LONG>(-1));
      if (c.stored >= 0) Set(r, 313, CNumberField<DIRECTION>(static_cast<DIRECTION>(c.stored)));
    });
    CKCXDataFile file(2);
    Open(file);
    ARRAY<CGFlagCell> cells;
    ASSERT_EQ(file.ReadFlagCells(cells, head), 0);
    ASSERT_EQ(cells.Length(), 1);
    EXPECT_EQ(Or(cells[0].m_Text.GetAlignment(), DIR_NONE), c.read);
  }
}

TEST_F(FlagEventsTest, AVersion373FlagWithoutShapeGetsTheDefaultIconAndNewCells) {
  const ULONG head = WriteRecord(373, kFlagTemplate, [](CDataRecord& r) {
    // Shape, shadow and both captions are marked as not set with -1. The two chain heads below use
    // 0 for the same purpose.
    for (uint32_t field : {263u, 264u, 265u, 266u}) Set(r, field, CNumberField<LONG>(-1));
    Set(r, 267, CNumberField<ULONG>(0));
    Set(r, 268, CNumberField<ULONG>(0));
  });
  CKCXDataFile file(2);
  Open(file);
  ARRAY<CGFlagEvent> read;
  // With no cells and no connector to follow, reading must still give a complete flag rather than
  // fail.
  ASSERT_EQ(file.ReadFlagEvents(read, head), 0);
  ASSERT_EQ(read.Length(), 1);
  const CGFlagEvent& flag = read[0];
  EXPECT_EQ(flag.GetShape(), nullptr);
  EXPECT_EQ(flag.GetHeadCaption(), nullptr);
  const CDeviceNode& icon = flag.GetIcon().GetNode();
  EXPECT_EQ(Or(icon.GetNodeType(), NODE_NONE), NODE_RECTANGLE);
  ASSERT_NE(icon.GetFill(), nullptr);
  // The record stores nothing for the icon, so the picture fill and its tile mode are supplied by
  // reading.
  EXPECT_EQ(icon.GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(icon.GetFill()->m_TileMode, TILE_SHRINK_ASPECT);
  // Comparing with a new cell instead of fixed values lets the test follow the defaults of the
  // class if they change.
  const CGFlagCell fresh;
  EXPECT_EQ(Or(flag.Head().m_Text.GetAlignment(), DIR_NONE), Or(fresh.m_Text.GetAlignment(), DIR_NONE));
  // This compares pointers: both cells must have no fill, or share the very same one.
  EXPECT_EQ(flag.Body().m_Node.GetFill(), fresh.m_Node.GetFill());
}

TEST_F(FlagEventsTest, AnEmptyListWritesNothingAndAHeadOfZeroGivesNoFlags) {
  const ARRAY<CGFlagEvent> none;
  ULONG head = 0;
  WriteDocument([&](CKCXDataFile& file) { return file.WriteFlagEvents(none, head); });
  EXPECT_EQ(head, 0u);
  CKCXDataFile file(2);
  Open(file);
  ARRAY<CGFlagEvent> read;
  // The list starts with one flag in it, so a length of 0 afterwards shows that reading empties
  // the list even when the head is 0.
  read.Insert(CGFlagEvent());
  EXPECT_EQ(file.ReadFlagEvents(read, 0), 0);
  EXPECT_EQ(read.Length(), 0);
}

}  // namespace
