// The process's dialog template registry.
#include "platform/mfc/dialog_template.h"

#include <map>

namespace {
std::map<UINT, DialogTemplate>& Templates() {
  static std::map<UINT, DialogTemplate> templates;
  return templates;
}
}  // namespace

void RegisterDialogResource(UINT id, DialogTemplate dialog) { Templates()[id] = std::move(dialog); }

const DialogTemplate* FindDialogResource(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}
