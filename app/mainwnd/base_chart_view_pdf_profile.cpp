// CBaseChartView's PDF profile: for the length of one PDF job the kit's active profile is one of the
// program's own that saves the file at the chosen path without asking; the earlier one comes back after.
#include <cwchar>
#include <string>
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_app.h"
#include "platform/com/task_memory.h"

namespace {

constexpr wchar_t kProfileName[] = L"BW Nova Pdf Print Profile";
// The kit's option that holds the name a profile was added with.
constexpr int kProfileNameOption = 22;

// One PDF job at a time: the modal print loop sees to that. The names are the kit's, in task memory.
struct PdfProfileState {
  bool active = false;
  wchar_t* previous = nullptr;
  wchar_t* job = nullptr;
};
PdfProfileState g_pdfProfile;

pdfprinter::PdfPrinterOptions* PdfKit() {
  CYarnlogApp* app = GetYarnlogApp();
  return app ? *app->GetPdfPrinterObject() : nullptr;
}

void FreeKitText(wchar_t*& text) {
  CoTaskMemFree(text);
  text = nullptr;
}

bool SameText(const wchar_t* a, const wchar_t* b) { return a && b && std::wcscmp(a, b) == 0; }

}  // namespace

void CBaseChartView::SetUpPdfProfile(const wchar_t* path, bool openAfterwards) {
  if (g_pdfProfile.active) return;
  g_pdfProfile.active = true;
  pdfprinter::PdfPrinterOptions* kit = PdfKit();
  // Without the kit the flag stays until the job ends, which clears it.
  if (!kit) return;
  const std::wstring target = path ? path : L"";
  const size_t slash = target.find_last_of(L'/');
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
  const std::wstring file = slash == std::wstring::npos ? target : target.substr(slash + 1);

  DeleteOldPdfProfiles();
  kit->GetActiveProfile(&g_pdfProfile.previous);
  if (FAILED(kit->AddProfile(kProfileName, 0, &g_pdfProfile.job))) {
    FreeKitText(g_pdfProfile.previous);
    FreeKitText(g_pdfProfile.job);
    g_pdfProfile.active = false;
    return;
  }
  if (!g_pdfProfile.job) {
    FreeKitText(g_pdfProfile.previous);
    g_pdfProfile.active = false;
    return;
  }
  // From here on the kit's answers change nothing: the job goes ahead whatever they say.
  kit->LoadProfile(g_pdfProfile.job);
  kit->SetOptionLongB(7, 0);
  kit->SetOptionLongA(260, 3);
  kit->SetOptionLongA(14, 1);
  if (!target.empty()) {
    kit->SetOptionLongA(101, 1);
    kit->SetOptionString(103, folder.c_str());
    kit->SetOptionString(104, file.c_str());
    kit->SetOptionLongA(108, 3);
  } else {
    kit->SetOptionLongA(101, 0);
    kit->SetOptionLongA(108, 0);
  }
  kit->SetOptionLongB(41, openAfterwards ? 1 : 0);
  kit->SetOptionLongB(5, 0);
  kit->SetOptionLongB(54, 1);
  kit->SetOptionLongA(55, 1);
  kit->SetOptionLongA(56, 75);
  kit->SetOptionLongB(63, 1);
  kit->SetOptionLongA(65, 9);
  kit->SetOptionLongA(40, 1);
  RegisterSpoolerProcess();
  kit->SaveProfile();
  kit->SetActiveProfile(g_pdfProfile.job);
}

void CBaseChartView::DeleteOldPdfProfiles() {
  pdfprinter::PdfPrinterOptions* kit = PdfKit();
  if (!kit) return;
  wchar_t* active = nullptr;
  kit->GetActiveProfile(&active);
  std::vector<wchar_t*> doomed;
  wchar_t* profile = nullptr;
  for (HRESULT hr = kit->GetFirstProfile(&profile); SUCCEEDED(hr) && profile; hr = kit->GetNextProfile(&profile)) {
    kit->LoadProfile(profile);
    wchar_t* name = nullptr;
    kit->GetOptionString(kProfileNameOption, &name);
    const bool ours = SameText(name, kProfileName);
    if (ours) {
      // The kit must not be left with a deleted profile active.
      if (SameText(active, profile)) {
        kit->SetActiveProfile(nullptr);
        FreeKitText(active);
      }
      doomed.push_back(profile);
    } else {
      CoTaskMemFree(profile);
    }
    FreeKitText(name);
    profile = nullptr;
  }
  for (wchar_t* old : doomed) {
    kit->DeleteProfile(old);
    CoTaskMemFree(old);
  }
  FreeKitText(active);
}

void CBaseChartView::RegisterSpoolerProcess() {
  // The kit's own name for the helper that prints for 32-bit programs; it names no process here, but
  // the kit still hears it.
  static const std::wstring kSpoolerProcess = L"SPLWOW64.exe";
  if (pdfprinter::PdfPrinterOptions* kit = PdfKit()) kit->RegisterProcessName(kSpoolerProcess.c_str());
}

void CBaseChartView::RegisterSpoolerProcessIfReady() {
  if (PdfKit()) RegisterSpoolerProcess();
}

void CBaseChartView::RestorePdfProfile() {
  pdfprinter::PdfPrinterOptions* kit = PdfKit();
  if (g_pdfProfile.active && kit) {
    kit->SetActiveProfile(g_pdfProfile.previous);
    kit->DeleteProfile(g_pdfProfile.job);
  }
  FreeKitText(g_pdfProfile.previous);
  FreeKitText(g_pdfProfile.job);
  g_pdfProfile.active = false;
}
