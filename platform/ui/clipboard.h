// The clipboard as a replaceable service, its formats named and its data bytes: the program uses the
// desktop's clipboard, tests a scripted one, and without a user there is none to open.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The standard formats by the names they are offered under; a program's own formats use their own names.
inline constexpr wchar_t kClipboardDib[] = L"CF_DIB";  // a packed DIB: header, masks or colours, rows
inline constexpr wchar_t kClipboardEnhMetafile[] = L"CF_ENHMETAFILE";  // an enhanced metafile's bytes
inline constexpr wchar_t kClipboardMetafilePict[] = L"CF_METAFILEPICT";
inline constexpr wchar_t kClipboardUnicodeText[] = L"CF_UNICODETEXT";  // UTF-16 little-endian, NUL-ended

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // Every other call needs the clipboard open; false when it cannot be opened.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Takes everything off the clipboard, making this program its owner.
  virtual bool Empty() = 0;
  // Offers the bytes under the format's name beside what the clipboard already offers.
  virtual bool SetData(const std::wstring& format, std::vector<uint8_t> bytes) = 0;
  virtual bool IsFormatAvailable(const std::wstring& format) = 0;
  // None when the format is not offered or its data cannot be had.
  virtual std::optional<std::vector<uint8_t>> GetData(const std::wstring& format) = 0;
};

// Installs the service (not owned); null restores the unattended one, which cannot be opened.
void SetClipboardService(ClipboardService* service);
ClipboardService& Clipboard();

// Opens the clipboard for a scope and closes it again; open() tells whether it opened.
class ClipboardSession {
 public:
  ClipboardSession() : m_bOpen(Clipboard().Open()) {}
  ~ClipboardSession() {
    if (m_bOpen) Clipboard().Close();
  }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;
  bool open() const { return m_bOpen; }

 private:
  bool m_bOpen;
};

// A service for tests: a clipboard in memory that checks it is open for every use, and can be told to
// refuse opening.
class ScriptedClipboard : public ClipboardService {
 public:
  ScriptedClipboard() { SetClipboardService(this); }
  ~ScriptedClipboard() override { SetClipboardService(nullptr); }
  ScriptedClipboard(const ScriptedClipboard&) = delete;
  ScriptedClipboard& operator=(const ScriptedClipboard&) = delete;

  void RefuseOpening(bool refuse) { m_bRefuse = refuse; }
  bool IsOpen() const { return m_bOpen; }
  // What is on the clipboard, whether open or not.
  const std::map<std::wstring, std::vector<uint8_t>>& Contents() const { return m_Formats; }
  void Put(const std::wstring& format, std::vector<uint8_t> bytes) { m_Formats[format] = std::move(bytes); }

  bool Open() override;
  void Close() override { m_bOpen = false; }
  bool Empty() override;
  bool SetData(const std::wstring& format, std::vector<uint8_t> bytes) override;
  bool IsFormatAvailable(const std::wstring& format) override;
  std::optional<std::vector<uint8_t>> GetData(const std::wstring& format) override;

 private:
  bool m_bRefuse = false;
  bool m_bOpen = false;
  std::map<std::wstring, std::vector<uint8_t>> m_Formats;
};

}  // namespace ui
