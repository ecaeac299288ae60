// The axis records of a chart, one per date axis, and each axis's chain of break records. All break
// chains of a list are written before its axis chain, so that every axis record can name its own.
#include <bit>
#include <utility>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/docio/pooled_members.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/date_time_field.h"

namespace {

// Date axes pass between memory and a chain of axis records, each naming the head of its own chain
// of break records. Writing runs through WriteAxes, which collects the break heads first and then
// fills one record per axis with WriteLook and WriteScale. Reading runs the other way: ReadAxes
// rebuilds the axes and remembers their break heads, and ReadBreaks then fills in the gaps.
// Colours, pens, fonts and other looks are stored as positions in the shared pools, so those pools
// must be in place before axes are read. The file version decides which fields are looked at.
constexpr int kAxisTemplate = 43, kBreakTemplate = 56;
constexpr uint32_t kShadow = 314, kGreaterFont = 315, kLesserFont = 316, kGreaterColour = 317, kLesserColour = 318,
                   kZones = 319, kBorders = 320, kBinding = 329, kOrientation = 657;
// Each set of tic marks: colour, pen, height, visible.
struct TicFields {
  uint32_t colour, pen, height, visible;
};
constexpr TicFields kMajorTics{321, 322, 323, 324}, kMinorTics{325, 326, 327, 328};
// Field numbers for one end of the axis, grouped so that WriteLook can treat both ends in one
// loop.
struct CapFields {
  uint32_t type, style;
};
constexpr CapFields kLeftCap{332, 333}, kRightCap{334, 335};
constexpr uint32_t kLabelFill = 336, kLabelColour = 337, kLabelPen = 338, kLabelNodeType = 339;
constexpr uint32_t kBreaks = 582, kUnitType = 585, kSecondaryUnit = 587, kStartUnit = 588, kUnitsPerTic = 589,
                   kMinorTicCount = 590, kNumTics = 591, kTrueEnd = 592;
constexpr uint32_t kBreakStart = 583, kBreakEnd = 584;
// Each constant is the lowest file version for which its fields are read. A version 353 file, for
// example, passes 342 and 352, so its unit type and break head are read, but it is below 355, so
// ReadScale stops before the start unit, the spans and the tic counts.
constexpr uint32_t kFirstVersion = 342, kUnitTypeVersion = 352, kUnitsVersion = 355, kTrueEndVersion = 356,
                   kOrientationVersion = 370, kDoubleTicsVersion = 372;

// The field numbers come in as a parameter so that the major and the minor tics share this code.
// ReadTics must be given the same set to get the same tics back.
void WriteTics(record_chain::ChainWriter& record, const CTicMarkProperties& tics, const TicFields& fields) {
  CPools& pools = *GetPools();
  record.Set(fields.colour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, tics.GetFGColor())));
  record.Set(fields.pen, CNumberField<LONG>(record_chain::PositionOf(pools.m_Pens, tics.GetPenStyle())));
  record.Set(fields.height, CNumberField<double>(tics.GetHeight()));
  record.Set(fields.visible, CNumberField<bool>(tics.GetVisibility()));
}

void ReadTics(const CKCXDataFile& file, CDataRecord& record, CTicMarkProperties& tics, const TicFields& fields) {
  CPools& pools = *GetPools();
  tics.SetFGColor(record_chain::PooledAt(file, record, fields.colour, pools.m_Colors));
  tics.SetPenStyle(record_chain::PooledAt(file, record, fields.pen, pools.m_Pens));
  tics.SetHeight(record_chain::Number<double>(record, fields.height));
  tics.SetVisibility(record_chain::Number<bool>(record, fields.visible));
}

