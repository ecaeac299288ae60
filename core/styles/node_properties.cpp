// The box appearance values: pooled setters, comparisons and their stored records.
#include "core/styles/node_properties.h"

#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/color_entry.h"
#include "core/styles/member_kinds.h"

namespace {

NODE_TYPE Kept(NODE_TYPE type) {
  return static_cast<uint32_t>(type) > NODE_ROUNDER_RECTANGLE ? NODE_RECTANGLE : type;
}

// The pooled node type behind a presence byte; a kind above 8 (or negative) reads as a rectangle.
struct NodeType : members::PresentDword<&CPools::m_NodeTypes> {
  static uint64_t Read(CNodeTypeID& id, Stream* stream) {
    uint32_t type = 0;
    const uint64_t bytes = StreamReadOptional(&type, 4, 1, stream);
    if (bytes <= 1) return bytes;
    const NODE_TYPE kept = Kept(static_cast<NODE_TYPE>(type));
    GetPools()->m_NodeTypes.Set(id, &kept);
    return bytes;
  }
};

}  // namespace

template <>
struct members::Table<CDeviceNodeProperties> {
  using V = CDeviceNodeProperties;
  static constexpr auto kList =
      List(Stored<PresentDword<&CPools::m_Colors>>(&V::m_FgColor), Stored<NodeType>(&V::m_NodeType),
           Stored<PresentRecord<&CPools::m_Pens>>(&V::m_FgStyle),
           Stored<PresentRecord<&CPools::m_Shadows, ByShowing<CompareShadowIDs>>>(&V::m_Shadow))
          .ComparedAs(&V::m_FgColor, &V::m_FgStyle, &V::m_NodeType, &V::m_Shadow);
};

template <>
struct members::Table<CDeviceNodePropertiesEx> {
  using V = CDeviceNodePropertiesEx;
  static constexpr auto kList = List(Inherited<CDeviceNodeProperties>(),
                                     Stored<PresentRecord<&CPools::m_Fills, ByShowing<CompareFillIDs>>>(&V::m_Fill));
};

template class CStoredMembers<CDeviceNodeProperties>;
template class CStoredMembers<CDeviceNodePropertiesEx, SeekableStream>;

void CDeviceNodeProperties::SetFgColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_FgColor, color); }
const COLORREF* CDeviceNodeProperties::GetFgColor() const { return GetPools()->m_Colors.Get(m_FgColor); }
void CDeviceNodeProperties::SetFgStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_FgStyle, pen); }
const CPenStyle* CDeviceNodeProperties::GetFgStyle() const { return GetPools()->m_Pens.Get(m_FgStyle); }

void CDeviceNodeProperties::SetNodeType(NODE_TYPE type) {
  const NODE_TYPE kept = Kept(type);
  GetPools()->m_NodeTypes.Set(m_NodeType, &kept);
}

void CDeviceNodeProperties::StoreNodeType(NODE_TYPE type) { GetPools()->m_NodeTypes.Set(m_NodeType, &type); }

const NODE_TYPE* CDeviceNodeProperties::GetNodeType() const { return GetPools()->m_NodeTypes.Get(m_NodeType); }
void CDeviceNodeProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CDeviceNodeProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }

void CDeviceNodeProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetFgColor())); }

int32_t CDeviceNodeProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetFgColor(ClrToPtr(colors[index]));
  return index + 1;
}

void CDeviceNodePropertiesEx::SetFill(const CFillStyle* fill) { GetPools()->m_Fills.Set(m_Fill, fill); }
const CFillStyle* CDeviceNodePropertiesEx::GetFill() const { return GetPools()->m_Fills.Get(m_Fill); }

void CDeviceNodePropertiesEx::GetColors(ARRAY<COLORREF>& colors) const {
  CDeviceNodeProperties::GetColors(colors);
  GetFillColors(colors);
}

void CDeviceNodePropertiesEx::GetFillColors(ARRAY<COLORREF>& colors) const {
  AppendFillColors(GetFill(), colors);
}

int32_t CDeviceNodePropertiesEx::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  return SetFillColors(colors, CDeviceNodeProperties::SetColors(colors, index));
}

int32_t CDeviceNodePropertiesEx::SetFillColors(const ARRAY<COLORREF>& colors, int32_t index) {
  const CFillStyle fill = RecolouredFill(GetFill(), colors[index], colors[index + 1]);
  SetFill(&fill);
  return index + 2;
}
