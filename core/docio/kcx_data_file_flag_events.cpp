// The flag objects of an event: per object a connector record and a chain of its two cells, then one
// flag chain of all objects, each record holding its looks as pool positions.
#include <vector>

#include "core/docio/event_icon_fields.h"
#include "core/docio/pooled_members.h"
#include "core/docio/record_chain.h"
#include "core/docio/text_alignment.h"
#include "core/engine/graphic_event_flag.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/pools.h"

namespace {

// Stores flag events as linked chains whose records name colours, pens, fonts and other looks by
// their position in the shared pools. Writing goes from the bottom up: connectors and cells first,
// since the flag records have to hold the heads of those chains. Reading goes the other way,
// collecting the heads from the flag chain and following them once that chain is finished. In both
// directions, vectors parallel to the flags tie each head to its flag by index.
constexpr int kFlagTemplate = 38, kCellTemplate = 39, kConnectorTemplate = 37;
constexpr uint32_t kShape = 263, kShadow = 264, kHeadCaption = 265, kBodyCaption = 266, kCells = 267, kConnector = 268;
// The same set serves ReadEventIcon and WriteEventIcon, so both sides agree on the numbers. The
// values are matched to the struct's members by order alone.
constexpr record_chain::IconFields kIconFields = {677, 678, 679, 680, 681, 682, 683, 684};
constexpr uint32_t kCellFill = 269, kCellColour = 270, kCellPen = 271, kCellNodeType = 272, kCellBox = 273,
                   kTextColour = 274, kTextFont = 275, kTextBox = 276, kTextAlignment = 313;
constexpr uint32_t kOuterPen = 254, kInnerPen = 255, kOuterColour = 256, kInnerColour = 257, kConnectorShape = 258;
// The versions that brought flag charts and their cells' text alignments.
constexpr uint32_t kFirstVersion = 329, kAlignmentVersion = 341;

CNumberField<LONG> Position(LONG position) { return CNumberField<LONG>(position); }

// Fills in what the flag's own record holds. The connector and the cells are left to
// ReadFlagEvents, which follows their heads later.
void ReadFlag(CKCXDataFile& file, CDataRecord& record, CGFlagEvent& flag) {
  CPools& pools = *GetPools();
  // The shape alone: the cells keep the kinds stored with them.
  flag.CGFlagEventProperties::SetShape(record_chain::PooledAt(file, record, kShape, pools.m_FlagShapes));
  flag.SetShadow(record_chain::PooledAt(file, record, kShadow, pools.m_Shadows));
  // Captions share the pool of plain longs, so the value is converted into a local of the caption
  // type before its address is passed. Where no pool entry is found, the flag keeps the caption it
  // had.
  if (const LONG* parts = record_chain::PooledAt(file, record, kHeadCaption, pools.m_Longs)) {
    const auto caption = static_cast<KcxTypes::CAPTION_PARTS>(*parts);
    flag.SetHeadCaption(&caption);
  }
  if (const LONG* parts = record_chain::PooledAt(file, record, kBodyCaption, pools.m_Longs)) {
    const auto caption = static_cast<KcxTypes::CAPTION_PARTS>(*parts);
    flag.SetBodyCaption(&caption);
  }
  record_chain::ReadEventIcon(file, record, kIconFields, flag);
}

// Sets the node and the text of one cell. Most looks go to their setters as the pointer PooledAt
// returns, null included; the node type is passed by value and therefore needs its own check.
void ReadCell(CKCXDataFile& file, CDataRecord& record, CGFlagCell& cell) {
  CPools& pools = *GetPools();
  cell.m_Node.SetFill(record_chain::PooledAt(file, record, kCellFill, pools.m_Fills));
  cell.m_Node.SetFgColor(record_chain::PooledAt(file, record, kCellColour, pools.m_Colors));
  cell.m_Node.SetFgStyle(record_chain::PooledAt(file, record, kCellPen, pools.m_Pens));
  if (const NODE_TYPE* type = record_chain::PooledAt(file, record, kCellNodeType, pools.m_NodeTypes)) {
    cell.m_Node.SetNodeType(*type);
  }
  // Assigning through the base replaces only the binding part, so the fill, colour, pen and node
  // type set above survive.
  static_cast<BINDING_OBJ&>(cell.m_Node) = record_chain::BindingAt(record, kCellBox);
  cell.m_Text.SetColor(record_chain::PooledAt(file, record, kTextColour, pools.m_Colors));
  cell.m_Text.SetFont(record_chain::PooledAt(file, record, kTextFont, pools.m_Fonts));
  static_cast<BINDING_OBJ&>(cell.m_Text) = record_chain::BindingAt(record, kTextBox);
  // Before version 341 there is no alignment field, so DIR_NONE stands in and goes through
  // FixAlignment like a stored value.
  const DIRECTION stored =
      file.GetFileVersion() >= kAlignmentVersion ? record_chain::Number<DIRECTION>(record, kTextAlignment) : DIR_NONE;
  const DIRECTION alignment = record_chain::FixAlignment(stored);
  cell.m_Text.SetAlignment(&alignment);
}

}  // namespace

