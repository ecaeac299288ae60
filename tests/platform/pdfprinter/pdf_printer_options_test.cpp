// The kit's options object: profiles kept in their file across processes, option texts and numbers, the
// call record, and a damaged file.
#include "platform/pdfprinter/pdf_printer_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/com/task_memory.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

// A text the object answered, taken over and freed.
std::wstring Take(wchar_t* text) {
  // A null becomes a visible text, so a comparison can tell it from an empty answer. CoTaskMemFree
  // accepts null, so both cases take the same path.
  std::wstring copy = text ? text : L"(null)";
  CoTaskMemFree(text);
  return copy;
}

// EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a value.
std::unique_ptr<pdfprinter::PdfPrinterOptions> NewOptions() {
  std::unique_ptr<pdfprinter::PdfPrinterOptions> options;
  EXPECT_EQ(pdfprinter::CreatePdfPrinterOptions(options), S_OK);
  return options;
}

std::vector<std::wstring> Enumerated(pdfprinter::PdfPrinterOptions& options) {
  std::vector<std::wstring> ids;
  wchar_t* id = nullptr;
  // Any answer but S_OK ends the walk. Take frees each id before the next call overwrites the
  // pointer, and the check below requires the last call to have left null there.
  for (HRESULT hr = options.GetFirstProfile(&id); hr == S_OK; hr = options.GetNextProfile(&id)) ids.push_back(Take(id));
  EXPECT_EQ(id, nullptr);
  return ids;
}

TEST(PdfPrinterOptions, ProfilesSurviveInTheirFileForAnotherProcessAndTheNextObject) {
  testing_support::UserFolders home;
  // Counted before any object exists and compared at the end, so a text that the object or the
  // test fails to free makes the test fail.
  const size_t blocks = com::TaskMemBlocksInUse();
  std::wstring first, second;
  {
    auto options = NewOptions();
    wchar_t* id = nullptr;
    EXPECT_EQ(options->GetActiveProfile(&id), S_FALSE);
    EXPECT_EQ(id, nullptr);
    ASSERT_EQ(options->AddProfile(L"BW Nova Pdf Print Profile", 0, &id), S_OK);
    first = Take(id);
    ASSERT_EQ(options->AddProfile(L"Other", 0, &id), S_OK);
    second = Take(id);
    EXPECT_NE(first, second);
    // Options are set on the loaded copy, so loading comes first; SaveProfile then carries the
    // copy to the file.
    ASSERT_EQ(options->LoadProfile(first.c_str()), S_OK);
    EXPECT_EQ(options->SetOptionString(pdfprinter::kOptionSaveFolder, L"C:\\out\\"), S_OK);
    // The A and B forms are both used, so each setter is exercised on a stored profile.
    EXPECT_EQ(options->SetOptionLongA(pdfprinter::kOptionSaveSilently, 1), S_OK);
    EXPECT_EQ(options->SetOptionLongB(pdfprinter::kOptionOpenViewer, 1), S_OK);
    EXPECT_EQ(options->SaveProfile(), S_OK);
    EXPECT_EQ(options->SetActiveProfile(first.c_str()), S_OK);
  }
  // Another process reads them from the file as they were saved.
  const testing_support::HolderProcess reader([&] {
    // This runs in the other process, so the result goes back as a bool instead of through gtest
    // checks.
    std::unique_ptr<pdfprinter::PdfPrinterOptions> options;
    if (pdfprinter::CreatePdfPrinterOptions(options) != S_OK) return false;
    wchar_t* active = nullptr;
    wchar_t* silent = nullptr;
    // The && chain runs left to right and stops at the first failure, so each Take sees a pointer
    // that the call before it has just filled.
    const bool found = Enumerated(*options) == std::vector<std::wstring>{first, second} &&
                       options->GetActiveProfile(&active) == S_OK && Take(active) == first &&
                       options->LoadProfile(first.c_str()) == S_OK &&
                       options->GetOptionString(pdfprinter::kOptionSaveFolder, &silent) == S_OK && Take(silent) == L"C:\\out\\";
    return found;
  });
  EXPECT_TRUE(reader.opened());
  // Made after the first object is gone, so what it answers comes from the file.
  auto later = NewOptions();
  EXPECT_EQ(Enumerated(*later), (std::vector<std::wstring>{first, second}));
  wchar_t* text = nullptr;
  EXPECT_EQ(later->GetActiveProfile(&text), S_OK);
  EXPECT_EQ(Take(text), first);
  ASSERT_EQ(later->LoadProfile(first.c_str()), S_OK);
  later->GetOptionString(pdfprinter::kOptionProfileName, &text);
  EXPECT_EQ(Take(text), L"BW Nova Pdf Print Profile");
  later->GetOptionString(pdfprinter::kOptionSaveFolder, &text);
  EXPECT_EQ(Take(text), L"C:\\out\\");
  // An option that was never set answers an empty text, not null, which Take would show as
  // "(null)".
  later->GetOptionString(999, &text);
  EXPECT_EQ(Take(text), L"");
  // Deleting the active profile leaves none active; the other stays.
  EXPECT_EQ(later->DeleteProfile(first.c_str()), S_OK);
  EXPECT_EQ(later->GetActiveProfile(&text), S_FALSE);
  // A fresh object lists the profiles, which shows that the deletion reached the file and not just
  // the memory of the object that made it.
  EXPECT_EQ(Enumerated(*NewOptions()), std::vector<std::wstring>{second});
  EXPECT_EQ(later->SetActiveProfile(second.c_str()), S_OK);
  // Null is accepted and means no active profile; the profile itself stays.
  EXPECT_EQ(later->SetActiveProfile(nullptr), S_OK);
  EXPECT_EQ(later->GetActiveProfile(&text), S_FALSE);
  EXPECT_EQ(com::TaskMemBlocksInUse(), blocks);
}

