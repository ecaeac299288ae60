// The event icon of a graphic event record, read and written.
#include "core/docio/event_icon_fields.h"

#include "core/docio/pooled_members.h"
#include "core/engine/placed_image.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/pools.h"

namespace record_chain {

namespace {

// What the icon of a file without icon records shows: the default picture, fitted.
constexpr TILE_MODES kOldIconTileMode = TILE_SHRINK_ASPECT;

}  // namespace

BINDING_OBJ BindingAt(CDataRecord& record, uint32_t field) {
  const CBindingObjField* stored = Field<CBindingObjField>(record, field);
  return stored ? stored->GetValue() : BINDING_OBJ();
}

// The record holds pool positions, which are looked up in the pools of GetPools(), so those must
// be filled before events are read, as ReadFamilies does.
void ReadEventIcon(CKCXDataFile& file, CDataRecord& record, const IconFields& fields, CGBaseEvent& event) {
  CPools& pools = *GetPools();
  CGImage& icon = event.GetIcon();
  CDeviceNode& node = icon.GetNode();
  // Set before the version check, so an old file and a record whose node type position finds
  // nothing both end with a rectangle.
  node.SetNodeType(NODE_RECTANGLE);
  // Files up to version 373 leave here with shape and fill set; this path sets no pen, colour,
  // shadow, placement or alignment.
  if (file.GetFileVersion() < kFirstIconVersion) {
    CFillStyle fill;
    fill.m_nKind = CFillStyle::FILL_PICTURE;
    fill.m_TileMode = kOldIconTileMode;
    node.SetFill(&fill, true);
    return;
  }
  node.SetFill(PooledAt(file, record, fields.fill, pools.m_Fills));
  if (const NODE_TYPE* type = PooledAt(file, record, fields.nodeType, pools.m_NodeTypes)) node.SetNodeType(*type);
  node.SetFgStyle(PooledAt(file, record, fields.pen, pools.m_Pens));
  node.SetFgColor(PooledAt(file, record, fields.colour, pools.m_Colors));
  node.SetShadow(PooledAt(file, record, fields.shadow, pools.m_Shadows));
  // The field holds a whole binding, but only its rectangle goes to the picture.
  node.GetBgImage() = static_cast<const CTRect<double>&>(BindingAt(record, fields.picture));
  icon = BindingAt(record, fields.placement);
  // Must follow the assignment, so that the icon ends non-relative whatever the stored binding
  // says.
  icon.SetRelativePos(false);
  const DIRECTION alignment = Number<DIRECTION>(record, fields.alignment);
  event.SetIconAlignment(&alignment);
}

// Only sets the fields; writing the record out is left to the caller.
void WriteEventIcon(ChainWriter& record, const IconFields& fields, const CGBaseEvent& event) {
  CPools& pools = *GetPools();
  const CDeviceNode& node = event.GetIcon().GetNode();
  BINDING_OBJ picture;
  picture = static_cast<const CTRect<double>&>(node.GetBgImage());
  record.Set(fields.picture, CBindingObjField(picture));
  record.Set(fields.placement, CBindingObjField(event.GetIcon()));
  record.Set(fields.fill, CNumberField<LONG>(PositionOf(pools.m_Fills, node.GetFill())));
  record.Set(fields.nodeType, CNumberField<LONG>(PositionOf(pools.m_NodeTypes, node.GetNodeType())));
  record.Set(fields.pen, CNumberField<LONG>(PositionOf(pools.m_Pens, node.GetFgStyle())));
  record.Set(fields.colour, CNumberField<LONG>(PositionOf(pools.m_Colors, node.GetFgColor())));
  record.Set(fields.shadow, CNumberField<LONG>(PositionOf(pools.m_Shadows, node.GetShadow())));
  const DIRECTION* alignment = event.GetIconAlignment();
  // A missing alignment is stored as DIR_NONE, which ReadEventIcon hands back as a set value, not
  // as a null pointer.
  record.Set(fields.alignment, CNumberField<DIRECTION>(alignment ? *alignment : DIR_NONE));
}

}  // namespace record_chain
