// The platform number and the last-error box.
#include "utility/diagnostics.h"

#include <cerrno>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/win/error_text.h"

namespace {
// Gives a fixed platform number and shows the C library's last error in a message box, the text
// cut to 999 characters.
constexpr size_t kMaxText = 1000;
}

int GetWindowsPlatform() { return 3; }

void ReportLastError(const wchar_t* text) {
  // errno is read first, before building the message can change it.
  const std::wstring system = _wcserror(errno);
  std::wstring message = std::wstring(text ? text : L"") + L"\n" + system;
  if (message.size() > kMaxText - 1) message.resize(kMaxText - 1);
  ui::ShowMessageBox(message, L"Network Installation", MB_OK);
}