TEST(PdfPrinterOptions, RefusesWhatItCannotDo) {
  testing_support::UserFolders home;
  auto options = NewOptions();
  wchar_t* text = nullptr;
  EXPECT_EQ(options->SetOptionLongA(1, 1), E_FAIL);  // nothing loaded
  EXPECT_EQ(options->SaveProfile(), E_FAIL);
  EXPECT_EQ(options->GetOptionString(1, &text), E_FAIL);
  // An unknown id is E_INVALIDARG, while a call that needs a loaded profile and has none is
  // E_FAIL.
  EXPECT_EQ(options->LoadProfile(L"Profile 9"), E_INVALIDARG);
  EXPECT_EQ(options->DeleteProfile(L"Profile 9"), E_INVALIDARG);
  EXPECT_EQ(options->SetActiveProfile(L"Printer"), E_INVALIDARG);  // the file's own section is no profile
  ASSERT_EQ(options->AddProfile(L"P", 0, &text), S_OK);
  const std::wstring id = Take(text);
  ASSERT_EQ(options->LoadProfile(id.c_str()), S_OK);
  // Each option is one line of the profile file, so a text with a line break would spill into a
  // line of its own.
  EXPECT_EQ(options->SetOptionString(103, L"two\nlines"), E_INVALIDARG);
  // The pointer still holds the address that Take freed above, so the null checked next proves
  // that a failing AddProfile clears it.
  EXPECT_EQ(options->AddProfile(L"bad\rname", 0, &text), E_FAIL);
  EXPECT_EQ(text, nullptr);
  // A profile deleted behind the loaded copy is not brought back by saving it.
  EXPECT_EQ(NewOptions()->DeleteProfile(id.c_str()), S_OK);
  EXPECT_EQ(options->SaveProfile(), E_FAIL);
  EXPECT_TRUE(Enumerated(*options).empty());
}

TEST(PdfPrinterOptions, CannotBeMadeWithoutAConfigurationFolder) {
  testing_support::UserFolders home;
  // By the XDG convention the configuration folder falls back to .config under HOME, so both
  // variables have to go.
  home.Environment().Set("XDG_CONFIG_HOME", std::nullopt);
  home.Environment().Set("HOME", std::nullopt);
  std::unique_ptr<pdfprinter::PdfPrinterOptions> options;
  EXPECT_EQ(pdfprinter::CreatePdfPrinterOptions(options), E_FAIL);
  EXPECT_EQ(options, nullptr);
}

TEST(PdfPrinterOptions, RecordsEveryCallWithItsArguments) {
  testing_support::UserFolders home;
  auto options = NewOptions();
  std::vector<pdfprinter::KitCall> calls;
  // The object writes into this vector through the pointer, so the vector has to live as long as
  // calls are made.
  options->RecordCalls(&calls);
  wchar_t* id = nullptr;
  options->AddProfile(L"Job", 0, &id);
  options->LoadProfile(id);
  options->SetOptionLongB(7, 0);
  options->SetOptionLongA(260, 3);
  options->RegisterProcessName(L"SPLWOW64.exe");
  CoTaskMemFree(id);
  // Five calls give five records in call order: AddProfile at 0, LoadProfile at 1, the two setters
  // at 2 and 3, RegisterProcessName at 4. Freeing the id is no call on the object.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].call, "AddProfile");
  EXPECT_EQ(calls[0].text, L"Job");
  EXPECT_EQ(calls[2].call, "SetOptionLongB");
  EXPECT_EQ(calls[2].option, 7);
  EXPECT_EQ(calls[3].call, "SetOptionLongA");
  EXPECT_EQ(calls[3].number, 3);
  EXPECT_EQ(calls[4].text, L"SPLWOW64.exe");
}

TEST(PdfPrinterOptions, DamagedFileReadsAsWhatItCanBe) {
  testing_support::UserFolders home;
  std::filesystem::create_directories(home.Config() / "Brackwell");
  // The damage, in order: text before any section, a negative Next, an active id without a
  // section, a number option holding a letter, keys with no option number, a section given twice,
  // and two sections without a profile number. The file has to be at the path the options object
  // reads, and there before the object is made.
  std::ofstream(home.Config() / "Brackwell/novapdf8-profiles.ini", std::ios::binary)
      << "garbage\n[Printer]\nNext=-4\nActive=Profile 77\n[Profile 2]\nN101=x\nT104=kept.pdf\nT=\nNx=1\n"
         "[Profile 2]\nT104=second\n[Profile ]\n[Profile x]";
  auto options = NewOptions();
  wchar_t* text = nullptr;
  EXPECT_EQ(options->GetActiveProfile(&text), S_FALSE);  // the active one is not there
  // The section appears twice, and the first value of option 104 wins: "kept.pdf", not "second".
  ASSERT_EQ(options->LoadProfile(L"Profile 2"), S_OK);
  options->GetOptionString(104, &text);
  EXPECT_EQ(Take(text), L"kept.pdf");
  // A new profile takes a number no profile of the file has.
  ASSERT_EQ(options->AddProfile(L"New", 0, &text), S_OK);
  // Next=-4 is no use as a number, so the new one follows the highest in the file, 2, and gives 3.
  // Number 1 is free too but is not filled in.
  EXPECT_EQ(Take(text), L"Profile 3");
}

}  // namespace
