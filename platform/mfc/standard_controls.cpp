// The standard controls on wxWidgets: button (push, check, radio, group box), edit, static, combo box,
// list box and scroll bar, chosen and styled by the template row's style bits.
#include "platform/mfc/standard_controls.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>

#include "platform/mfc/bitmap_static.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/owner_draw_button.h"
#include "platform/mfc/owner_drawn_combo.h"
#include "platform/mfc/radio_clearing.h"
#include "platform/mfc/wnd_private.h"
#include "platform/text/encoding.h"

namespace {

wxString Label(const DialogItemTemplate& item) { return wxString::FromUTF8(text::ToUtf8(item.text)); }
wxPoint At(const CRect& r) { return {r.left, r.top}; }
wxSize Extent(const CRect& r) { return {r.Width(), r.Height()}; }

// Check boxes and radio buttons need the toolkit's height for their mark; a shorter row of the template
// keeps its centre line.
wxWindow* KeepingMarkHeight(wxWindow* control, const CRect& place) {
  const int height = std::max(place.Height(), control->GetBestSize().y);
  control->SetSize(place.left, place.top + (place.Height() - height) / 2, place.Width(), height);
  return control;
}

wxWindow* MakeButton(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  const DWORD type = item.style & BS_TYPEMASK;
  const wxString label = Label(item);
  switch (type) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: {
      if (item.style & BS_PUSHLIKE) return new wxToggleButton(parent, wxID_ANY, label, At(place), Extent(place));
      long style = (type == BS_3STATE || type == BS_AUTO3STATE) ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : 0;
      if (item.style & BS_LEFTTEXT) style |= wxALIGN_RIGHT;
      return KeepingMarkHeight(new wxCheckBox(parent, wxID_ANY, label, At(place), Extent(place), style), place);
    }
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: {
      auto* radio = new wxRadioButton(parent, wxID_ANY, label, At(place), Extent(place), (item.style & WS_GROUP) ? wxRB_GROUP : 0);
      // A group starts with none of its buttons checked; the toolkit would check its first.
      mfc_detail::ClearRadio(*radio);
      return KeepingMarkHeight(radio, place);
    }
    case BS_GROUPBOX:
      return new wxStaticBox(parent, wxID_ANY, label, At(place), Extent(place));
    case BS_OWNERDRAW:
      return new mfc_detail::OwnerDrawButton(parent, label, At(place), Extent(place));
    default:
      return new wxButton(parent, wxID_ANY, label, At(place), Extent(place));
  }
}

wxWindow* MakeEdit(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  long style = 0;
  if (item.style & ES_MULTILINE) style |= wxTE_MULTILINE;
  if (item.style & ES_READONLY) style |= wxTE_READONLY;
  if (item.style & ES_PASSWORD) style |= wxTE_PASSWORD;
  if (item.style & ES_CENTER) style |= wxTE_CENTRE;
  else if (item.style & ES_RIGHT) style |= wxTE_RIGHT;
  if ((item.style & ES_MULTILINE) && !(item.style & ES_AUTOHSCROLL)) style |= wxTE_BESTWRAP;
  return new wxTextCtrl(parent, wxID_ANY, Label(item), At(place), Extent(place), style);
}

// A static that does not notify is transparent to the mouse: what reaches it goes on to its parent, at
// the same place in the parent's client area.
void PassMouseToParent(wxWindow* control) {
  for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
    control->Bind(type, [control](wxMouseEvent& e) {
      wxWindow* parent = control->GetParent();
      if (!parent) return;
      wxMouseEvent passed(e);
      passed.SetPosition(control->GetPosition() + e.GetPosition());
      passed.SetEventObject(parent);
      passed.SetId(parent->GetId());
      parent->GetEventHandler()->ProcessEvent(passed);
    });
  }
}

wxWindow* MakeStatic(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  const DWORD type = item.style & SS_TYPEMASK;
  if (type == SS_BITMAP) return new mfc_detail::BitmapStatic(parent, At(place), Extent(place));
  if (type > SS_RIGHT) {
    // Icons and frames: a plain window whose owner paints over it, as the templates expect.
    return new wxWindow(parent, wxID_ANY, At(place), Extent(place));
  }
  long style = wxST_NO_AUTORESIZE | (type == SS_CENTER ? wxALIGN_CENTRE_HORIZONTAL : type == SS_RIGHT ? wxALIGN_RIGHT : 0);
  auto* label = new wxStaticText(parent, wxID_ANY, Label(item), At(place), Extent(place), style);
  if (!(item.style & SS_NOTIFY)) PassMouseToParent(label);
  return label;
}

