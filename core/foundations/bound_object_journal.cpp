// The journal body of a bound object, written and read inside its owner's record.
#include "core/foundations/bound_object.h"

#include "core/foundations/kcx_object.h"

// The fields in journal order, as one list both directions walk.
template <typename Visit>
void BINDING_OBJ::EachJournalField(Visit visit) {
  BindingObjAnchor& a = m_Anchor;
  visit(left), visit(right), visit(top), visit(bottom);
  visit(m_bVisible), visit(m_nLock), visit(m_nSizing), visit(m_bAutoArrange), visit(m_bRelative);
  visit(a.objectCenterX), visit(a.objectCenterY), visit(a.objectWidth), visit(a.objectHeight);
  visit(a.containerCenterX), visit(a.containerCenterY), visit(a.containerWidth), visit(a.containerHeight);
  visit(a.xMode), visit(a.yMode);
}

bool BINDING_OBJ::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  Journaling::Journal* journal = cKCXobject::journal();
  if (!journal) return true;
  BINDING_OBJ copy(*this);
  copy.EachJournalField([journal](auto& field) { journal->Write(&field, sizeof field, 1); });
  return true;
}

bool BINDING_OBJ::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  Journaling::Journal* journal = cKCXobject::journal();
  if (!journal) return true;
  BINDING_OBJ read(*this);
  read.EachJournalField([journal](auto& field) { journal->Read(&field, sizeof field, 1); });
  *this = read;
  return true;
}
