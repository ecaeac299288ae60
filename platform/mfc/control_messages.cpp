// What the standard controls answer by themselves: check states, edit limits and selections, the items
// of combo and list boxes, a picture static's bitmap, and the text of any window (an edit's or combo
// box's value, else its label).
#include <algorithm>
#include <optional>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/tglbtn.h>

#include "platform/mfc/bitmap_static.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/owner_drawn_combo.h"
#include "platform/mfc/radio_clearing.h"
#include "platform/mfc/wnd_private.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Answers Win32-style control messages on wxWidgets windows. NativeControlMessage finds out by
// dynamic_cast what a window can do and offers the message to one helper after another; a helper
// returns nullopt for a message it does not know, which passes it on, and any value, CB_ERR
// included, ends the search. Texts cross between wide strings and wxString through UTF-8, a null
// pointer counting as empty text. Apart from a list's horizontal extent, kept as its client
// object, the state lives in the widgets themselves.
wxString Wx(const wchar_t* value) { return wxString::FromUTF8(text::ToUtf8(value ? value : L"")); }
std::wstring Wide(const wxString& value) { return text::FromUtf8(value.utf8_string()); }

// The first item from after start (wrapping round) that equals text, or begins with it, without regard
// to case; -1 when none does.
int FindItem(const wxItemContainer& items, int start, const wchar_t* wanted, bool exact) {
  // A null text becomes the empty key, which as a beginning matches the first item looked at.
  const std::wstring key = wanted ? wanted : L"";
  const int count = static_cast<int>(items.GetCount());
  for (int step = 1; step <= count; ++step) {
    // With 4 items and start 2 the order is 3, 0, 1, 2, so the start item is tried last. Start -1
    // gives 0, 1, 2, 3, a search of the whole list from the top.
    const int index = (start + step) % count;
    const std::wstring item = Wide(items.GetString(static_cast<unsigned>(index)));
    // The size test keeps an item shorter than the key from matching as a beginning.
    const bool match = exact ? text::EqualsNoCase(item, key)
                             : item.size() >= key.size() && text::EqualsNoCase(std::wstring_view(item).substr(0, key.size()), key);
    if (match) return index;
  }
  return -1;
}

// The index stays unsigned for the comparison, so a -1 sent in wParam is a huge number and falls
// out of range like one past the end.
bool InRange(const wxItemContainer& items, WPARAM index) { return index < items.GetCount(); }

// Selects an item in whichever kind of control holds the list; -1 takes the selection away.
void Select(wxItemContainer& items, int index) {
  if (auto* combo = dynamic_cast<wxComboBox*>(&items)) {
    combo->SetSelection(index);
    // Without a selection the edit part could still show the old item's text. ChangeValue empties
    // it without raising a text event.
    if (index < 0) combo->ChangeValue(wxEmptyString);
    return;
  }
  if (auto* drawn = dynamic_cast<wxOwnerDrawnComboBox*>(&items)) {
    drawn->SetSelection(index);
    return;
  }
  if (auto* control = dynamic_cast<wxControlWithItems*>(&items)) control->SetSelection(index);
}

// An owner-drawn combo box without strings keeps the argument of an added item as its data.
std::optional<LRESULT> DataItemMessage(mfc_detail::OwnerDrawnCombo& combo, UINT message, WPARAM wParam, LPARAM lParam) {
  // With strings, lParam is a text pointer, and ItemMessage must handle the message instead.
  if (combo.HasStrings()) return std::nullopt;
  void* data = reinterpret_cast<void*>(lParam);
  switch (message) {
    case CB_ADDSTRING: return combo.Append(wxEmptyString, data);
    case CB_INSERTSTRING: {
      // The cast through INT_PTR restores the sign, so a wParam of -1 reads as -1 and means the
      // end of the list.
      const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
      // With 3 items, index 3 still inserts at the end and 4 fails.
      if (index > static_cast<int>(combo.GetCount())) return CB_ERR;
      return combo.Insert(wxEmptyString, index < 0 ? combo.GetCount() : static_cast<unsigned>(index), data);
    }
    default: return std::nullopt;
  }
}

