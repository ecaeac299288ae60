// The graphic event records of an event's bars and chronology rows: the box, its caption and its icon,
// their looks as pool positions.
#include "core/docio/event_icon_fields.h"
#include "core/docio/pooled_members.h"
#include "core/docio/record_chain.h"
#include "core/engine/time_line_event.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/pools.h"

namespace {

// Graphic events pass between memory and a chain of template 12 records. Reading inserts a fresh
// event for each record and lets ReadBarEvent fill it in place; the caller's array takes over the
// outcome only when the whole chain has been read. Writing goes through one function that works on
// pointers, and the overload for arrays merely wraps its elements for it. Looks are stored as pool
// positions, so the pools must be filled before reading. Older files lack some fields, and
// ReadBarEvent derives or defaults those values by version.
constexpr int kTemplate = 12;
constexpr uint32_t kOldBoxColour = 13, kOutlineColour = 14, kCaptionColour = 15, kOutlinePen = 17, kNodeType = 18,
                   kCaptionOptions = 19, kCaptionFont = 20, kBox = 99, kCaption = 100, kBoxFill = 202, kShadow = 212,
                   kCaptionAlignment = 312, kCaptionPosition = 605;
// The same table serves ReadEventIcon and WriteEventIcon, which keeps both directions on the same
// fields.
constexpr record_chain::IconFields kIconFields = {669, 670, 671, 672, 673, 674, 675, 676};
// The versions that brought the records and their later fields.
constexpr uint32_t kFirstVersion = 285, kFillVersion = 306, kShadowVersion = 311, kAlignmentVersion = 341,
                   kPositionVersion = 363;

CFillStyle Fill(int32_t kind) {
  CFillStyle fill;
  fill.m_nKind = kind;
  return fill;
}

// Files before fills name the box's colour: a solid fill of it, or no fill.
void ReadOldBoxFill(CKCXDataFile& file, CDataRecord& record, CDeviceNode& box, CPools& pools) {
  const COLORREF* colour = record_chain::PooledAt(file, record, kOldBoxColour, pools.m_Colors);
  if (!colour) return;
  CFillStyle fill = Fill(CFillStyle::FILL_SOLID);
  fill.m_Color1 = *colour;
  box.SetFill(&fill);
}

// Expects a freshly constructed event, because a field that is missing or too new for the file may
// leave the existing value in place.
void ReadBarEvent(CKCXDataFile& file, CDataRecord& record, CGEVENT& event) {
  CPools& pools = *GetPools();
  const uint32_t version = file.GetFileVersion();
  CDeviceNode& box = event.GetNode();
  CDeviceText& caption = event.GetText();
  if (version >= kFillVersion)
    box.SetFill(record_chain::PooledAt(file, record, kBoxFill, pools.m_Fills));
  else
    ReadOldBoxFill(file, record, box, pools);
  box.SetFgColor(record_chain::PooledAt(file, record, kOutlineColour, pools.m_Colors));
  caption.SetColor(record_chain::PooledAt(file, record, kCaptionColour, pools.m_Colors));
  box.SetFgStyle(record_chain::PooledAt(file, record, kOutlinePen, pools.m_Pens));
  if (const NODE_TYPE* type = record_chain::PooledAt(file, record, kNodeType, pools.m_NodeTypes))
    box.SetNodeType(*type);
  // The options are passed on by value, so a null pointer is skipped and the event keeps its
  // defaults.
  if (const LONG* options = record_chain::PooledAt(file, record, kCaptionOptions, pools.m_Longs)) {
    event.SetCaptionOptions(*options);
  }
  caption.SetFont(record_chain::PooledAt(file, record, kCaptionFont, pools.m_Fonts));
  // The cast limits the assignment to the base part, so the fill, colours and pens set above
  // survive. Both bindings must be in place before the overlap below is computed from them.
  static_cast<BINDING_OBJ&>(box) = record_chain::BindingAt(record, kBox);
  static_cast<BINDING_OBJ&>(caption) = record_chain::BindingAt(record, kCaption);
  if (version >= kShadowVersion) event.SetShadow(record_chain::PooledAt(file, record, kShadow, pools.m_Shadows));
  // Before stored alignments a caption beside its box was left-aligned, one over it centred.
  const CTRect<double> overlap = static_cast<const CTRect<double>&>(box).Intersect(caption);
  // An intersection with all four sides 0 counts as no overlap. In a version 340 file that gives
  // DIR_LEFT, while an intersection from 2 to 8 across and 1 to 3 down gives DIR_CENTRE. From
  // version 341 on the stored alignment is used and this outcome is ignored.
  const bool apart = overlap.left == 0 && overlap.top == 0 && overlap.right == 0 && overlap.bottom == 0;
  const DIRECTION alignment = version >= kAlignmentVersion
                                  ? record_chain::Number<DIRECTION>(record, kCaptionAlignment)
                                  : (apart ? DIR_LEFT : DIR_CENTRE);
  caption.SetAlignment(&alignment);
  event.SetTextPos(version >= kPositionVersion ? record_chain::Number<EVENT_TEXT_POS>(record, kCaptionPosition)
                                               : ETP_AUTOMATIC);
  record_chain::ReadEventIcon(file, record, kIconFields, event);
}

}  // namespace