// Writes a chain of a single record. The head is handed out whatever the result, so a caller must
// check the result before using it.
int CKCXDataFile::WriteConnectorProperties(const CConnectorProperties& properties, ULONG& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kConnectorTemplate);
  chain.Set(kOuterPen, Position(record_chain::PositionOf(pools.m_Pens, properties.GetOuterPenStyle())));
  chain.Set(kInnerPen, Position(record_chain::PositionOf(pools.m_Pens, properties.GetInnerPenStyle())));
  chain.Set(kOuterColour, Position(record_chain::PositionOf(pools.m_Colors, properties.GetOuterPenColor())));
  chain.Set(kInnerColour, Position(record_chain::PositionOf(pools.m_Colors, properties.GetInnerPenColor())));
  chain.Set(kConnectorShape, Position(record_chain::PositionOf(pools.m_ConnectorShapes, properties.GetShape())));
  const int result = chain.Write();
  head = chain.Head();
  return result;
}

// Uses only the first record of the chain. If there is none, the properties stay as they were, and
// the chain's own result tells the caller how the reading ended.
int CKCXDataFile::ReadConnectorProperties(CConnectorProperties& properties, ULONG head) {
  if (GetFileVersion() < kFirstVersion) return 0;
  CPools& pools = *GetPools();
  record_chain::ChainReader chain(*this, head, kConnectorTemplate);
  if (CDataRecord* record = chain.Next()) {
    properties.SetOuterPenStyle(record_chain::PooledAt(*this, *record, kOuterPen, pools.m_Pens));
    properties.SetInnerPenStyle(record_chain::PooledAt(*this, *record, kInnerPen, pools.m_Pens));
    properties.SetOuterPenColor(record_chain::PooledAt(*this, *record, kOuterColour, pools.m_Colors));
    properties.SetInnerPenColor(record_chain::PooledAt(*this, *record, kInnerColour, pools.m_Colors));
    properties.SetShape(record_chain::PooledAt(*this, *record, kConnectorShape, pools.m_ConnectorShapes));
  }
  return chain.Result();
}

// The order of the cells carries their meaning: ReadFlagEvents takes the first as head and the
// second as body.
int CKCXDataFile::WriteFlagCells(const ARRAY<CGFlagCell>& cells, ULONG& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kCellTemplate);
  const int result = chain.WriteEach(cells, [&](record_chain::ChainWriter& record, const CGFlagCell& cell) {
    record.Set(kCellFill, Position(record_chain::PositionOf(pools.m_Fills, cell.m_Node.GetFill())));
    record.Set(kCellColour, Position(record_chain::PositionOf(pools.m_Colors, cell.m_Node.GetFgColor())));
    record.Set(kCellPen, Position(record_chain::PositionOf(pools.m_Pens, cell.m_Node.GetFgStyle())));
    record.Set(kCellNodeType, Position(record_chain::PositionOf(pools.m_NodeTypes, cell.m_Node.GetNodeType())));
    record.Set(kCellBox, CBindingObjField(cell.m_Node));
    record.Set(kTextColour, Position(record_chain::PositionOf(pools.m_Colors, cell.m_Text.GetColor())));
    record.Set(kTextFont, Position(record_chain::PositionOf(pools.m_Fonts, cell.m_Text.GetFont())));
    record.Set(kTextBox, CBindingObjField(cell.m_Text));
    // A text without an alignment of its own is stored as DIR_NONE, the same value the reader
    // assumes for older files.
    const DIRECTION* alignment = cell.m_Text.GetAlignment();
    record.Set(kTextAlignment, CNumberField<DIRECTION>(alignment ? *alignment : DIR_NONE));
  });
  // When the chain has no head the caller's value stays, so the caller has to start it at 0 for an
  // empty chain to read as one.
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

// The array is emptied first, even for files too old to hold cells. Unlike ReadFlagEvents, a
// failure part way leaves the cells read so far in it.
int CKCXDataFile::ReadFlagCells(ARRAY<CGFlagCell>& cells, ULONG head) {
  cells.Clear();
  if (GetFileVersion() < kFirstVersion) return 0;
  return record_chain::ReadChain(*this, head, kCellTemplate, [&](CDataRecord& record) {
    CGFlagCell cell;
    ReadCell(*this, record, cell);
    return cells.Insert(cell) < 0 ? -1 : 0;
  });
}