// The item messages of combo and list boxes share their meaning; the list box's numbers lie elsewhere.
std::optional<LRESULT> ItemMessage(wxItemContainer& items, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* textArg = reinterpret_cast<const wchar_t*>(lParam);
  // Signed, since -1 is meaningful both as a place to insert and as a search start.
  const int start = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (message) {
    case CB_ADDSTRING: case LB_ADDSTRING: return items.Append(Wx(textArg));
    case CB_INSERTSTRING: case LB_INSERTSTRING: {
      // A negative or too large place appends: with 3 items, both -1 and 5 give 3.
      const unsigned at = start < 0 || static_cast<unsigned>(start) > items.GetCount() ? items.GetCount() : static_cast<unsigned>(start);
      return items.Insert(Wx(textArg), at);
    }
    case CB_DELETESTRING: case LB_DELETESTRING:
      // CB_ERR serves the list box messages here too, since LB_ERR is the same -1.
      if (!InRange(items, wParam)) return CB_ERR;
      items.Delete(static_cast<unsigned>(wParam));
      return static_cast<LRESULT>(items.GetCount());
    case CB_RESETCONTENT: case LB_RESETCONTENT: items.Clear(); return 0;
    case CB_GETCOUNT: case LB_GETCOUNT: return static_cast<LRESULT>(items.GetCount());
    // The toolkit's value for no selection is also -1, so it passes unchanged as CB_ERR or LB_ERR.
    case CB_GETCURSEL: case LB_GETCURSEL: return items.GetSelection();
    case CB_SETCURSEL: case LB_SETCURSEL:
      if (!InRange(items, wParam)) {
        // An index of -1 is the usual way to clear the selection; it too is answered with CB_ERR,
        // so that answer does not mean that nothing changed.
        Select(items, -1);
        return CB_ERR;
      }
      Select(items, static_cast<int>(wParam));
      return static_cast<LRESULT>(wParam);
    case CB_GETLBTEXTLEN: case LB_GETTEXTLEN:
      // Counted after conversion to wide characters, the same text that the GETLBTEXT case copies,
      // so a buffer sized from this answer fits. The terminating null is not counted.
      return InRange(items, wParam) ? static_cast<LRESULT>(Wide(items.GetString(static_cast<unsigned>(wParam))).size()) : CB_ERR;
    case CB_GETLBTEXT: case LB_GETTEXT: {
      // The buffer holds at least GETLBTEXTLEN + 1 characters, as the caller asked before.
      if (!InRange(items, wParam) || !lParam) return CB_ERR;
      const std::wstring item = Wide(items.GetString(static_cast<unsigned>(wParam)));
      std::copy(item.begin(), item.end(), reinterpret_cast<wchar_t*>(lParam));
      reinterpret_cast<wchar_t*>(lParam)[item.size()] = L'\0';
      return static_cast<LRESULT>(item.size());
    }
    case CB_FINDSTRING: case LB_FINDSTRING: return FindItem(items, start, textArg, false);
    case CB_FINDSTRINGEXACT: case LB_FINDSTRINGEXACT: return FindItem(items, start, textArg, true);
    case CB_SELECTSTRING: case LB_SELECTSTRING: {
      const int found = FindItem(items, start, textArg, false);
      // When nothing matches, the present selection stays.
      if (found >= 0) Select(items, found);
      return found;
    }
    case CB_GETITEMDATA: case LB_GETITEMDATA:
      // The data is a plain number carried in the toolkit's untyped client pointer; it is not
      // owned or freed here.
      return InRange(items, wParam) ? reinterpret_cast<LRESULT>(items.GetClientData(static_cast<unsigned>(wParam))) : CB_ERR;
    case CB_SETITEMDATA: case LB_SETITEMDATA:
      if (!InRange(items, wParam)) return CB_ERR;
      items.SetClientData(static_cast<unsigned>(wParam), reinterpret_cast<void*>(lParam));
      return 0;
    default: return std::nullopt;
  }
}

// The selection of a list box of multiple selection.
std::optional<LRESULT> SelectionMessage(wxListBox& list, UINT message, WPARAM wParam, LPARAM lParam) {
  const int count = static_cast<int>(list.GetCount());
  switch (message) {
    case LB_GETSEL: {
      const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
      return index >= 0 && index < count ? static_cast<LRESULT>(list.IsSelected(index)) : LB_ERR;
    }
    case LB_SETSEL: {
      // For this message the item comes in lParam and the wanted state in wParam; -1 means the
      // whole list.
      const int index = static_cast<int>(lParam);
      if (index < -1 || index >= count) return LB_ERR;
      // With 4 items, -1 runs over 0 to 3, while 2 runs over 2 alone.
      for (int i = index < 0 ? 0 : index; i < (index < 0 ? count : index + 1); ++i) {
        if (wParam) list.SetSelection(i);
        else list.Deselect(i);
      }
      return 0;
    }
    case LB_GETSELCOUNT: {
      wxArrayInt selected;
      return list.GetSelections(selected);
    }
    case LB_GETSELITEMS: {
      wxArrayInt selected;
      list.GetSelections(selected);
      auto* out = reinterpret_cast<int*>(lParam);
      // wParam is the room in the caller's array: with 5 items selected and room for 3, three
      // indexes are written and 3 is the answer.
      const size_t n = std::min(selected.size(), static_cast<size_t>(wParam));
      for (size_t i = 0; out && i < n; ++i) out[i] = selected[i];
      return static_cast<LRESULT>(out ? n : 0);
    }
    default: return std::nullopt;
  }
}

