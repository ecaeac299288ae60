// CBaseChartView's pictures: one loaded from a file (or picked in a folder), placed, sized and added to
// the chart as one undoable insertion; pictures from the clipboard and dropped files; the commands of
// the picture submenu.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include <wx/gdicmn.h>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/app_options.h"
#include "app/shell/program_folders.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/devices/convert_pix.h"
#include "core/devices/device_image.h"
#include "core/devices/image_layer.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/styles/fill_style.h"
#include "core/styles/theme.h"
#include "platform/io/native_path.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/text/encoding.h"
#include "platform/ui/clipboard.h"

namespace {

constexpr wchar_t kPictureFilter[] =
    L"Images (*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf)|*.bmp;*.jpg;*.png;*.gif;*.tif;*.wmf;*.emf|All (*.*)|*.*|";
constexpr wchar_t kPictureTitle[] = L"Insert Picture";
// A new picture's box is at least this wide (or tall), inches.
constexpr double kLeastPictureSide = 0.5;
// Ten checks a quarter second apart for the file to appear, ten more for its writer to finish.
constexpr int kReadyChecks = 10;
constexpr auto kReadyPause = std::chrono::milliseconds(250);
// The image layer's code of BMP files.
constexpr int kBmpFormat = 6;

// A path that cannot be examined counts as a folder, so the user is asked.
bool IsFolderPath(const std::wstring& path) {
  std::error_code error;
  const auto status = std::filesystem::status(io::NativePath(path), error);
  return error || std::filesystem::is_directory(status);
}

// The file's size, or -1 when it is missing or cannot be read: a file another program still writes
// changes its size between two checks.
std::intmax_t ReadableSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return -1;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<std::intmax_t>(size);
}

// The local files of the clipboard's file list ("text/uri-list": one "file://" address a line, "#"
// lines comments); other addresses are left out.
std::vector<std::wstring> ClipboardFileList() {
  std::vector<std::wstring> files;
  ui::ClipboardSession session;
  if (!session.open()) return files;
  const auto bytes = ui::Clipboard().GetData(L"text/uri-list");
  if (!bytes) return files;
  const std::string text(bytes->begin(), bytes->end());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    constexpr std::string_view kScheme = "file://";
    if (line.rfind(kScheme, 0) != 0) continue;
    std::string path;
    for (size_t i = kScheme.size(); i < line.size(); ++i) {
      if (line[i] == '%' && i + 2 < line.size() && std::isxdigit(static_cast<unsigned char>(line[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(line[i + 2]))) {
        path.push_back(static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16)));
        i += 2;
      } else {
        path.push_back(line[i]);
      }
    }
    // "file://host/path": only this machine's files ("file:///path" or "file://localhost/path").
    if (path.rfind("localhost/", 0) == 0) path.erase(0, 9);
    if (!path.empty() && path.front() == '/') files.push_back(text::FromUtf8(path));
  }
  return files;
}

}  // namespace

bool CBaseChartView::LoadPictureFile(CWnd* owner, const wchar_t* path, CDeviceImage& device) {
  device.CloseFile();
  device.SetRelativePos(true);
  std::wstring target = path ? path : L"";
  while (!target.empty() && (target.back() == L'\\' || target.back() == L'/')) target.pop_back();
  try {
    if (!IsFolderPath(target)) return device.LoadFile(target.c_str());
    CString chosen;
    if (!CDeviceImage::BrowseFile(owner ? owner->m_hWnd : nullptr, target.c_str(), kPictureFilter, kPictureTitle,
                                  chosen, 259))
      return false;
    return device.LoadFile(chosen.GetString());
  } catch (const CException& error) {
    error.ReportError();
    return false;
  }
}

void CBaseChartView::SizeNewPicture(CGImage& picture) {
  const _BITMAPHANDLE* bitmap = picture.GetNode().GetBgImage().GetBitmap();
  if (!bitmap) return;
  const wxSize display = wxGetDisplaySize();
  const CTSize<double> screen = ConvertPix::PixToInch(CSize(display.x, display.y), nullptr);
  const CTSize<double> own = ConvertPix::PixToInch(CSize(bitmap->m_nWidth, bitmap->m_nHeight), nullptr);
  FitNewPicture(picture, own, screen);
}

void CBaseChartView::FitNewPicture(CTRect<double>& box, const CTSize<double>& own, const CTSize<double>& screen) {
  if (own.cx <= 0 || own.cy <= 0) return;
  if (own.cy > own.cx) {
    box.bottom = box.top + std::max(screen.cy / 2, kLeastPictureSide);
    box.right = box.left + (box.bottom - box.top) * own.cx / own.cy;
  } else {
    box.right = box.left + std::max(screen.cx / 2, kLeastPictureSide);
    box.bottom = box.top + (box.right - box.left) * own.cy / own.cx;
  }
  if (own.cx < box.Width() && own.cy < box.Height()) {
    box.right = box.left + own.cx;
    box.bottom = box.top + own.cy;
  }
}

