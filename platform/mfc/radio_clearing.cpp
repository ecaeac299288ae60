// Clearing a radio button through a hidden member of its group. The toolkit gives no way to add a button
// to a group after it is made, so the two drawing-kit calls needed are declared here.
#include "platform/mfc/radio_clearing.h"

#include <wx/radiobut.h>

extern "C" {
struct _GSList;
_GSList* gtk_radio_button_get_group(void* radio);
void gtk_radio_button_join_group(void* radio, void* groupSource);
}

namespace {

constexpr const char* kHolderName = "radio blanks";

// The hidden members stand in a hidden window of their own, first among the parent's children: a radio
// button made later still joins the run of buttons before it, and no tab order or search by id meets them.
wxWindow& BlankHolder(wxWindow& parent) {
  for (wxWindow* child : parent.GetChildren())
    if (child->GetName() == kHolderName) return *child;
  wxWindow* first = parent.GetChildren().empty() ? nullptr : parent.GetChildren().front();
  auto* holder = new wxWindow(&parent, wxID_ANY, wxDefaultPosition, wxSize(16, 16), 0, kHolderName);
  holder->Hide();
  if (first) holder->MoveBeforeInTabOrder(first);
  return *holder;
}

wxRadioButton& BlankOf(wxRadioButton& radio) {
  wxWindow& holder = BlankHolder(*radio.GetParent());
  _GSList* group = gtk_radio_button_get_group(radio.GetHandle());
  for (wxWindow* child : holder.GetChildren()) {
    auto* blank = dynamic_cast<wxRadioButton*>(child);
    if (blank && gtk_radio_button_get_group(blank->GetHandle()) == group) return *blank;
  }
  auto* blank = new wxRadioButton(&holder, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(16, 16), wxRB_SINGLE);
  gtk_radio_button_join_group(blank->GetHandle(), radio.GetHandle());
  return *blank;
}

}  // namespace

namespace mfc_detail {

void ClearRadio(wxRadioButton& radio) {
  if (!radio.GetValue() || !radio.GetParent()) return;
  BlankOf(radio).SetValue(true);
}

}  // namespace mfc_detail
