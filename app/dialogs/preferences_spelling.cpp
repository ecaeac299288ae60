// The "Spelling" page: its check boxes and dictionary rows exchanged with the settings record, Reset, and
// editing the custom dictionary through the engine's user lexicon.
#include "app/dialogs/preferences_spelling.h"

#include <iterator>
#include <string>

#include "app/dialogs/custom_dictionary_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

// Shows a spelling settings record as check boxes and a list of dictionaries, driven by two tables
// of member pointers. Fill copies the record to the controls and OnOK copies them back; in
// between, a row's picture is the only record of whether its dictionary is in use. The first check
// box is different: a click changes the record at once and enables or disables the other controls.
// Editing the custom dictionary bypasses the page's record and works on the application's settings
// through the spelling engine. The two numbers here are picture indexes, so they depend on the
// order in which the pictures are added.
constexpr int kInUse = 0, kNotInUse = 1;

// The list's rows in order: the row's item data is its index here.
struct DictionaryRow {
  // Member pointers let Fill and OnOK handle every dictionary in one loop; a new dictionary needs
  // a row here and its two members in the settings.
  const wchar_t* name;
  BYTE SpellingSettings::*use;
  wchar_t (SpellingSettings::*files)[260];
};
constexpr DictionaryRow kDictionaryRows[] = {
    {L"English (US)", &SpellingSettings::m_useUsEnglish, &SpellingSettings::m_usEnglishFiles},
    {L"English (UK)", &SpellingSettings::m_useUkEnglish, &SpellingSettings::m_ukEnglishFiles},
    {L"English (CDN)", &SpellingSettings::m_useCdnEnglish, &SpellingSettings::m_cdnEnglishFiles},
    {L"Legal words (US)", &SpellingSettings::m_useUsLegal, &SpellingSettings::m_usLegalFiles},
    {L"Legal words (UK)", &SpellingSettings::m_useUkLegal, &SpellingSettings::m_ukLegalFiles},
    {L"Medical words (US)", &SpellingSettings::m_useUsMedical, &SpellingSettings::m_usMedicalFiles},
    {L"Medical words (UK)", &SpellingSettings::m_useUkMedical, &SpellingSettings::m_ukMedicalFiles},
    {L"Custom", &SpellingSettings::m_useCustom, &SpellingSettings::m_userDictionaryFile},
};

// The check boxes that say a class of words is checked, each the inverse of its ignore flag but the last.
struct OptionBox {
  UINT id;
  BYTE SpellingSettings::*flag;
  // True when the box and the flag mean opposites. With m_ignoreNumbers at 1, Fill computes true
  // != true and leaves the box clear; ticking it makes OnOK compute true != true and store 0.
  bool inverse;
};
constexpr OptionBox kOptionBoxes[] = {
    {IDC_SPELL_AS_YOU_TYPE, &SpellingSettings::m_disabled, true},
    {IDC_SPELL_CAPITALISED, &SpellingSettings::m_ignoreCapitalised, true},
    {IDC_SPELL_ALL_CAPS, &SpellingSettings::m_ignoreAllCaps, true},
    {IDC_SPELL_NUMBERS, &SpellingSettings::m_ignoreNumbers, true},
    {IDC_SPELL_MIXED_CASE, &SpellingSettings::m_ignoreMixedCase, true},
    {IDC_SPELL_ADDRESSES, &SpellingSettings::m_ignoreAddresses, true},
    {IDC_SPELL_DOUBLED, &SpellingSettings::m_reportDoubled, false},
};

// Every control but "Check spelling as you type" and Reset follows the first box.
constexpr UINT kFollowingControls[] = {IDC_SPELL_CAPITALISED, IDC_SPELL_ALL_CAPS,      IDC_SPELL_NUMBERS,
                                       IDC_SPELL_MIXED_CASE,  IDC_SPELL_ADDRESSES,     IDC_SPELL_DOUBLED,
                                       IDC_SPELL_DICTIONARIES, IDC_SPELL_CUSTOM_DICTIONARY, IDC_SPELL_OPTIONS_GROUP};