// The width in pixels a list box scrolls across, kept on the control: the toolkit's list scrolls over
// its widest line by itself, so the number is only answered back.
struct HorizontalExtent : wxClientData {
  explicit HorizontalExtent(int width) : m_width(width) {}
  int m_width;
};

// Stores or answers the extent, and leaves other messages to the next helper. Zero is answered
// until one has been set.
std::optional<LRESULT> ExtentMessage(wxListBox& list, UINT message, WPARAM wParam) {
  // The list class has client object methods for its items as well as for the window. Going
  // through the event handler base picks the window's own slot.
  wxEvtHandler& handler = list;
  if (message == LB_SETHORIZONTALEXTENT) {
    // The handler owns the object and deletes the previous one when a new one is set. Just the low
    // 16 bits of wParam are kept.
    handler.SetClientObject(new HorizontalExtent(static_cast<int>(static_cast<WORD>(wParam))));
    return 0;
  }
  if (message != LB_GETHORIZONTALEXTENT) return std::nullopt;
  const auto* kept = static_cast<const HorizontalExtent*>(handler.GetClientObject());
  return kept ? kept->m_width : 0;
}

// Scrolls the list so that the item is the first one shown; LB_ERR for no such item.
std::optional<LRESULT> TopIndexMessage(wxListBox& list, UINT message, WPARAM wParam) {
  if (message != LB_SETTOPINDEX) return std::nullopt;
  // The unsigned comparison also refuses a negative index.
  if (wParam >= list.GetCount()) return LB_ERR;
  list.SetFirstItem(static_cast<int>(wParam));
  return 0;
}

// Reads the check state of the three checkable kinds of window. Any other window, a push button
// for instance, counts as unchecked.
int CheckOf(wxWindow* window) {
  if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
    const wxCheckBoxState state = box->Get3StateValue();
    return state == wxCHK_CHECKED ? BST_CHECKED : state == wxCHK_UNDETERMINED ? BST_INDETERMINATE : BST_UNCHECKED;
  }
  if (auto* radio = dynamic_cast<wxRadioButton*>(window)) return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
  if (auto* toggle = dynamic_cast<wxToggleButton*>(window)) return toggle->GetValue() ? BST_CHECKED : BST_UNCHECKED;
  return BST_UNCHECKED;
}

// Sets the state without telling the parent, unlike Click. A window of no checkable kind is left
// as it is.
void SetCheckOf(wxWindow* window, int state) {
  if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
    // A two-state box cannot show the third state; asked for it, the box ends up unchecked,
    // because only BST_CHECKED checks it.
    const bool undetermined = state == BST_INDETERMINATE && box->Is3State();
    box->Set3StateValue(undetermined ? wxCHK_UNDETERMINED : state == BST_CHECKED ? wxCHK_CHECKED : wxCHK_UNCHECKED);
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
    // Checking a radio button lets the toolkit release the others of its group; unchecking goes
    // through ClearRadio instead.
    if (state == BST_CHECKED) radio->SetValue(true);
    else mfc_detail::ClearRadio(*radio);
  } else if (auto* toggle = dynamic_cast<wxToggleButton*>(window)) {
    toggle->SetValue(state == BST_CHECKED);
  }
}

// A click as the user makes it: an automatic check box or radio button changes its state first, then
// the control tells its parent.
void Click(wxWindow* window) {
  // The type for a plain push button, kept unless a cast below finds a kind with a state.
  wxEventType type = wxEVT_BUTTON;
  if (auto* box = dynamic_cast<wxCheckBox*>(window)) {
    box->SetValue(!box->GetValue());
    type = wxEVT_CHECKBOX;
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
    radio->SetValue(true);
    type = wxEVT_RADIOBUTTON;
  } else if (auto* toggle = dynamic_cast<wxToggleButton*>(window)) {
    toggle->SetValue(!toggle->GetValue());
    type = wxEVT_TOGGLEBUTTON;
  }
  // The toolkit's SetValue calls raise no click event, so one is built by hand. It comes after the
  // change so that a handler reading the control sees the new state.
  wxCommandEvent event(type, window->GetId());
  event.SetEventObject(window);
  // A command event travels up from the window, which is how the parent's handlers get it.
  window->ProcessWindowEvent(event);
}

