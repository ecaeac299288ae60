// The publish job: a command line that opens a document and publishes its chart runs without a
// window, unattended, and its exit code says whether the picture was written.
#include "app/shell/kcx_command_line.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/doc_template.h"

BOOL CYarnlogApp::RunsWithoutWindow() {
  KcxCommandLine commands;
  ParseCommandLine(commands);
  CString publish, file;
  commands.GetOption(L"publish", publish);
  commands.GetOption(L"file", file);
  m_bPublishJob = !publish.IsEmpty() && !file.IsEmpty();
  // Nobody is there to answer: every box takes its default and is logged.
  if (m_bPublishJob) EnableUnattended();
  return m_bPublishJob;
}

BOOL CYarnlogApp::RunPublishJob(const KcxCommandLine& commands, const CString& file) {
  CString publish;
  commands.GetOption(L"publish", publish);
  CDocTemplate* docTemplate = m_pDocManager && !m_pDocManager->Templates().empty() ? m_pDocManager->Templates().front() : nullptr;
  auto* doc = docTemplate ? dynamic_cast<CYarnlogDoc*>(docTemplate->CreateNewDocument()) : nullptr;
  bool opened = false;
  if (doc) {
    BusyGuard opening(this);
    opened = doc->OnOpenDocument(file);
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