int CKCXDataFile::ReadBarEvents(ARRAY<CGEVENT>& events, ULONG head) {
  // A file too old for these records and a head of 0 both count as success, and `events` stays
  // untouched.
  if (GetFileVersion() < kFirstVersion || head == 0) return 0;
  // A damaged chain fails the read and leaves the array as it was.
  record_chain::ListReading<CGEVENT> reading(events);
  ARRAY<CGEVENT>& read = reading.Target();
  const CGEVENT fresh;
  const int result = record_chain::ReadChain(*this, head, kTemplate, [&](CDataRecord& record) {
    // The event is inserted first and then filled in its slot, so the index returned by Insert
    // must be checked before it is used.
    const int32_t at = read.Insert(fresh);
    if (at < 0) return -1;
    ReadBarEvent(*this, record, read[at]);
    return 0;
  });
  // Keep runs only after a complete read, and its own result is then the one returned.
  return result != 0 ? result : reading.Keep();
}

int CKCXDataFile::WriteBarEvents(const ARRAY<CGEVENT>& events, ULONG& head) {
  return WriteBarEvents(record_chain::PointersTo(events), head);
}

// Does the writing for both overloads. When no record is written `head` keeps its old value, so
// the caller must set it beforehand.
int CKCXDataFile::WriteBarEvents(std::span<const CGEVENT* const> events, ULONG& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kTemplate);
  const record_chain::Pointed<CGEVENT> bars(events);
  const int result = chain.WriteEach(bars, [&](record_chain::ChainWriter& record, const CGEVENT& event) {
    const CDeviceNode& box = event.GetNode();
    const CDeviceText& caption = event.GetText();
    const auto position = [](LONG value) { return CNumberField<LONG>(value); };
    // The fill stands for the whole look of the box. The old colour field 13 is not set here, and
    // ReadBarEvent turns to it only for versions below 306.
    record.Set(kBoxFill, position(record_chain::PositionOf(pools.m_Fills, box.GetFill())));
    record.Set(kOutlineColour, position(record_chain::PositionOf(pools.m_Colors, box.GetFgColor())));
    record.Set(kCaptionColour, position(record_chain::PositionOf(pools.m_Colors, caption.GetColor())));
    record.Set(kOutlinePen, position(record_chain::PositionOf(pools.m_Pens, box.GetFgStyle())));
    record.Set(kNodeType, position(record_chain::PositionOf(pools.m_NodeTypes, box.GetNodeType())));
    record.Set(kCaptionOptions, position(record_chain::PositionOf(pools.m_Longs, event.GetCaptionOptions())));
    record.Set(kCaptionFont, position(record_chain::PositionOf(pools.m_Fonts, caption.GetFont())));
    record.Set(kBox, CBindingObjField(box));
    record.Set(kCaption, CBindingObjField(caption));
    record.Set(kShadow, position(record_chain::PositionOf(pools.m_Shadows, event.GetShadow())));
    const DIRECTION* alignment = caption.GetAlignment();
    // A caption without an alignment is stored as DIR_NONE, since the field needs a value.
    record.Set(kCaptionAlignment, CNumberField<DIRECTION>(alignment ? *alignment : DIR_NONE));
    record.Set(kCaptionPosition, CNumberField<EVENT_TEXT_POS>(event.GetTextPos()));
    record_chain::WriteEventIcon(record, kIconFields, event);
  });
  if (chain.Head() != 0) head = chain.Head();
  return result;
}
