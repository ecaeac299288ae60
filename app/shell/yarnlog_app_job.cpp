// The publish job: a command line that opens or imports a document and publishes its chart runs without
// a window, unattended, and its exit code says whether the picture was written.
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/kcx_command_line.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/doc_template.h"

namespace {

// A new document with the file's events, as the start-up's import makes it; false when the importer
// could not read the whole file, since nobody reads the statistics log of a job.
bool ImportIntoJobDocument(CYarnlogDoc& doc, const CString& import) {
  if (!doc.OnNewDocument()) return false;
  return doc.ImportFile(import, nullptr) != 0 && doc.m_bImportComplete;
}

}  // namespace

BOOL CYarnlogApp::RunsWithoutWindow() {
  KcxCommandLine commands;
  ParseCommandLine(commands);
  CString publish, file, import;
  commands.GetOption(L"publish", publish);
  commands.GetOption(L"file", file);
  commands.GetOption(L"import", import);
  if (!publish.IsEmpty() && file.IsEmpty() && import.IsEmpty()) {
    // Without a file or an import the job publishes what the start would open; with nothing to open,
    // the program starts as without the switch.
    CAppOptions options;
    options.Load(GetAppIniFilePath());
    file = LastUsedStartFile(options);
  }
  m_bPublishJob = !publish.IsEmpty() && (!file.IsEmpty() || !import.IsEmpty());
  // Nobody is there to answer: every box takes its default and is logged.
  if (m_bPublishJob) EnableUnattended();
  return m_bPublishJob;
}

BOOL CYarnlogApp::RunPublishJob(const KcxCommandLine& commands, const CString& file, const CString& import) {
  CString publish;
  commands.GetOption(L"publish", publish);
  CDocTemplate* docTemplate = m_pDocManager && !m_pDocManager->Templates().empty() ? m_pDocManager->Templates().front() : nullptr;
  auto* doc = docTemplate ? dynamic_cast<CYarnlogDoc*>(docTemplate->CreateNewDocument()) : nullptr;
  bool opened = false;
  if (doc) {
    BusyGuard opening(this);
    // As at start-up, an import file names the document's content and the file is ignored.
    opened = import.IsEmpty() ? doc->OnOpenDocument(file) != FALSE : ImportIntoJobDocument(*doc, import);
  }
  int code = kJobNotOpened;
  if (opened && StartJournal()) {
    if (doc->m_chartOptions.m_bNeedsRewrite) doc->SaveChartOptions();
    SelectCommandLineChart(*doc, commands);
    doc->RelayoutChart(0);
    code = doc->PublishChart(publish) == 1 ? kJobPublished : kJobNotPublished;
  } else if (opened) {
    code = kJobNotPublished;
  }
  AfxPostQuitMessage(code);
  m_pDocManager->CloseAllDocuments(TRUE);
  return FALSE;
}