// The look and placement every axis record holds, whatever its tic unit.
void WriteLook(record_chain::ChainWriter& record, const CDeviceAxis& axis) {
  CPools& pools = *GetPools();
  record.Set(kShadow, CNumberField<LONG>(record_chain::PositionOf(pools.m_Shadows, axis.GetShadow())));
  record.Set(kGreaterFont, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fonts, axis.GetGreaterFont())));
  record.Set(kLesserFont, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fonts, axis.GetLesserFont())));
  record.Set(kGreaterColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, axis.GetGreaterFontColor())));
  record.Set(kLesserColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, axis.GetLesserFontColor())));
  record.Set(kZones, CNumberField<ULONG>(axis.GetVisibleZones()));
  record.Set(kBorders, CNumberField<ULONG>(axis.GetBorderVisibility()));
  WriteTics(record, axis.GetMajorTic(), kMajorTics);
  WriteTics(record, axis.GetMinorTic(), kMinorTics);
  // Only the BINDING_OBJ part of the axis goes into this field; the other properties have fields
  // of their own.
  record.Set(kBinding, CBindingObjField(BINDING_OBJ(axis)));
  // Each cap is paired with its own field numbers: the left one goes to fields 332 and 333, the
  // right one to 334 and 335.
  for (const auto& [cap, fields] : {std::pair{axis.GetLeftCap(), kLeftCap}, std::pair{axis.GetRightCap(), kRightCap}}) {
    record.Set(fields.type, CNumberField<int>(cap.type));
    record.Set(fields.style, CNumberField<int>(cap.style));
  }
  const CDeviceNode& label = axis.GetLabelNode();
  record.Set(kLabelFill, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, label.GetFill())));
  record.Set(kLabelColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, label.GetFgColor())));
  record.Set(kLabelPen, CNumberField<LONG>(record_chain::PositionOf(pools.m_Pens, label.GetFgStyle())));
  record.Set(kLabelNodeType, CNumberField<LONG>(record_chain::PositionOf(pools.m_NodeTypes, label.GetNodeType())));
  record.Set(kOrientation, CNumberField<int>(axis.GetOrientation()));
}

// The scale of an axis and the head of its breaks. An axis without a unit stores unit type 0 and the
// fields' null values, never what the axis written before it left in the record.
void WriteScale(record_chain::ChainWriter& record, const CDeviceAxis& axis, uint32_t breaks) {
  const CBaseAxisTic* unit = axis.GetUnits();
  if (!unit) {
    // The break head goes out as 0 whatever `breaks` holds, so a scale and its breaks are stored
    // together or not at all.
    record.Set(kBreaks, CNumberField<ULONG>(0));
    record.Set(kUnitType, CNumberField<ULONG>(0));
    record.Set(kSecondaryUnit, CNumberField<ULONG>());
    record.Set(kStartUnit, CDateTimeField());
    record.Set(kUnitsPerTic, CNumberField<int64_t>());
    record.Set(kMinorTicCount, CNumberField<int>());
    record.Set(kNumTics, CNumberField<double>());
    record.Set(kTrueEnd, CDateTimeField());
    return;
  }
  tagBIGDATETIME start;
  axis.GetStartUnit(&start);
  record.Set(kBreaks, CNumberField<ULONG>(breaks));
  record.Set(kUnitType, CNumberField<ULONG>(axis.GetUnitType()));
  record.Set(kSecondaryUnit, CNumberField<ULONG>(static_cast<ULONG>(axis.GetSecondaryUnit())));
  record.Set(kStartUnit, CDateTimeField(start));
  record.Set(kUnitsPerTic, CNumberField<int64_t>(unit->GetUnitsPerTicSpan()));
  record.Set(kMinorTicCount, CNumberField<int>(axis.GetMinorTicCount()));
  record.Set(kNumTics, CNumberField<double>(axis.GetNumTics()));
  // An axis may have no true end. The null pointer is stored as an empty field, and ReadScale
  // turns an empty date back into a null pointer for SetUnits.
  const tagBIGDATETIME* end = axis.GetTrueEndUnit();
  record.Set(kTrueEnd, end ? CDateTimeField(*end) : CDateTimeField());
}