wxWindow* MakeComboBox(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  if (item.style & CBS_OWNERDRAWFIXED) {
    auto* drawn = new mfc_detail::OwnerDrawnCombo(parent, At(place), wxDefaultSize, (item.style & CBS_HASSTRINGS) != 0);
    drawn->SetSize(place.Width(), drawn->GetBestSize().y);
    return drawn;
  }
  long style = 0;
  if ((item.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST) style |= wxCB_READONLY;
  if (item.style & CBS_SORT) style |= wxCB_SORT;
  // A template gives a combo box the height of its open list; closed it keeps its own height.
  auto* combo = new wxComboBox(parent, wxID_ANY, wxEmptyString, At(place), wxDefaultSize, 0, nullptr, style);
  combo->SetSize(place.Width(), combo->GetBestSize().y);
  return combo;
}

wxWindow* MakeListBox(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  long style = wxLB_SINGLE;
  if (item.style & LBS_MULTIPLESEL) style = wxLB_MULTIPLE;
  else if (item.style & LBS_EXTENDEDSEL) style = wxLB_EXTENDED;
  if (item.style & LBS_SORT) style |= wxLB_SORT;
  if (item.style & WS_HSCROLL) style |= wxLB_HSCROLL;
  return new wxListBox(parent, wxID_ANY, At(place), Extent(place), 0, nullptr, style);
}

wxWindow* MakeScrollBar(wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
  return new wxScrollBar(parent, wxID_ANY, At(place), Extent(place), (item.style & SBS_VERT) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
}

// The control tells its parent, as WM_COMMAND with its id and handle.
void Notify(wxWindow* control, UINT code) {
  CWnd* parent = mfc_detail::Lookup(mfc_detail::LogicalParent(control));
  if (!parent) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IdOfWx(control->GetId())), static_cast<WORD>(code)),
                      reinterpret_cast<LPARAM>(HandleOf(control)));
}

// Controls that tell their parent when they gain and lose the focus. The loss is told once the focus
// has moved, so the parent can ask where it went.
ControlFactory WithFocusNotes(ControlFactory make, UINT gained, UINT lost) {
  return [make, gained, lost](wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
    wxWindow* control = make(parent, item, place);
    if (!control) return control;
    control->Bind(wxEVT_SET_FOCUS, [control, gained](wxFocusEvent& e) {
      e.Skip();
      Notify(control, gained);
    });
    control->Bind(wxEVT_KILL_FOCUS, [control, lost](wxFocusEvent& e) {
      e.Skip();
      wxWeakRef<wxWindow> alive(control);
      wxTheApp->CallAfter([alive, lost] {
        if (alive) Notify(alive.get(), lost);
      });
    });
    return control;
  };
}

// A combo box's own notices: the control's object sees each first (its reflected handlers), then the
// parent. The text is told only after the user's keys changed it, and once the toolkit has finished the
// change, so a handler may change the text and its selection in turn without being told again.
void NotifyComboBox(wxWindow* control, UINT code) {
  if (CWnd* own = mfc_detail::Lookup(control)) own->OnCmdMsg(IdOfWx(control->GetId()), static_cast<int>(code), nullptr);
  Notify(control, code);
}

// A changed selection: the control's object hears it here; the parent hears it as the event travels on.
void BindSelectionReflection(wxWindow* control) {
  control->Bind(wxEVT_COMBOBOX, [control](wxCommandEvent& e) {
    e.Skip();
    if (CWnd* own = mfc_detail::Lookup(control)) own->OnCmdMsg(IdOfWx(control->GetId()), static_cast<int>(CBN_SELCHANGE), nullptr);
  });
}

ControlFactory WithComboNotes(ControlFactory make) {
  return [make](wxWindow* parent, const DialogItemTemplate& item, const CRect& place) {
    wxWindow* control = make(parent, item, place);
    if (auto* drawn = dynamic_cast<mfc_detail::OwnerDrawnCombo*>(control)) {
      BindSelectionReflection(drawn);
      const std::pair<const wxEventTypeTag<wxCommandEvent>*, UINT> notes[] = {{&wxEVT_COMBOBOX_DROPDOWN, CBN_DROPDOWN},
                                                                               {&wxEVT_COMBOBOX_CLOSEUP, CBN_CLOSEUP}};
      for (const auto& [type, code] : notes) {
        const UINT note = code;
        drawn->Bind(*type, [drawn, note](wxCommandEvent& e) {
          e.Skip();
          NotifyComboBox(drawn, note);
        });
      }
      return control;
    }
    auto* combo = dynamic_cast<wxComboBox*>(control);
    if (!combo) return control;
    BindSelectionReflection(combo);
    auto typed = std::make_shared<bool>(false);
    combo->Bind(wxEVT_KEY_DOWN, [typed](wxKeyEvent& e) {
      *typed = true;
      e.Skip();
    });
    combo->Bind(wxEVT_TEXT, [combo, typed](wxCommandEvent& e) {
      e.Skip();
      if (!*typed) return;
      *typed = false;
      wxWeakRef<wxWindow> alive(combo);
      wxTheApp->CallAfter([alive] {
        if (alive) NotifyComboBox(alive.get(), CBN_EDITUPDATE);
      });
    });
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [combo](wxCommandEvent& e) {
      e.Skip();
      NotifyComboBox(combo, CBN_DROPDOWN);
    });
    combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [combo](wxCommandEvent& e) {
      e.Skip();
      NotifyComboBox(combo, CBN_CLOSEUP);
    });
    return control;
  };
}

}  // namespace

namespace mfc_detail {

std::vector<std::pair<std::wstring, ControlFactory>> StandardControlFactories() {
  return {{kButtonClass, MakeButton},
          {kEditClass, WithFocusNotes(MakeEdit, EN_SETFOCUS, EN_KILLFOCUS)},
          {kStaticClass, MakeStatic},
          {kComboBoxClass, WithComboNotes(WithFocusNotes(MakeComboBox, CBN_SETFOCUS, CBN_KILLFOCUS))},
          {kListBoxClass, WithFocusNotes(MakeListBox, LBN_SETFOCUS, LBN_KILLFOCUS)},
          {kScrollBarClass, MakeScrollBar}};
}

}  // namespace mfc_detail