std::optional<LRESULT> EditMessage(wxTextEntry& edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Zero lifts the limit in the toolkit.
    case EM_LIMITTEXT: edit.SetMaxLength(static_cast<unsigned long>(wParam)); return 0;
    case EM_SETREADONLY: edit.SetEditable(wParam == 0); return 1;
    case EM_SETSEL:
      // The pair 0, -1 stands for the whole text; any other pair is passed on as start and end.
      if (static_cast<INT_PTR>(wParam) == 0 && lParam == -1) edit.SelectAll();
      else edit.SetSelection(static_cast<long>(wParam), static_cast<long>(lParam));
      return 0;
    case EM_UNDO: edit.Undo(); return 1;
    case EM_REPLACESEL: {
      // lParam the text that takes the selection's place (at the caret when nothing is selected).
      long from = 0, to = 0;
      edit.GetSelection(&from, &to);
      // Equal ends mean a bare caret, with nothing to remove. Removal must precede WriteText,
      // which then inserts at the caret.
      if (from != to) edit.Remove(from, to);
      edit.WriteText(reinterpret_cast<const wchar_t*>(lParam));
      return 0;
    }
    case WM_CUT: edit.Cut(); return 0;
    case WM_COPY: edit.Copy(); return 0;
    case WM_PASTE: edit.Paste(); return 0;
    case WM_CLEAR: {
      long from = 0, to = 0;
      edit.GetSelection(&from, &to);
      if (from != to) edit.Remove(from, to);
      return 0;
    }
    case EM_GETSEL: {
      long from = 0, to = 0;
      edit.GetSelection(&from, &to);
      // The start goes in the low word and the end in the high one: a selection from 3 to 7
      // answers 0x00070003.
      return MAKELPARAM(static_cast<int>(from), static_cast<int>(to));
    }
    default: return std::nullopt;
  }
}

}  // namespace

namespace mfc_detail {

// Tries the helpers from the most special to the most general, since one window can be several
// things at once: an editable combo box is both an item container and a text entry. Nullopt, also
// given for a null window, tells the caller that the message was not answered here.
std::optional<LRESULT> NativeControlMessage(wxWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!window) return std::nullopt;
  switch (message) {
    // The button messages are settled before the window's kind is known, so a window that is no
    // button still gets an answer.
    case BM_GETCHECK: return CheckOf(window);
    case BM_GETSTATE: return CheckOf(window);  // the state's low bits are the check state
    case BM_SETCHECK: SetCheckOf(window, static_cast<int>(wParam)); return 0;
    case BM_CLICK: Click(window); return 0;
    default: break;
  }
  // An image kind other than IMAGE_BITMAP is not answered by the picture.
  if (auto* picture = dynamic_cast<BitmapStatic*>(window); picture && wParam == IMAGE_BITMAP) {
    if (message == STM_SETIMAGE) return reinterpret_cast<LRESULT>(picture->SetImage(reinterpret_cast<HBITMAP>(lParam)));
    if (message == STM_GETIMAGE) return reinterpret_cast<LRESULT>(picture->Image());
  }
  if (auto* list = dynamic_cast<wxListBox*>(window)) {
    if (auto answer = SelectionMessage(*list, message, wParam, lParam)) return answer;
    if (auto answer = ExtentMessage(*list, message, wParam)) return answer;
    if (auto answer = TopIndexMessage(*list, message, wParam)) return answer;
  }
  if (auto* drawn = dynamic_cast<mfc_detail::OwnerDrawnCombo*>(window)) {
    // Must come before ItemMessage, which would read the item's data as a pointer to text.
    if (auto answer = DataItemMessage(*drawn, message, wParam, lParam)) return answer;
  }
  if (auto* items = dynamic_cast<wxItemContainer*>(window)) {
    if (auto answer = ItemMessage(*items, message, wParam, lParam)) return answer;
  }
  if (message == EM_SETBKGNDCOLOR) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(window)) {
      // Read before the change, because the answer is the previous colour.
      const wxColour before = field->GetBackgroundColour();
      const auto colour = static_cast<COLORREF>(lParam);
      field->SetBackgroundColour(wParam ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                        : wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
      field->Refresh();
      return static_cast<LRESULT>(RGB(before.Red(), before.Green(), before.Blue()));
    }
  }
  // A drop-down list's text is its selected item's, never limited or edited.
  if (auto* combo = dynamic_cast<wxComboBox*>(window); combo && combo->HasFlag(wxCB_READONLY)) return std::nullopt;
  // Reached by text fields and by combo boxes whose text can be edited.
  if (auto* edit = dynamic_cast<wxTextEntry*>(window)) return EditMessage(*edit, message, wParam, lParam);
  return std::nullopt;
}

// The window must not be null. The text entry test comes first because the content of an edit or
// combo box is its value, not its label.
std::wstring NativeWindowText(wxWindow* window) {
  if (auto* edit = dynamic_cast<wxTextEntry*>(window)) return Wide(edit->GetValue());
  return Wide(window->GetLabel());
}

void SetNativeWindowText(wxWindow* window, const wchar_t* value) {
  if (auto* edit = dynamic_cast<wxTextEntry*>(window)) {
    // SetValue raises the text change event, so handlers run as if the user had typed; a null
    // value empties the field.
    edit->SetValue(Wx(value));
    return;
  }
  window->SetLabel(Wx(value));
}

}  // namespace mfc_detail
