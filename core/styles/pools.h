// CPools: the process-wide pools of shared appearance values, their compare functions and GetPools.
#pragma once

#include <cstdint>

#include "core/foundations/attribute_pool.h"
#include "core/styles/connector_shape.h"
#include "core/styles/device_types.h"
#include "core/styles/fill_style.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "platform/win/logfont.h"
#include "platform/win/types.h"

// Every pool removes a value as soon as its last identifier lets go of it. The document reader and
// writer walk the pools in declaration order. Copies share the same pool data.
class CPools {
 public:
  CPools();
  CPools(const CPools& other) = default;
  CPools& operator=(const CPools& other) = default;
  // Members go in reverse order: connector shapes first, colours last.
  virtual ~CPools() = default;

  CAttributePool<COLORREF> m_Colors;  // compared bytewise
  CAttributePool<CPenStyle> m_Pens;
  CAttributePool<NODE_TYPE> m_NodeTypes;  // compared bytewise
  CAttributePool<LONG> m_Longs;           // 32-bit values, compared bytewise
  CAttributePool<LOGFONTW> m_Fonts;
  CAttributePool<CFillStyle> m_Fills;
  CAttributePool<CShadow> m_Shadows;
  CAttributePool<CFlagEventShape> m_FlagShapes;
  CAttributePool<CConnectorShape> m_ConnectorShapes;
};

using CColorID = CAttributePool<COLORREF>::CAttributeID;
using CPenStyleID = CAttributePool<CPenStyle>::CAttributeID;
using CNodeTypeID = CAttributePool<NODE_TYPE>::CAttributeID;
using CLongID = CAttributePool<LONG>::CAttributeID;
using CFontID = CAttributePool<LOGFONTW>::CAttributeID;
using CFillStyleID = CAttributePool<CFillStyle>::CAttributeID;
using CShadowID = CAttributePool<CShadow>::CAttributeID;
using CFlagShapeID = CAttributePool<CFlagEventShape>::CAttributeID;
using CConnectorShapeID = CAttributePool<CConnectorShape>::CAttributeID;

// The process-wide instance from the library's first StartUp to its last ShutDown; null outside.
CPools* GetPools();
// Only StartUp and ShutDown call these. Creating replaces nothing: an existing instance stays.
void CreateGlobalPools();
void DeleteGlobalPools();

// Pool compare functions: the pooled item first, the searched value second; 0 for equal, else the sign
// of (item - searched).
// Style codes first; two pens of style 5 (no pen) are equal whatever their widths; otherwise the stored
// widths decide.
int CmpPenStyle(const CPenStyle* const* item, const CPenStyle* const* value);
// Heights, widths, angles and weight, then the style bytes, then the face names without regard to case.
int CmpLogFont(const LOGFONTW* const* item, const LOGFONTW* const* value);
int CmpFillStyle(const CFillStyle* const* item, const CFillStyle* const* value);
int CmpShadow(const CShadow* const* item, const CShadow* const* value);
int CmpFlagEventShape(const CFlagEventShape* const* item, const CFlagEventShape* const* value);
// Shapes that are neither less, greater nor equal (a NaN length) are never taken for one another.
int CmpConnectorShape(const CConnectorShape* const* item, const CConnectorShape* const* value);

// For the property comparisons of boxes, axes and bags: two valid identifiers by identity (0 means the
// same item, and so equal values); one valid identifier against an invalid one counts only when its
// value shows (a fill of a kind other than 0, a shadow with an offset): 1 when the first is that one,
// -1 when the second is; otherwise 0.
int32_t CompareFillIDs(const CFillStyleID& a, const CFillStyleID& b);
int32_t CompareShadowIDs(const CShadowID& a, const CShadowID& b);

// True when a pooled fill of any kind names that picture path (compared with case, as paths are). An
// empty path is never in use. Needs the started library.
bool IsImageInUse(const wchar_t* path);
