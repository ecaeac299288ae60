// CPackage::Pack: the item list, the question about unreadable files, and the engine's packing run.
#include <unistd.h>

#include <memory>
#include <new>
#include <string>

#include "libs/parcelor/engine_text.h"
#include "libs/parcelor/engine_words.h"
#include "libs/parcelor/ex_msg_dlg.h"
#include "libs/parcelor/pack_progress_dlg.h"
#include "libs/parcelor/package.h"
#include "libs/parcelor/package_names.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/zipengine/quoted_list.h"

namespace {

// Builds one engine call that writes the package. Paths are converted and measured first, then the
// readable files are gathered into a quoted list behind the main file, and the user is asked about
// the rest before the engine starts. The comment stores the format version and the main file's
// name, which UnPack checks and uses to place the entries. The progress dialog is optional:
// without it the run proceeds with null callback data.
constexpr int kPackageFormatVersion = 2;
constexpr int kSkipRefused = 9;

using zipengine::ZipParams;

}  // namespace

int CPackage::Pack(const wchar_t* packagePath, const wchar_t* shownPath) {
  if (!m_pZip) return -1;
  const wchar_t* shown = shownPath ? shownPath : packagePath;
  // These strings live until the function returns, because the parameter block refers to their
  // characters during the engine call.
  std::string package, tempFolder, mainFile;
  if (!parcelor::ToEngineText(packagePath ? packagePath : L"", package) ||
      !parcelor::ToEngineText(m_strTempFolder.str(), tempFolder) || !parcelor::ToEngineText(m_strMainFile.str(), mainFile))
    return -1;
  // The nothrow form turns a failed allocation into the -1 below instead of an exception.
  std::unique_ptr<ZipParams> model(new (std::nothrow) ZipParams{});
  std::unique_ptr<ZipParams> block(new (std::nothrow) ZipParams{});
  if (!model || !block) return -1;
  model->structSize = sizeof(ZipParams);
  model->zipFile = package.c_str();
  model->value64 = 19;
  model->value72 = 1;
  model->tempFolder = tempFolder.c_str();
  model->value100 = 1;
  model->value168 = 1;
  model->message = &parcelor::MessageCallback;
  model->rename = &parcelor::PackRenameCallback;
  // PackRenameCallback casts this pointer back to a CString, so the type must stay the same on
  // both sides.
  model->renameData = &m_strMainFile;

  std::string items = zipengine::QuoteName(mainFile);
  CString unreadable;
  for (int i = 0; i < m_files.Length(); ++i) {
    std::string path;
    // Refused rather than cut: a cut path names another file.
    if (!parcelor::ToEngineText(m_files[i].str(), path)) return -1;
    // Unreadable files are collected rather than refused one by one, so a single question covers
    // them all.
    if (::access(path.c_str(), R_OK) != 0) {
      unreadable += m_files[i];
      unreadable += L"\r\n";
      continue;
    }
    items += ' ';
    items += zipengine::QuoteName(path);
  }
  // For the main file "/docs/my page.htm" the comment is "2 my page.htm"; the first space divides
  // version from name.
  const std::string comment =
      std::to_string(kPackageFormatVersion) + ' ' + text::ToUtf8(parcelor::FileNameOf(m_strMainFile.str()));
  // Any answer but Yes ends here, before the engine is called. A Yes goes on with the list that
  // already lacks those files.
  if (!unreadable.IsEmpty() && parcelor::AskSkipUnreadable(shown, unreadable) != IDYES) return kSkipRefused;

  *block = *model;
  block->function = zipengine::kZipAddFunction;
  block->itemList = items.c_str();
  block->commentGiven = 1;
  block->comment = comment.c_str();
  block->majorStatus = &parcelor::MajorStatusCallback;
  block->minorStatus = &parcelor::MinorStatusCallback;
  parcelor::CPackProgressDlg progress;
  if (parcelor::PrepareProgress(&progress, shown, true)) {
    // Set only when the dialog exists; the status callbacks accept null data and let the run
    // continue.
    block->majorData = block->minorData = &progress;
    // Packing shows its dialog at once, without waiting for the two-second rule in the status
    // callback.
    progress.ShowWindow(SW_SHOW);
  }
  const int result = m_pZip(block.get());
  if (progress.m_hWnd) progress.DestroyWindow();
  return result;
}