CGImage* CBaseChartView::InsertPictureFromFile(const wchar_t* path, const CPoint* point) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return nullptr;
  CDeviceImage device;
  if (!LoadPictureFile(this, path, device)) return nullptr;

  CGImage picture;
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_TileMode = TILE_KEEP_ASPECT;
  if (const LeadImage* image = device.GetImage()) fill.m_Picture = image->m_Path;
  picture.GetNode().SetFill(&fill, true);
  if (!chart->SetDefault(picture, chart->GetTheme().Pool(CTheme::kImageStyles).GetDefaultStyle(nullptr)))
    picture.GetNode().SetNodeType(NODE_RECTANGLE);
  PlaceNewObject(&picture, point);
  SizeNewPicture(picture);
  picture.CalculateRelativeAnchor(chart->GetChartRect());

  JARRAY<CGImage>& pictures = chart->GetImages();
  const int32_t index = pictures.Insert(picture);
  if (index < 0) return nullptr;
  CGImage* inserted = &pictures[index];
  chart->UpdateChartRect();
  chart->jstartTransaction();
  inserted->setJournal(chart->getJournal());
  inserted->SetDirty(true);
  chart->image_jwrite(JOURNAL_INSERT);
  inserted->SetDirty(false);

  doc->SetModifiedFlag();
  RecalcScrollSizes();
  if (m_hWnd) Invalidate(FALSE);
  return inserted;
}

bool CBaseChartView::WaitForFileReady(const wchar_t* path) {
  CWaitCursor wait;
  const std::string file = io::NativePath(path ? path : L"");
  std::error_code error;
  for (int i = 0; i < kReadyChecks && !std::filesystem::exists(file, error); ++i)
    std::this_thread::sleep_for(kReadyPause);
  // Nothing here locks a file against readers: a writer shows by the size changing between checks.
  std::intmax_t size = ReadableSize(file);
  for (int i = 0; i < kReadyChecks && std::filesystem::exists(file, error); ++i) {
    std::this_thread::sleep_for(kReadyPause);
    const std::intmax_t now = ReadableSize(file);
    if (now >= 0 && now == size) break;
    size = now;
  }
  return std::filesystem::exists(file, error) && !error;
}

bool CBaseChartView::SaveClipboardPictureToFile(CWnd* owner, CString& path) {
  _BITMAPHANDLE bitmap{};
  if (L_CopyFromClipboard(owner ? owner->m_hWnd : nullptr, &bitmap, sizeof(bitmap)) != 1) return false;
  const CString name = GetUniqueTempFileName(L"BMP", true);
  const bool saved = !name.IsEmpty() && L_SaveFile(name, &bitmap, kBmpFormat, 24, 0) == 1;
  L_FreeBitmap(&bitmap);
  if (saved) path = name;
  return saved;
}

CString CBaseChartView::InsertPictureFromFolder(const wchar_t* folder) {
  CGImage* picture = InsertPictureFromFile(folder, m_bContextMenu ? &m_ptContext : nullptr);
  if (!picture) return CString();
  return picture->GetNode().GetBgImage().GetFileName();
}

void CBaseChartView::OnClipArt() {
  // No outside clip-art gallery is started: its command would come from the registry file, which any
  // program of the user can write. The clip-art folder's dialog is the gallery's own fallback.
  InsertPictureFromFolder(GetClipArtFolder());
}

void CBaseChartView::OnPictureFromFile() { InsertPictureFromFolder(GetPicturePathOption()); }

void CBaseChartView::InsertReadyFiles(const std::vector<std::wstring>& files, const CPoint* point) {
  for (const std::wstring& file : files)
    if (WaitForFileReady(file.c_str())) InsertPictureFromFile(file.c_str(), point);
}

void CBaseChartView::OnPaste() {
  const CPoint origin(0, 0);
  const CPoint* point = m_bContextMenu ? &m_ptContext : &origin;
  const std::vector<std::wstring> files = ClipboardFileList();
  if (!files.empty()) {
    InsertReadyFiles(files, point);
    return;
  }
  CString saved;
  if (!SaveClipboardPictureToFile(this, saved)) return;
  if (InsertPictureFromFile(saved, point))
    if (CYarnlogDoc* doc = GetDocument()) doc->SetModifiedFlag();
}

void CBaseChartView::OnUpdatePaste(CCmdUI* cmdUI) { cmdUI->Enable(L_ClipboardReady() != 0); }

std::vector<MessageMapEntry> CBaseChartView::PictureCommandEntries() {
  return {
      msgmap::Command(kPasteCommand, &CBaseChartView::OnPaste),
      msgmap::Update(kPasteCommand, &CBaseChartView::OnUpdatePaste),
      msgmap::Command(kClipArtCommand, &CBaseChartView::OnClipArt),
      msgmap::Command(kFromFileCommand, &CBaseChartView::OnPictureFromFile),
  };
}