void AddPicture(CImageList& pictures, UINT id) {
  CBitmap picture;
  // The size of 0 by 0 loads the bitmap at its own size. A picture that cannot be loaded is passed
  // over.
  HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  // Magenta becomes the transparent colour. The image list keeps its own copy, so the bitmap may
  // go when this function ends.
  if (loaded && picture.Attach(loaded)) pictures.Add(&picture, RGB(255, 0, 255));
}

}  // namespace

const CMessageMap* CPreferencesSpelling::GetThisMessageMap() {
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_SPELL_AS_YOU_TYPE, &CPreferencesSpelling::OnSpellAsYouType),
                                   msgmap::Command(IDC_SPELL_RESET, &CPreferencesSpelling::OnReset),
                                   msgmap::Command(IDC_SPELL_CUSTOM_DICTIONARY, &CPreferencesSpelling::OnCustomDictionary),
                                   msgmap::Notify(NM_CLICK, IDC_SPELL_DICTIONARIES, &CPreferencesSpelling::OnDictionaryClick),
                               }};
  return &map;
}

CPreferencesSpelling::CPreferencesSpelling() : CPropertyPageUx(IDD_PREFERENCES_SPELLING, 0) {}

BOOL CPreferencesSpelling::OnInitDialog() {
  CPropertyPageUx::OnInitDialog();
  CListCtrl& list = Dictionaries();
  // The pictures outlive the page's window, so they are loaded once per object. The picture for
  // "in use" goes first to become index 0, matching kInUse.
  if (!m_Pictures.GetSafeHandle()) {
    m_Pictures.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    AddPicture(m_Pictures, IDB_DICTIONARY_IN_USE);
    AddPicture(m_Pictures, IDB_DICTIONARY_NOT_IN_USE);
  }
  // The first fill of each list window gives it its pictures and columns.
  if (m_hFilledList != list.m_hWnd) {
    // Remembering the window handle keeps a second initialisation of the same list from adding the
    // columns twice, while a newly created list still gets them.
    m_hFilledList = list.m_hWnd;
    list.SetImageList(&m_Pictures, LVSIL_SMALL);
    CRect area;
    list.GetClientRect(&area);
    // With a client width of 260, 240 is shared out as 100 for the name and 140 for the file name.
    const int width = area.Width() - 20;
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, width * 5 / 12);
    list.InsertColumn(1, L"Filename", LVCFMT_LEFT, width * 7 / 12);
  }
  Fill();
  return TRUE;
}

void CPreferencesSpelling::Fill() {
  // The page can be shown without a record; the controls then keep their state and the handlers
  // that need a record do nothing.
  if (!m_pSettings) return;
  CListCtrl& list = Dictionaries();
  for (const OptionBox& box : kOptionBoxes) {
    const bool on = (m_pSettings->*box.flag != 0) != box.inverse;
    CheckDlgButton(static_cast<int>(box.id), on ? BST_CHECKED : BST_UNCHECKED);
  }
  // Reset calls this on a full list, so the old rows have to go first.
  list.DeleteAllItems();
  for (int row = 0; row < static_cast<int>(std::size(kDictionaryRows)); ++row) {
    const DictionaryRow& dictionary = kDictionaryRows[row];
    list.InsertItem(row, dictionary.name, m_pSettings->*dictionary.use ? kInUse : kNotInUse);
    // OnOK finds the table entry through this number and not through the row's position.
    list.SetItemData(row, static_cast<DWORD_PTR>(row));
    list.SetItemText(row, 1, m_pSettings->*dictionary.files);
  }
  EnableOptions();
}

void CPreferencesSpelling::EnableOptions() {
  // Without a record the controls are disabled as well.
  const BOOL enabled = m_pSettings && !m_pSettings->m_disabled;
  for (UINT id : kFollowingControls)
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(enabled);
}

void CPreferencesSpelling::OnSpellAsYouType() {
  if (!m_pSettings) return;
  // Flips the flag without reading the box, so the two agree only because Fill set the box from
  // this same flag. OnOK later writes it again from the box.
  m_pSettings->m_disabled = !m_pSettings->m_disabled;
  EnableOptions();
}