// Undoes WriteLook except for the orientation, which depends on the file version and is therefore
// read in ReadAxes.
void ReadLook(const CKCXDataFile& file, CDataRecord& record, CDeviceAxis& axis) {
  CPools& pools = *GetPools();
  axis.SetShadow(record_chain::PooledAt(file, record, kShadow, pools.m_Shadows));
  axis.SetGreaterFont(record_chain::PooledAt(file, record, kGreaterFont, pools.m_Fonts));
  axis.SetLesserFont(record_chain::PooledAt(file, record, kLesserFont, pools.m_Fonts));
  axis.SetGreaterFontColor(record_chain::PooledAt(file, record, kGreaterColour, pools.m_Colors));
  axis.SetLesserFontColor(record_chain::PooledAt(file, record, kLesserColour, pools.m_Colors));
  axis.SetVisibleZones(record_chain::Number<ULONG>(record, kZones));
  axis.SetBorderVisibility(record_chain::Number<ULONG>(record, kBorders));
  ReadTics(file, record, axis.GetMajorTic(), kMajorTics);
  ReadTics(file, record, axis.GetMinorTic(), kMinorTics);
  // Without a stored binding the axis keeps the one it was constructed with.
  if (const CBindingObjField* binding = record_chain::Field<CBindingObjField>(record, kBinding)) {
    axis = binding->GetValue();
  }
  axis.SetLeftCap(static_cast<CAP_TYPE>(record_chain::Number<int>(record, kLeftCap.type)),
                  static_cast<CAP_STYLE>(record_chain::Number<int>(record, kLeftCap.style)));
  axis.SetRightCap(static_cast<CAP_TYPE>(record_chain::Number<int>(record, kRightCap.type)),
                   static_cast<CAP_STYLE>(record_chain::Number<int>(record, kRightCap.style)));
  CDeviceNode& label = axis.GetLabelNode();
  label.SetFill(record_chain::PooledAt(file, record, kLabelFill, pools.m_Fills), false);
  label.SetFgColor(record_chain::PooledAt(file, record, kLabelColour, pools.m_Colors));
  label.SetFgStyle(record_chain::PooledAt(file, record, kLabelPen, pools.m_Pens));
  // SetNodeType takes a value, not a pointer, so a null result from the pool has to be caught
  // here; the label then keeps its default type.
  if (const NODE_TYPE* type = record_chain::PooledAt(file, record, kLabelNodeType, pools.m_NodeTypes)) {
    label.SetNodeType(*type);
  }
}

// The stored date of a date-time field, the empty date-time when the record has none.
tagBIGDATETIME DateOf(CDataRecord& record, uint32_t field) {
  const CDateTimeField* value = record_chain::Field<CDateTimeField>(record, field);
  return value ? value->GetValue() : tagBIGDATETIME();
}

// Files before the field held a double kept the number of tics as a 32-bit count in its first bytes.
double NumTicsOf(CDataRecord& record, uint32_t version) {
  const double stored = record_chain::Number<double>(record, kNumTics);
  if (version >= kDoubleTicsVersion) return stored;
  // In the old layout the count sits in the low half of the 64 bits, on a little-endian machine
  // the first four bytes. A count of 12 gives the bit pattern 0x000000000000000C, which as a
  // double would be a tiny fraction near 6e-323; keeping the low 32 bits gives 12.0 again.
  // Whatever the upper half holds is dropped.
  const auto bits = std::bit_cast<uint64_t>(stored);
  return static_cast<double>(static_cast<uint32_t>(bits));
}

void ReadScale(CDataRecord& record, CDeviceAxis& axis, uint32_t version) {
  // The type is set before the version check because files from 352 to 354 have break records too,
  // and ReadBreaks takes the unit for each break from the axis.
  axis.SetUnitType(record_chain::Number<ULONG>(record, kUnitType));
  if (version < kUnitsVersion) return;
  const tagBIGDATETIME start = DateOf(record, kStartUnit);
  // Version 355 files have a scale but no true end, so they get the empty date and SetUnits
  // receives a null pointer for it.
  const tagBIGDATETIME end = version >= kTrueEndVersion ? DateOf(record, kTrueEnd) : tagBIGDATETIME();
  axis.SetUnits(static_cast<DATETIME_UNIT_TYPES>(record_chain::Number<ULONG>(record, kUnitType)),
                static_cast<DATETIME_UNIT_TYPES>(record_chain::Number<ULONG>(record, kSecondaryUnit)), &start,
                end.date.IsEmpty() ? nullptr : &end, record_chain::Number<int64_t>(record, kUnitsPerTic),
                record_chain::Number<int>(record, kMinorTicCount));
  axis.SetNumTics(NumTicsOf(record, version));
}

}  // namespace

