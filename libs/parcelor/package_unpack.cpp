// CPackage::UnPack: the package's comment checked, the entries listed, and the engine's extraction
// placed by the placement rule.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "libs/parcelor/engine_text.h"
#include "libs/parcelor/engine_words.h"
#include "libs/parcelor/pack_progress_dlg.h"
#include "libs/parcelor/package.h"
#include "libs/parcelor/package_names.h"
#include "libs/parcelor/parcelor_module.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/zipengine/quoted_list.h"

namespace {

// Unpacks in a fixed series of engine calls: comment size, comment, entry count, each entry's
// description, then the extraction. The comment must give the supported version and a plain main
// file name before any entry is listed, because that name determines every placement.
// UnpackRenameCallback records the chosen paths in the shared PlacementRecord, from which the
// package's list is filled afterwards. Failures before the extraction put text in error; a failed
// extraction shows a message box instead.
constexpr long kPackageFormatVersion = 2;

using zipengine::UnzipParams;

void InitUnzipParams(UnzipParams& block, const char* package, const char* target) {
  // Clears everything first, so fields not set below, such as callback data, are zero.
  block = UnzipParams{};
  block.structSize = sizeof(UnzipParams);
  block.zipFile = package;
  block.destination = target;
  block.value56 = 0;
  block.value64 = 0;
  block.value68 = 1;
  block.value72 = 1;
  block.message = &parcelor::MessageCallback;
}

CString Formatted(UINT id, const wchar_t* packagePath) {
  CString text;
  // The loaded text is itself the format and receives the package path as its one argument.
  text.Format(parcelor::LoadLibraryText(id), packagePath);
  return text;
}

// The leading decimal number, as atoi reads it.
long LeadingNumber(const std::wstring& comment) {
  // "2 a.htm" gives 2, "-3x" gives -3, and a comment without leading digits gives 0, which fails
  // the version check.
  size_t at = 0;
  while (at < comment.size() && (comment[at] == L' ' || (comment[at] >= L'\t' && comment[at] <= L'\r'))) ++at;
  const bool negative = at < comment.size() && comment[at] == L'-';
  if (at < comment.size() && (comment[at] == L'-' || comment[at] == L'+')) ++at;
  long value = 0;
  // Stops once the value reaches 100000000, so it cannot overflow: "1234567890" gives 123456789,
  // and no result exceeds 999999999.
  for (; at < comment.size() && comment[at] >= L'0' && comment[at] <= L'9' && value < 100000000; ++at)
    value = value * 10 + (comment[at] - L'0');
  return negative ? -value : value;
}

}  // namespace

