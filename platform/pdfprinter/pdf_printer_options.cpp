// The options object over the profile file.
#include "platform/pdfprinter/pdf_printer_options.h"

#include "platform/com/task_memory.h"
#include "platform/io/ini_text.h"

namespace pdfprinter {

// Passes the kit's calls on to ProfileStore and turns the outcomes into HRESULTs. LoadProfile puts
// a copy of one profile in m_loaded; the option calls need it and work on that copy alone, and
// SaveProfile writes it to the file. Adding, deleting and activating change the file at once.
// Calls are recorded before their arguments are checked, so refused ones show in the record too.
void PdfPrinterOptions::Record(const char* call, const wchar_t* text, int option, long number) {
  if (m_record) m_record->push_back({call, text ? text : L"", option, number});
}

// No id gives S_FALSE, which is a success code, so callers must compare with S_OK or look at the
// pointer.
HRESULT PdfPrinterOptions::AnswerId(const std::optional<std::wstring>& id, wchar_t** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!id) return S_FALSE;
  *out = com::TaskMemText(*id);
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT PdfPrinterOptions::GetActiveProfile(wchar_t** id) {
  Record("GetActiveProfile");
  const std::wstring active = m_store.ActiveId();
  return AnswerId(active.empty() ? std::nullopt : std::optional<std::wstring>(active), id);
}

HRESULT PdfPrinterOptions::GetFirstProfile(wchar_t** id) {
  Record("GetFirstProfile");
  // The ids are a snapshot: profiles added or deleted later do not disturb a running enumeration,
  // but an id from it may no longer load.
  m_enumeration = m_store.ProfileIds();
  m_next = 0;
  return GetNextProfile(id);
}

HRESULT PdfPrinterOptions::GetNextProfile(wchar_t** id) {
  // GetFirstProfile arrives here with m_next at 0 and has already recorded itself.
  if (m_next > 0) Record("GetNextProfile");
  if (m_next >= m_enumeration.size()) {
    // One past the size keeps m_next above 0 even for an empty list, so a further GetNextProfile
    // is recorded as such and again answers S_FALSE.
    m_next = m_enumeration.size() + 1;
    return AnswerId(std::nullopt, id);
  }
  return AnswerId(m_enumeration[m_next++], id);
}

HRESULT PdfPrinterOptions::LoadProfile(const wchar_t* id) {
  Record("LoadProfile", id);
  if (!id) return E_POINTER;
  std::optional<Profile> profile = m_store.Load(id);
  // On failure the profile loaded before stays loaded, with its unsaved changes.
  if (!profile) return E_INVALIDARG;
  m_loaded = std::move(profile);
  return S_OK;
}

HRESULT PdfPrinterOptions::GetOptionString(int option, wchar_t** value) {
  Record("GetOptionString", nullptr, option);
  if (!value) return E_POINTER;
  *value = nullptr;
  if (!m_loaded) return E_FAIL;
  const auto found = m_loaded->texts.find(option);
  *value = com::TaskMemText(found == m_loaded->texts.end() ? std::wstring() : found->second);
  return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT PdfPrinterOptions::AddProfile(const wchar_t* name, long shared, wchar_t** id) {
  Record("AddProfile", name, 0, shared);
  if (!id) return E_POINTER;
  *id = nullptr;
  if (!name) return E_POINTER;
  // The profile is written to the file here but not loaded; setting its options takes a
  // LoadProfile with the new id first.
  std::optional<std::wstring> added = m_store.Add(name);
  if (!added) return E_FAIL;
  return AnswerId(added, id);
}

HRESULT PdfPrinterOptions::SetOptionString(int option, const wchar_t* value) {
  Record("SetOptionString", value, option);
  if (!value) return E_POINTER;
  if (!m_loaded) return E_FAIL;
  // Refused here because ProfileStore::Save turns down the whole profile for one text that cannot
  // be stored.
  if (!io::IniText::CanStore(nullptr, nullptr, value)) return E_INVALIDARG;
  m_loaded->texts[option] = value;
  return S_OK;
}

HRESULT PdfPrinterOptions::SetNumber(int option, long value) {
  if (!m_loaded) return E_FAIL;
  // Numbers and texts are separate maps, so setting a number leaves a text under the same option
  // id alone.
  m_loaded->numbers[option] = value;
  return S_OK;
}

HRESULT PdfPrinterOptions::SetOptionLongA(int option, long value) {
  Record("SetOptionLongA", nullptr, option, value);
  return SetNumber(option, value);
}

HRESULT PdfPrinterOptions::SetOptionLongB(int option, long value) {
  Record("SetOptionLongB", nullptr, option, value);
  return SetNumber(option, value);
}

HRESULT PdfPrinterOptions::SaveProfile() {
  Record("SaveProfile");
  if (!m_loaded) return E_FAIL;
  // Fails too when the profile has meanwhile gone from the file; the loaded copy is kept either
  // way.
  return m_store.Save(*m_loaded) ? S_OK : E_FAIL;
}

HRESULT PdfPrinterOptions::SetActiveProfile(const wchar_t* id) {
  Record("SetActiveProfile", id);
  // The store answers only true or false, so a failed write also comes out as E_INVALIDARG.
  return m_store.SetActive(id ? id : L"") ? S_OK : E_INVALIDARG;
}

HRESULT PdfPrinterOptions::DeleteProfile(const wchar_t* id) {
  Record("DeleteProfile", id);
  if (!id) return E_POINTER;
  if (!m_store.Delete(id)) return E_INVALIDARG;
  if (m_loaded && m_loaded->id == id) m_loaded.reset();
  return S_OK;
}

HRESULT PdfPrinterOptions::RegisterProcessName(const wchar_t* name) {
  Record("RegisterProcessName", name);
  return name ? S_OK : E_POINTER;
}

HRESULT CreatePdfPrinterOptions(std::unique_ptr<PdfPrinterOptions>& options) {
  options.reset();
  std::string file = ProfileStore::DefaultPath();
  if (file.empty()) return E_FAIL;
  options = std::make_unique<PdfPrinterOptions>(std::move(file));
  return S_OK;
}

}  // namespace pdfprinter
