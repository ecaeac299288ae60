// The document version of a file the host names, and whether this program can show it: a package is
// unpacked into a private temporary folder first, which goes again on every way out.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/shell/document_file_kind.h"
#include "app/shell/package_unpack.h"
#include "core/docio/document_io.h"
#include "libs/parcelor/package.h"
#include "platform/io/file_system.h"
#include "platform/mfc/ole_control_module.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/string_table.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "presentation/kcxview_presentation_ids.h"
#include "utility/version_info.h"

namespace {

constexpr uint32_t kDocumentKind = 2;

// A package's main document unpacked into a folder of its own (owner only), removed with the object.
class UnpackedDocument {
 public:
  // A plain document is used where it lies and gets no folder. For a package, each failure returns
  // with m_document still unset, which is how callers learn of it.
  explicit UnpackedDocument(const CString& path) {
    if (!IsPackagePath(path.GetString())) {
      m_document = path;
      return;
    }
    // mkdtemp writes the final name over the six X characters, so the string must be modifiable
    // and holds the real folder path afterwards.
    std::string pattern = text::ToUtf8(io::TempFolder()) + "/showdeck-XXXXXX";
    if (io::TempFolder().empty() || !mkdtemp(pattern.data())) return;
    // Recorded before the unpacking is tried, so the destructor removes the folder even when that
    // fails halfway.
    m_folder = std::filesystem::path(pattern);
    chmod(pattern.c_str(), 0700);
    CPackage package(text::FromUtf8(pattern).c_str());
    package.m_bUnpackAll = false;
    CString error;
    if (package.UnPack(path, text::FromUtf8(pattern).c_str(), error) != 0) return;
    // Zeroed so that an unfilled name reads as empty and leaves m_document unset.
    wchar_t main[4096] = {};
    package.GetMainFile(main, 4096);
    if (main[0]) m_document = main;
  }
  ~UnpackedDocument() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. For a plain document m_folder is empty and nothing is deleted.
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }
  // A copy would delete the folder while the other object still names a document in it.
  UnpackedDocument(const UnpackedDocument&) = delete;
  UnpackedDocument& operator=(const UnpackedDocument&) = delete;

  // The document to read; none when the package did not unpack.
  const std::optional<CString>& Document() const { return m_document; }

 private:
  std::filesystem::path m_folder;
  std::optional<CString> m_document;
};

// A directory is not accepted, and a path that cannot be examined gives false instead of an
// exception.
bool IsExistingFile(const CString& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(text::ToUtf8(path.GetString())), error);
}

CString MessageText(UINT id) { return ui::LoadStringText(AfxGetInstanceHandle(), id); }

CString VersionText(DWORD major, DWORD minor, DWORD build) {
  CString text;
  text.Format(L"%d.%d.%d", static_cast<int>(major), static_cast<int>(minor), static_cast<int>(build));
  return text;
}

}  // namespace

// Zero stands for no answer: an empty path, a package that did not unpack or a document whose
// version cannot be read. The unpacked object must live until the version has been read, since its
// end deletes the file.
long CKCXViewPresentationCtrl::GetKCXFileVersion(const CString& path) {
  if (path.IsEmpty()) return 0;
  const UnpackedDocument unpacked(path);
  DocumentFileInfo info{};
  if (!unpacked.Document() || !GetKcxFileVersion(*unpacked.Document(), kDocumentKind, &info)) return 0;
  return static_cast<long>(info.m_nFileVersion);
}

// Returns the message to show, or an empty string when there is no objection. The empty string
// also covers an empty path, a missing file and a package that did not unpack, so it does not
// prove that the file can be shown.
CString CKCXViewPresentationCtrl::ValidateKCXVersion(const CString& path) {
  if (path.IsEmpty() || !IsExistingFile(path)) return CString();
  const UnpackedDocument unpacked(path);
  if (!unpacked.Document()) return CString();
  DocumentFileInfo info{};
  if (!GetKcxFileVersion(*unpacked.Document(), kDocumentKind, &info)) {
    CString message;
    message.Format(MessageText(showdeck::IDS_NOT_VALID_FILE), path.GetString());
    return message;
  }
  // The newest readable version itself still passes; only a higher one goes on to the message.
  if (info.m_nFileVersion <= kNewestReadableFileVersion) return CString();

  const std::filesystem::path module(text::ToUtf8(AfxGetModuleFilePath().GetString()));
  const CString program(text::FromUtf8((module.parent_path() / "Vuruzudo").string()));
  wchar_t* productName = nullptr;
  // The text is copied into ourProduct before the buffer is freed. Without a product name the
  // message gets an empty one.
  const CString ourProduct = GetVersionString(program, L"ProductName", &productName) && productName ? productName : L"";
  std::free(productName);
  DWORD major = 0, minor = 0, build = 0, revision = 0;
  GetProductVersion(program, &major, &minor, &build, &revision);

  // The name is a fixed array filled from the file and may use it to the last byte, so it is
  // terminated before being read as a string.
  info.m_szCreatorName[sizeof info.m_szCreatorName - 1] = '\0';
  const CString fileName(text::FromUtf8(std::filesystem::path(text::ToUtf8(path.GetString())).filename().string()));
  const CString creator(text::FromAnsi(info.m_szCreatorName));
  CString message;
  // The arguments must stay in the order of the placeholders in the resource text, translations
  // included: file name, creating program and its version, then this product and its version.
  message.Format(MessageText(showdeck::IDS_FILE_TOO_NEW), fileName.GetString(), creator.GetString(),
                 VersionText(info.m_nCreatorMajor, info.m_nCreatorMinor, info.m_nCreatorBuild).GetString(),
                 ourProduct.GetString(), VersionText(major, minor, build).GetString());
  return message;
}
