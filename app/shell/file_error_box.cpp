// File errors told to the user in the file helpers' words.
#include "app/shell/file_error_box.h"

#include <cerrno>

#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "platform/win/read_write_exception.h"

void ShowFileErrorBox(int error) {
  constexpr int kTextLength = 261;
  wchar_t message[kTextLength] = L"";
  CReadWriteException(error ? error : EIO).GetErrorMessage(message, kTextLength);
  AfxMessageBox(message, MB_OK | MB_ICONERROR);
}
