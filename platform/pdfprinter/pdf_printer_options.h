// The PDF printer kit's options object: its profiles, each a set of numbered text and number options,
// kept in the kit's profile file. Every call answers an HRESULT; texts it answers are the caller's, in
// task memory (CoTaskMemFree).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/pdfprinter/profile_store.h"

namespace pdfprinter {

// One call on the object as it came, for a caller that wants to see the road it took.
struct KitCall {
  std::string call;    // the member's name
  std::wstring text;   // the profile id, name or text option value passed; empty for none
  int option = 0;
  long number = 0;
};

class PdfPrinterOptions {
 public:
  explicit PdfPrinterOptions(std::string profileFile) : m_store(std::move(profileFile)) {}

  // S_FALSE with *id null when no profile is active.
  HRESULT GetActiveProfile(wchar_t** id);
  // The profiles in the file's order; S_FALSE with *id null after the last one.
  HRESULT GetFirstProfile(wchar_t** id);
  HRESULT GetNextProfile(wchar_t** id);
  // Loads a profile for the option calls and SaveProfile; E_INVALIDARG for an unknown one.
  HRESULT LoadProfile(const wchar_t* id);
  // An option the loaded profile does not have reads as empty.
  HRESULT GetOptionString(int option, wchar_t** value);
  // Adds a profile named name and answers its id; shared (0: the user's own) means nothing here.
  HRESULT AddProfile(const wchar_t* name, long shared, wchar_t** id);
  // E_INVALIDARG for a text the profile file cannot keep (a line break).
  HRESULT SetOptionString(int option, const wchar_t* value);
  // The kit's two numeric setters; both set a number option of the loaded profile.
  HRESULT SetOptionLongA(int option, long value);
  HRESULT SetOptionLongB(int option, long value);
  // Writes the loaded profile back to the file.
  HRESULT SaveProfile();
  // Null makes no profile active.
  HRESULT SetActiveProfile(const wchar_t* id);
  HRESULT DeleteProfile(const wchar_t* id);
  // Names a process whose print jobs come through a helper process; it changes nothing here.
  HRESULT RegisterProcessName(const wchar_t* name);

  // Every call from now on is appended to record (not owned); null stops recording.
  void RecordCalls(std::vector<KitCall>* record) { m_record = record; }

 private:
  void Record(const char* call, const wchar_t* text = nullptr, int option = 0, long number = 0);
  HRESULT SetNumber(int option, long value);
  HRESULT AnswerId(const std::optional<std::wstring>& id, wchar_t** out);

  ProfileStore m_store;
  std::optional<Profile> m_loaded;
  std::vector<std::wstring> m_enumeration;
  size_t m_next = 0;
  std::vector<KitCall>* m_record = nullptr;
};

// The object on the profile file in the user's configuration folder; E_FAIL (options left empty) when
// there is no such folder to keep profiles in.
HRESULT CreatePdfPrinterOptions(std::unique_ptr<PdfPrinterOptions>& options);

}  // namespace pdfprinter
