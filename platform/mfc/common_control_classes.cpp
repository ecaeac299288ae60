// The factories of the common-control classes a template or a control table names by class name: each
// makes the framework's wrapper, which goes with its window.
#include <wx/window.h>

#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/rich_edit_ctrl.h"
#include "platform/mfc/standard_controls.h"
#include "platform/mfc/tab_ctrl.h"

namespace {

template <class Control>
ControlFactory CommonControlFactory() {
  return [](wxWindow* parent, const DialogItemTemplate& item, const CRect& place) -> wxWindow* {
    CWnd* control = Control::CreateFromTable(item.style, place, CWnd::FromHandle(HandleOf(parent)),
                                             static_cast<UINT>(item.id));
    return control ? control->GetWx() : nullptr;
  };
}

}  // namespace

namespace mfc_detail {

std::vector<std::pair<std::wstring, ControlFactory>> CommonControlFactories() {
  return {{CListCtrl::kClassName, CommonControlFactory<CListCtrl>()},
          {CTabCtrl::kClassName, CommonControlFactory<CTabCtrl>()},
          {CRichEditCtrl::kClassName, CommonControlFactory<CRichEditCtrl>()}};
}

}  // namespace mfc_detail
