// The shadow bags: pooled setters, comparisons and their stored records.
#include "core/styles/shadow_bags.h"

#include "core/styles/member_kinds.h"

namespace members {

using ShadowShown = PresentRecord<&CPools::m_Shadows, ByShowing<CompareShadowIDs>>;

// CStoredMembers walks this list both to compare and to store, so the specialisation must come
// before the instantiation below.
template <>
struct Table<CGAnnotationProperties> {
  static constexpr auto kList = List(Stored<ShadowShown>(&CGAnnotationProperties::m_Shadow));
};

template <>
struct Table<CGEventProperties> {
  // The reserved entry has index 0 but is not compared, so the list's constructor sets m_order[0]
  // to 1, the shadow.
  static constexpr auto kList = List(Unused<ReservedDword>(), Stored<ShadowShown>(&CGEventProperties::m_Shadow));
};

template <>
struct Table<CGFlagEventProperties> {
  using V = CGFlagEventProperties;
  // In record order the shadow has index 2 and the shape index 3; ComparedAs makes the comparison
  // order 3, 2. A member added to the list but not named there would be stored yet not compared.
  static constexpr auto kList = List(Unused<ReservedDword>(), Unused<ReservedDword>(), Stored<ShadowShown>(&V::m_Shadow),
                                     Stored<PresentRecord<&CPools::m_FlagShapes>>(&V::m_Shape))
                                    .ComparedAs(&V::m_Shape, &V::m_Shadow);
};

}  // namespace members

template class CStoredMembers<CGAnnotationProperties>;
template class CStoredMembers<CGEventProperties>;
template class CStoredMembers<CGFlagEventProperties>;

// The bag holds just an identifier, so setting and getting both go through the pool.
void CGAnnotationProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGAnnotationProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }

void CGEventProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGEventProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
// The destructor runs this too, so after an explicit Clear the identifier is released a second
// time.
void CGEventProperties::Clear() { m_Shadow.Release(); }

void CGFlagEventProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CGFlagEventProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
void CGFlagEventProperties::SetShape(const CFlagEventShape* shape) { GetPools()->m_FlagShapes.Set(m_Shape, shape); }
const CFlagEventShape* CGFlagEventProperties::GetShape() const { return GetPools()->m_FlagShapes.Get(m_Shape); }

// The defaulted destructor does not call this; it leaves both identifiers to their own
// destructors.
void CGFlagEventProperties::Clear() {
  m_Shadow.Release();
  m_Shape.Release();
}