int CPackage::UnPack(const wchar_t* packagePath, const wchar_t* targetFolder, CString& error) {
  if (!m_pUnzip) {
    error = parcelor::LoadLibraryText(parcelor::IDS_INVALID_PARAMETER);
    return -1;
  }
  // Comes after the engine check, so a missing engine leaves the old list alone, while later
  // failures leave the package empty.
  Clear();
  parcelor::PlacementRecord placement;
  const std::wstring package = packagePath ? packagePath : L"", target = targetFolder ? targetFolder : L"";
  std::string enginePackage, engineTarget;
  if (!parcelor::ToEngineText(package, enginePackage) || !parcelor::ToEngineText(target, engineTarget)) {
    error = parcelor::LoadLibraryText(parcelor::IDS_INVALID_PARAMETER);
    return -1;
  }
  // The model keeps the common settings; each engine call starts from a fresh copy in block, so
  // values from one call do not leak into the next.
  std::unique_ptr<UnzipParams> model(new (std::nothrow) UnzipParams);
  std::unique_ptr<UnzipParams> block(new (std::nothrow) UnzipParams);
  if (!model || !block) {
    error = parcelor::LoadLibraryText(parcelor::IDS_NO_MEMORY);
    return -1;
  }
  InitUnzipParams(*model, enginePackage.c_str(), engineTarget.c_str());

  *block = *model;
  block->function = zipengine::kUnzipCommentSize;
  if (const int result = m_pUnzip(block.get()); result != 0) {
    error = Formatted(parcelor::IDS_NOT_A_PACKAGE, package.c_str());
    return result;
  }
  const int commentSize = block->value;
  if (commentSize <= 0) {
    error = Formatted(parcelor::IDS_NOT_A_PACKAGE, package.c_str());
    return -1;
  }
  // One zeroed byte beyond the comment guarantees a terminator for the string_view built below. A
  // 9-byte comment gets 10 bytes.
  std::unique_ptr<char[]> commentBytes(new (std::nothrow) char[static_cast<size_t>(commentSize) + 1]());
  if (!commentBytes) {
    error = parcelor::LoadLibraryText(parcelor::IDS_NO_MEMORY);
    return -1;
  }
  *block = *model;
  block->function = zipengine::kUnzipReadComment;
  block->value = commentSize + 1;
  block->commentBuffer = commentBytes.get();
  if (const int result = m_pUnzip(block.get()); result != 0) {
    error = Formatted(parcelor::IDS_NOT_A_PACKAGE, package.c_str());
    return result;
  }
  const std::wstring comment = parcelor::FromCommentBytes(std::string_view(commentBytes.get()));
  // Only the first space separates, so "2 my page.htm" gives the name "my page.htm" with its own
  // space intact.
  const size_t space = comment.find(L' ');
  if (space == std::wstring::npos) {
    error = Formatted(parcelor::IDS_NOT_A_PACKAGE, package.c_str());
    return -1;
  }
  const long version = LeadingNumber(comment);
  if (version != kPackageFormatVersion) {
    // The cast loses nothing, since LeadingNumber limits the size of its result.
    error.Format(parcelor::LoadLibraryText(parcelor::IDS_UNRECOGNIZED_VERSION), static_cast<int>(version), package.c_str());
    return -1;
  }
  // A name with a separator or ".." would move every placement out of the target folder.
  const std::wstring mainName = comment.substr(space + 1);
  if (!parcelor::IsPlainFileName(mainName)) {
    error = Formatted(parcelor::IDS_NOT_A_PACKAGE, package.c_str());
    return -1;
  }
  std::wstring mainTarget = target;
  // Adds a separator only where one is missing: "/out" and "/out/" both lead to "/out/doc.htm".
  if (mainTarget.empty() || (mainTarget.back() != L'/' && mainTarget.back() != L'\\')) mainTarget += L'/';
  mainTarget += mainName;
  placement.mainTarget = CString(mainTarget.c_str());

  *block = *model;
  block->function = zipengine::kUnzipCountEntries;
  m_pUnzip(block.get());
  const int count = block->value;
  std::string list;
  // Runs from the last entry to the first. This does not set the order of the final file list,
  // which follows the sorted placement record.
  for (int i = count - 1; i >= 0; --i) {
    zipengine::UnzipEntryInfo info{};
    *block = *model;
    block->function = zipengine::kUnzipDescribeEntry;
    block->entryInfo = &info;
    block->index = i;
    // An entry that cannot be described is left out of the list; the others are still extracted.
    if (m_pUnzip(block.get()) != 0) continue;
    // The length is limited to the array, in case a name fills it without a terminator.
    const std::string_view name(info.name, strnlen(info.name, sizeof info.name));
    // A trailing separator marks a folder entry, which has no file to extract.
    if (name.empty() || name.back() == '/' || name.back() == '\\') continue;
    // The comment and the stored name may differ in case, so the main document is matched without
    // regard to it.
    if (!m_bUnpackAll && !text::EqualsNoCase(text::FromUtf8(name), mainName)) continue;
    list += ' ';
    list += zipengine::QuoteName(name);
  }

  *block = *model;
  block->function = zipengine::kUnzipExtract;
  block->extractList = list.c_str();
  block->index = -1;
  block->rename = &parcelor::UnpackRenameCallback;
  // The record has to outlive the extraction: the callback fills it, and the lines after the run
  // read it.
  block->renameData = &placement;
  block->majorStatus = &parcelor::MajorStatusCallback;
  block->minorStatus = &parcelor::MinorStatusCallback;
  parcelor::CPackProgressDlg progress;
  // The dialog stays hidden here; the status callback shows it once the run has lasted long
  // enough.
  if (m_bUnpackAll && parcelor::PrepareProgress(&progress, packagePath, false)) block->majorData = block->minorData = &progress;
  int result = 0;
  {
    // The inner block ends the busy cursor as soon as the engine returns, before any message box
    // appears.
    const parcelor::EngineRunCursor busy;
    result = m_pUnzip(block.get());
  }
  if (progress.m_hWnd) progress.DestroyWindow();

  // When no entry was recognised as the main document, the path expected from the comment is used.
  SetMainFile(placement.mainPlaced.IsEmpty() ? placement.mainTarget : placement.mainPlaced);
  // Also done after a failed run, so the list holds the places assigned before it stopped.
  for (int i = 0; i < placement.placed.Length(); ++i) AddFile(placement.placed[i]);
  if (result != 0) {
    CString canceled;
    canceled.Format(L"Unpacking of KCXZ file [%s] is canceled!", parcelor::FileNameOf(package).c_str());
    ui::ShowMessageBox(canceled.str(), L"", MB_OK);
  }
  return result;
}
