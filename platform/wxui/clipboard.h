// The clipboard service on wxWidgets: the desktop's clipboard, a DIB offered and read as a bitmap,
// Unicode text as text and every other format as bytes under its own name.
#pragma once

#include "platform/ui/clipboard.h"

namespace wxui {

class WxClipboard : public ui::ClipboardService {
 public:
  bool Open() override;
  void Close() override;
  bool Empty() override;
  bool SetData(const std::wstring& format, std::vector<uint8_t> bytes) override;
  bool IsFormatAvailable(const std::wstring& format) override;
  std::optional<std::vector<uint8_t>> GetData(const std::wstring& format) override;
};

}  // namespace wxui