// The pointer list is a temporary that lives until the return statement ends, long enough for the
// span the other overload works on.
int CKCXDataFile::WriteFlagEvents(const ARRAY<CGFlagEvent>& flags, ULONG& head) {
  return WriteFlagEvents(record_chain::PointersTo(flags), head);
}

// Three flags, for example, give three connector chains of one record, three cell chains of two
// records and one flag chain of three records. The first failure ends the writing, with the chains
// written before it left in place.
int CKCXDataFile::WriteFlagEvents(std::span<const CGFlagEvent* const> pointers, ULONG& head) {
  const record_chain::Pointed<CGFlagEvent> flags(pointers);
  CPools& pools = *GetPools();
  // The second vector takes its size from the first, so their order in this declaration matters.
  // The zeros are the starting heads that WriteFlagCells may leave unchanged.
  std::vector<ULONG> connectors(static_cast<size_t>(flags.Length()), 0), cells(connectors.size(), 0);
  for (int32_t k = 0; k < flags.Length(); ++k) {
    const int result = WriteConnectorProperties(flags[k].GetConnector(), connectors[static_cast<size_t>(k)]);
    if (result != 0) return result;
  }
  for (int32_t k = 0; k < flags.Length(); ++k) {
    ARRAY<CGFlagCell> pair;
    if (pair.Insert(flags[k].Head()) < 0 || pair.Insert(flags[k].Body()) < 0) return -1;
    if (const int result = WriteFlagCells(pair, cells[static_cast<size_t>(k)]); result != 0) return result;
  }
  record_chain::ChainWriter chain(*this, kFlagTemplate);
  // Counts along with WriteEach, which passes the flag but not its index; it relies on one call
  // per flag, in list order.
  size_t k = 0;
  const int result = chain.WriteEach(flags, [&](record_chain::ChainWriter& record, const CGFlagEvent& flag) {
    record.Set(kShape, Position(record_chain::PositionOf(pools.m_FlagShapes, flag.GetShape())));
    record.Set(kShadow, Position(record_chain::PositionOf(pools.m_Shadows, flag.GetShadow())));
    record.Set(kHeadCaption, Position(record_chain::PositionOf(pools.m_Longs, flag.GetHeadCaption())));
    record.Set(kBodyCaption, Position(record_chain::PositionOf(pools.m_Longs, flag.GetBodyCaption())));
    record.Set(kCells, CNumberField<ULONG>(cells[k]));
    record.Set(kConnector, CNumberField<ULONG>(connectors[k]));
    ++k;
    record_chain::WriteEventIcon(record, kIconFields, flag);
  });
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

// Reads in two passes into a working list that replaces the caller's only through Keep. That list
// has to start empty, because the second pass uses a flag's index to find its heads.
int CKCXDataFile::ReadFlagEvents(ARRAY<CGFlagEvent>& flags, ULONG head) {
  // A failure leaves the array as it was.
  record_chain::ListReading<CGFlagEvent> reading(flags);
  ARRAY<CGFlagEvent>& read = reading.Target();
  std::vector<ULONG> connectors, cells;
  if (GetFileVersion() >= kFirstVersion && head != 0) {
    const CGFlagEvent fresh;
    const int result = record_chain::ReadChain(*this, head, kFlagTemplate, [&](CDataRecord& record) {
      // A fresh flag is inserted first and then filled in place, so fields without a stored value
      // keep their constructed state.
      const int32_t at = read.Insert(fresh);
      if (at < 0) return -1;
      ReadFlag(*this, record, read[at]);
      // Both heads are noted only after the insert has succeeded, which keeps the vectors as long
      // as the list.
      cells.push_back(record_chain::ChainHead(record, kCells));
      connectors.push_back(record_chain::ChainHead(record, kConnector));
      return 0;
    });
    if (result != 0) return result;
  }
  // The records below the flags are read once the flag chain is done with the engine's working record.
  for (int32_t k = 0; k < read.Length(); ++k) {
    CGFlagEvent& flag = read[k];
    if (const int result = ReadConnectorProperties(flag.GetConnector(), connectors[static_cast<size_t>(k)]);
        result != 0) {
      return result;
    }
    ARRAY<CGFlagCell> pair;
    if (const int result = ReadFlagCells(pair, cells[static_cast<size_t>(k)]); result != 0) return result;
    // A missing cell is a new one; cells past the second are passed over.
    flag.Head() = pair.Length() > 0 ? pair[0] : CGFlagCell();
    flag.Body() = pair.Length() > 1 ? pair[1] : CGFlagCell();
  }
  // Reached only when all chains have been read. An old file or a head of 0 skips both passes and
  // ends here too, with no flags read.
  return reading.Keep();
}