// Writes the breaks of one axis and reports the first record through `head`, which is 0 until the
// chain has been written. The caller must keep the head, since the break records are reached
// through the axis record.
int CKCXDataFile::WriteBreaks(const CDeviceAxis& axis, uint32_t& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kBreakTemplate);
  const int result = chain.WriteEach(axis.GetBreaks(), [](record_chain::ChainWriter& record, const CBreak& gap) {
    tagBIGDATETIME start, end;
    gap.GetRange(&start, &end);
    record.Set(kBreakStart, CDateTimeField(start));
    record.Set(kBreakEnd, CDateTimeField(end));
  });
  head = chain.Head();
  return result;
}

int CKCXDataFile::WriteAxes(const ARRAY<CDeviceAxis>& axes, uint32_t& head) {
  // Runs parallel to `axes`: entry i is the break head of axis i.
  std::vector<uint32_t> breaks(static_cast<size_t>(axes.Length()), 0);
  for (int32_t i = 0; i < axes.Length(); ++i) {
    // A failure here returns before any axis record is written and leaves the caller's `head`
    // alone.
    if (const int result = WriteBreaks(axes[i], breaks[static_cast<size_t>(i)]); result != 0) return result;
  }
  record_chain::ChainWriter chain(*this, kAxisTemplate);
  int result = 0;
  for (int32_t i = 0; i < axes.Length() && result == 0; ++i) {
    // Both calls fill the same working record, which goes out with the single Write below. The
    // loop ends at the first Write that fails.
    WriteLook(chain, axes[i]);
    WriteScale(chain, axes[i], breaks[static_cast<size_t>(i)]);
    result = chain.Write();
  }
  // With an empty list no axis record exists and `head` keeps the value the caller passed in,
  // unlike in WriteBreaks, which resets it.
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

int CKCXDataFile::ReadBreaks(CDeviceAxis& axis, uint32_t head) {
  // The old breaks go first, so the early return for older files leaves the axis with none.
  axis.RestoreBreaks(ARRAY<CBreak>());
  if (GetFileVersion() < kUnitTypeVersion) return 0;
  ARRAY<CBreak> breaks;
  const int result = record_chain::ReadChain(*this, head, kBreakTemplate, [&](CDataRecord& record) {
    CBreak gap;
    // Each break gets the unit of its axis, so the axis must have its scale before its breaks are
    // read. ReadAxes sees to this by calling ReadScale first.
    gap.SetUnit(axis.GetUnits());
    const tagBIGDATETIME start = DateOf(record, kBreakStart), end = DateOf(record, kBreakEnd);
    gap.SetRange(&start, &end);
    return breaks.Insert(gap) < 0 ? -1 : 0;
  });
  // Breaks gathered before a failure are still given to the axis; the returned result tells the
  // caller that the chain was cut short.
  axis.RestoreBreaks(breaks);
  return result;
}

int CKCXDataFile::ReadAxes(ARRAY<CDeviceAxis>& axes, uint32_t head) {
  // The list is emptied before the version check, so a file too old to hold axes gives an empty
  // list and success.
  axes.destroy();
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  // Break chains are read once the axis chain is done with the working records.
  std::vector<uint32_t> breaks;
  int result = record_chain::ReadChain(*this, head, kAxisTemplate, [&](CDataRecord& record) {
    CDeviceAxis axis;
    ReadLook(*this, record, axis);
    if (version >= kUnitTypeVersion) {
      // One head is added per axis record, in step with the insert below, so index i means the
      // same axis in both lists.
      breaks.push_back(record_chain::ChainHead(record, kBreaks));
      ReadScale(record, axis, version);
    }
    if (version >= kOrientationVersion) axis.SetOrientation(record_chain::Number<int>(record, kOrientation));
    return axes.Insert(axis) < 0 ? -1 : 0;
  });
  // Below version 352 `breaks` is empty and nothing happens here. After a failed axis chain the
  // result is already nonzero, so the loop does not start.
  for (size_t i = 0; i < breaks.size() && result == 0; ++i) {
    CDeviceAxis& axis = axes[static_cast<int32_t>(i)];
    result = ReadBreaks(axis, breaks[i]);
    // These files stored a unit type but no scale for it.
    if (version < kUnitsVersion) axis.SetUnitType(0);
  }
  return result;
}
