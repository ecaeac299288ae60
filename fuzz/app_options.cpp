// Feeds arbitrary bytes as the options' INI file: loading the record and every per-key reader must
// return, keep each option in its range, and agree with each other.
#include "app/shell/app_options.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/app_options_readers.h"
#include "platform/text/encoding.h"

namespace {

// Each input becomes an INI file that is loaded once into a whole CAppOptions record, then read
// again option by option through the free Read functions. Range checks on the record come first;
// after them each reader's answer is compared with the field Load filled. Both sides work from the
// same path under g_folder, which the initializer must set before the first input runs.
std::string g_folder;

// Calls abort rather than assert, so the checks survive a build with NDEBUG and the fuzzer records
// a crash.
void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A private home, so the folders the defaults look for are never the user's own.
  char pattern[] = "/tmp/vz-fuzz-options-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern must be a writable array and names the
  // real folder only after this call.
  if (!mkdtemp(pattern)) std::abort();
  g_folder = pattern;
  setenv("HOME", g_folder.c_str(), 1);
  // An XDG_CONFIG_HOME inherited from the environment would otherwise win over the .config folder
  // under HOME.
  setenv("XDG_CONFIG_HOME", (g_folder + "/.config").c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(g_folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = g_folder + "/Vuruzudo.INI";
  {
    // A new file each time, so no parsed copy of an earlier input is taken for it.
    std::filesystem::remove(path);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::wstring wide = text::FromUtf8(path);
  const wchar_t* ini = wide.c_str();
  CAppOptions o;
  o.Load(ini);
  Check(o.m_nEventStepOrder == 0 || o.m_nEventStepOrder == 1);
  Check(o.m_nStartChart >= 0 && o.m_nStartChart <= 3);
  Check(o.m_nCreateChartWith == 0 || o.m_nCreateChartWith == 1);
  Check(o.m_strDateFormat.GetLength() <= 258 && o.m_strFooterText.GetLength() <= 254);
  // The marker has four characters, so 254 characters plus the marker make the 258 allowed above.
  // Only a format longer than 254 may lack it: 10 characters without it abort, 256 pass.
  Check(o.m_strDateFormat.Find(L"( )b") >= 0 || o.m_strDateFormat.GetLength() > 254);

  // Options with no range check above, such as m_nChartJustify, are still held to one answer here.
  Check(ReadEventStepOrder(ini) == o.m_nEventStepOrder);
  Check(ReadShowExtraEventInfo(ini) == o.m_bShowExtraEventInfo);
  Check(ReadShowWizard(ini) == o.m_bShowWizard);
  Check(ReadOpenLastUsedFile(ini) == o.m_bOpenLastUsedFile);
  Check(ReadLaunchPdfViewer(ini) == o.m_bLaunchPdfViewer);
  Check(ReadAutoArrangeAfterIncrementChange(ini) == o.m_bAutoArrangeAfterIncrementChange);
  Check(ReadAutoArrangeAfterAxisExpand(ini) == o.m_bAutoArrangeAfterAxisExpand);
  Check(ReadDisplayNotifications(ini) == o.m_bDisplayNotifications);
  Check(ReadDisplayAutoArrangeNotifications(ini) == o.m_bDisplayAutoArrangeNotifications);
  Check(ReadDisplayNewChartNotifications(ini) == o.m_bDisplayNewChartNotifications);
  Check(ReadDisplayQlyEventsNotifications(ini) == o.m_bDisplayQlyEventsNotifications);
  Check(ReadStartChart(ini) == o.m_nStartChart);
  Check(ReadDefaultTheme(ini) == o.m_strDefaultTheme);
  Check(ReadFooterText(ini) == o.m_strFooterText);
  Check(ReadShowGridLines(ini) == o.m_bShowGridLines);
  Check(ReadShowBorders(ini) == o.m_bShowBorders);
  Check(ReadShowLegend(ini) == o.m_bShowLegend);
  Check(ReadVuvazovaPath(ini) == o.m_strVuvazovaPath);
  Check(ReadPicturePath(ini) == o.m_strPicturePath);
  Check(ReadPublishPath(ini) == o.m_strPublishPath);
  Check(ReadChartToHeight(ini) == o.m_bChartToHeight);
  Check(ReadChartStep(ini) == o.m_bChartStep);
  Check(ReadChartJustify(ini) == o.m_nChartJustify);
  Check(ReadChartHighlight(ini) == o.m_nChartHighlight);
  Check(ReadChartPresent(ini) == o.m_bChartPresent);
  Check(ReadDateFormat(ini) == o.m_strDateFormat);
  Check(ReadCreateChartWith(ini) == o.m_nCreateChartWith);
  Check(ReadChartOrientation(ini) == o.m_nChartOrientation);
  Check(ReadShowCreateChartWith(ini) == o.m_bShowCreateChartWith);
  Check(ReadUseBce(ini) == o.m_bUseBce);
  Check(ReadBarChartAutoArrange(ini) == o.m_nBarChartAutoArrange);
  Check(ReadBarChartAutoArrangeDlg(ini) == o.m_nBarChartAutoArrangeDlg);
  Check(ReadTimeIncrementsDisplay(ini) == o.m_nTimeIncrementsDisplay);
  Check(ReadQlyImportNotify(ini) == o.m_bQlyImportNotify);
  Check(ReadShowAllColumns(ini) == o.m_bShowAllColumns);
  return 0;
}
