// The process's table of registered message names.
#include "platform/mfc/registered_message.h"

#include <map>
#include <string>

#include "platform/mfc/message_ids.h"
#include "platform/text/case_fold.h"

UINT RegisterWindowMessage(const wchar_t* name) {
  // Names are matched without regard to case, as the system's registry of names does.
  static std::map<std::wstring, UINT> numbers;
  static UINT next = kFirstRegisteredMessage;
  if (!name || !*name) return 0;
  auto [it, added] = numbers.try_emplace(text::FoldCase(name), next);
  if (added) ++next;
  return it->second;
}
