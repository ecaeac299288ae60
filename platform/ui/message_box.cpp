// The message-box service registry and its unattended and scripted forms.
#include "platform/ui/message_box.h"

namespace ui {
namespace {

// Sends both forms of ShowMessageBox to the installed service, or answers with the box's default
// button when none is installed. The service pointer is the state these calls share; it is not
// owned, so a service has to be uninstalled before it dies, as the scripted one does in its
// destructor. The scripted service records a box before answering it and falls back on the same
// default once its queue is empty.
MessageBoxService* g_service = nullptr;

// The buttons of each box type, in order, so the default can be picked by position.
std::vector<int> Buttons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

}  // namespace

int DefaultAnswer(UINT type) {
  std::vector<int> buttons = Buttons(type);
  // MB_YESNOCANCEL with MB_DEFBUTTON2 is 0x103, which gives index 1 and so IDNO. An index past the
  // last button, as with MB_DEFBUTTON3 on MB_YESNO, falls back to the first.
  size_t index = (type & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

void SetMessageBoxService(MessageBoxService* service) { g_service = service; }

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
  return g_service ? g_service->Show(text, caption, type) : DefaultAnswer(type);
}

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type, DWORD helpTopic) {
  return g_service ? g_service->ShowWithHelp(text, caption, type, helpTopic) : DefaultAnswer(type);
}

int ScriptedMessageBoxes::Show(const std::wstring& text, const std::wstring& caption, UINT type) {
  return ShowWithHelp(text, caption, type, 0);
}

int ScriptedMessageBoxes::ShowWithHelp(const std::wstring& text, const std::wstring& caption, UINT type,
                                       DWORD helpTopic) {
  shown_.push_back({text, caption, type, helpTopic});
  if (answers_.empty()) return DefaultAnswer(type);
  int answer = answers_.front();
  answers_.erase(answers_.begin());
  return answer;
}

}  // namespace ui
