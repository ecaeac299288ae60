// The control's dispatch interface: each member of the type library to its method or property.
#include "presentation/kcxview_presentation_ctrl.h"

namespace {

com::Variant Text(const CString& text) { return com::Variant::FromText(std::wstring(text.GetString())); }
// Any nonzero BOOL counts as true, so 2 reaches the host as true just as 1 does.
com::Variant Bool(BOOL value) { return com::Variant::FromBool(value != FALSE); }
// The variant carries 32 bits; where long is 64 bits wide the cast keeps only the lower half.
com::Variant Long(long value) { return com::Variant::FromLong(static_cast<int32_t>(value)); }

}  // namespace

// Runs one automation call by switching on the member's id. Members 1 to 3 are properties, written
// or read according to the put flag; the others call the method of the same purpose. A case
// without a return value leaves result as the caller passed it, and an id with no case goes on to
// COleControl. The ids are what ties a case to its type library member, so neither side can be
// renumbered alone.
HRESULT CKCXViewPresentationCtrl::InvokeMember(const com::MemberInfo& member, WORD flags,
                                               const std::vector<com::Variant>& arguments, com::Variant& result) {
  // Both conditions count: the put bit on a method member is ignored, and a property call without
  // that bit is a read.
  const bool put = member.kind == com::MemberInfo::Kind::Property && (flags & com::DISPATCH_PROPERTYPUT);
  // Arguments have been checked against the member's parameters.
  const auto text = [&](size_t n) { return CString(arguments[n].Text()); };
  // Like text, this indexes without a bounds test, so a case may use only positions its member
  // declares, as case 23 does with 0 and 1.
  const auto number = [&](size_t n) { return static_cast<long>(arguments[n].Long()); };
  switch (member.id) {
    case 1:
      if (put) SetFullChart(arguments[0].Bool());
      else result = Bool(m_bFullChart);
      return S_OK;
    case 2:
      if (put) SetFocusEffectProperty(text(0));
      else result = Text(m_strFocusEffect);
      return S_OK;
    // The property is the raw stored text. Members 14 and 15 instead translate between the text
    // "None" and full chart mode, so with full chart on this read still gives the stored step
    // while member 14 gives "None".
    case 3:
      if (put) SetStepModeProperty(text(0));
      else result = Text(m_strStepMode);
      return S_OK;
    case 4: CloseDocument(); return S_OK;
    case 5: result = Long(GetNumberBookmarks()); return S_OK;
    case 6: OpenDocument(); return S_OK;
    case 7: SetDrawBookmark(); return S_OK;
    case 8: SetDrawPlayList(); return S_OK;
    case 9: result = Bool(TestKCXFile(text(0))); return S_OK;
    case 10: SetCurrentKCXFile(text(0)); return S_OK;
    case 11: result = Text(GetBookmarkName(number(0))); return S_OK;
    case 12: result = Text(GetFocusEffect()); return S_OK;
    case 13: SetFocusEffect(text(0)); return S_OK;
    case 14: result = Text(GetStepMode()); return S_OK;
    case 15: SetStepMode(text(0)); return S_OK;
    case 16: DrawStaticImage(number(0)); return S_OK;
    case 17: SetParentWnd(number(0)); return S_OK;
    case 18: result = Text(SelectFileDlg()); return S_OK;
    case 19: result = Bool(IsBookmarkInPlayList(number(0))); return S_OK;
    case 20: SetBroken(arguments[0].Bool()); return S_OK;
    case 21: result = Bool(IsChartBroken()); return S_OK;
    case 22: SetCurrentChartId(number(0)); return S_OK;
    case 23: result = Bool(TestChart(text(0), number(1))); return S_OK;
    case 24: result = Long(GetKCXFileVersion(text(0))); return S_OK;
    case 25: result = Long(GetChartID(number(0))); return S_OK;
    case 26: SetFocus(number(0)); return S_OK;
    case 27: SetFileMissing(arguments[0].Bool()); return S_OK;
    case 28: result = Bool(IsFileMissing()); return S_OK;
    case 29: result = Text(ValidateKCXVersion(text(0))); return S_OK;
    // Negative ids are the standard ones of OLE controls; the control's own members count up from
    // 1.
    case -552: AboutBox(); return S_OK;
    default: return COleControl::InvokeMember(member, flags, arguments, result);
  }
}
