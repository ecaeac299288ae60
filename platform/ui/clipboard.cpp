// The clipboard service registry, its unattended form and its scripted form.
#include "platform/ui/clipboard.h"

namespace ui {
namespace {

// Without a user there is no clipboard: it cannot be opened, and offers nothing.
class NoClipboard : public ClipboardService {
 public:
  // Refusing here makes a ClipboardSession report itself not open, and its destructor then skips
  // Close.
  bool Open() override { return false; }
  void Close() override {}
  bool Empty() override { return false; }
  bool SetData(const std::wstring&, std::vector<uint8_t>) override { return false; }
  bool IsFormatAvailable(const std::wstring&) override { return false; }
  std::optional<std::vector<uint8_t>> GetData(const std::wstring&) override { return std::nullopt; }
};

ClipboardService* g_clipboard = nullptr;

}  // namespace

void SetClipboardService(ClipboardService* service) { g_clipboard = service; }

ClipboardService& Clipboard() {
  static NoClipboard none;
  // The fallback gives callers a usable reference even before a service is installed.
  return g_clipboard ? *g_clipboard : none;
}

bool ScriptedClipboard::Open() {
  // Opening does not nest: a second ClipboardSession inside the first gets false, and so leaves
  // the outer one's clipboard open when it ends.
  if (m_bRefuse || m_bOpen) return false;
  m_bOpen = true;
  return true;
}

bool ScriptedClipboard::Empty() {
  if (!m_bOpen) return false;
  m_Formats.clear();
  return true;
}

bool ScriptedClipboard::SetData(const std::wstring& format, std::vector<uint8_t> bytes) {
  if (!m_bOpen) return false;
  // Replaces the bytes of a format already there; the other formats stay until Empty.
  m_Formats[format] = std::move(bytes);
  return true;
}

bool ScriptedClipboard::IsFormatAvailable(const std::wstring& format) {
  return m_Formats.count(format) != 0;
}

std::optional<std::vector<uint8_t>> ScriptedClipboard::GetData(const std::wstring& format) {
  const auto found = m_Formats.find(format);
  // A closed clipboard and a missing format look the same to the caller.
  if (!m_bOpen || found == m_Formats.end()) return std::nullopt;
  return found->second;
}

}  // namespace ui