void CPreferencesSpelling::OnDictionaryClick(NMHDR*, LRESULT* result) {
  *result = 0;
  CListCtrl& list = Dictionaries();
  const int row = list.GetNextItem(-1, LVNI_SELECTED);
  // A click that leaves no row selected changes nothing.
  if (row < 0) return;
  // Only the picture changes here; the record learns of it in OnOK.
  list.SetItemImage(row, list.GetItemImage(row) == kInUse ? kNotInUse : kInUse);
  list.RedrawItems(0, list.GetItemCount() - 1);
  if (CWnd* button = GetDlgItem(static_cast<int>(IDC_SPELL_CUSTOM_DICTIONARY))) button->SetFocus();
}

void CPreferencesSpelling::OnReset() {
  if (!m_pSettings) return;
  if (AfxMessageBox(L"Reset to the default spell settings?", MB_YESNO) == IDNO) return;
  // The defaults go straight into the record, and Fill then replaces whatever was clicked on the
  // page since it was last filled.
  SetDefaultSpellingOptions(*m_pSettings);
  Fill();
}

void CPreferencesSpelling::OnOK() {
  if (!m_pSettings) return;
  for (const OptionBox& box : kOptionBoxes) {
    const bool checked = IsDlgButtonChecked(static_cast<int>(box.id)) == BST_CHECKED;
    m_pSettings->*box.flag = checked != box.inverse ? 1 : 0;
  }
  // Cleared first because the loop only ORs into it: it ends as 1 when at least one dictionary is
  // in use and 0 when none is.
  m_pSettings->m_anyDictionary = 0;
  CListCtrl& list = Dictionaries();
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const auto index = static_cast<size_t>(list.GetItemData(row));
    // Guards the table lookup against item data that is no valid index.
    if (index >= std::size(kDictionaryRows)) continue;
    const BYTE inUse = list.GetItemImage(row) == kInUse ? 1 : 0;
    m_pSettings->*kDictionaryRows[index].use = inUse;
    m_pSettings->m_anyDictionary |= inUse;
  }
}

void CPreferencesSpelling::OnCustomDictionary() {
  // These are the settings the application is using, not m_pSettings, so changes to the words do
  // not wait for the page's OnOK.
  SpellingSettings& inForce = GetAppSpellingSettings();
  // Has to live to the end of the function, since its lexicon is read before the dialog and
  // written after it.
  UserLexiconScope scope(inForce);
  const SSCE_S16 sid = SSCE_GetSid();
  SSCE_S32 size = 0;
  std::string lexicon;
  // The size is needed to make the buffer. A missing lexicon, a failed query and a size below 1
  // all lead to the same message.
  bool readable = scope.lexicon() >= 0 && SSCE_GetLexInfo(sid, scope.lexicon(), &size, nullptr, nullptr) >= 0 && size >= 1;
  if (readable) {
    lexicon.assign(static_cast<size_t>(size), '\0');
    readable = SSCE_GetLex(sid, scope.lexicon(), lexicon.data(), size) >= 0;
  }
  if (!readable) {
    AfxMessageBox(L"Unable to open custom dictionary!");
    return;
  }
  // The dialog receives bare pointers into this string, so it has to stay alive and unchanged
  // until DoModal returns.
  const std::wstring text = text::FromAnsi(lexicon);
  CCustomDictionaryDlg dialog(this);
  dialog.m_pLexiconStart = text.data();
  dialog.m_pLexiconEnd = text.data() + text.size();
  if (dialog.DoModal() != IDOK) return;
  // Cleared only after OK, so Cancel leaves the lexicon as it was. Adding the whole list again is
  // also what removes the words the user deleted.
  SSCE_ClearLex(sid, scope.lexicon());
  for (const CString& word : dialog.m_Words) {
    // A word over the limit is not added back, so it is absent from the lexicon afterwards.
    if (word.GetLength() > CCustomDictionaryDlg::kLongestWord) continue;
    SSCE_AddToLex(sid, scope.lexicon(), text::ToAnsi(word.GetString()).c_str(), SSCE_AUTO_IGNORE_ACTION, nullptr);
  }
}
