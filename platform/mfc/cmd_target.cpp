// Walking a message-map chain from the object's own class to the root.
#include "platform/mfc/cmd_target.h"

// Finds handlers by walking the object's message maps from its own class towards the root, whose
// empty map with a null base ends the walk. OnCmdMsg supplies the matching rule, and
// DispatchEntries does the search and the call.
VZ_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const CMessageMap* CCmdTarget::GetThisMessageMap() {
  static const CMessageMap map{nullptr, {}};
  return &map;
}

bool CCmdTarget::DispatchEntries(const std::function<bool(const MessageMapEntry&)>& matches, UINT id,
                                 MessageCall& call, void* extra, bool probe) {
  for (const CMessageMap* map = GetMessageMap(); map; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      if (!matches(entry)) continue;
      // A probe counts a matching entry without running it, even one that would decline.
      if (probe) return true;
      // A handler that declines lets the search go on to later entries and base classes.
      if (entry.call(*this, id, call, extra)) return true;
    }
  }
  return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* extra, bool probe) {
  MessageCall call;
  const bool update = nCode == CN_UPDATE_COMMAND_UI;
  auto matches = [&](const MessageMapEntry& e) {
    if (nID < e.firstId || nID > e.lastId) return false;
    if (update) return e.kind == MessageMapEntry::Kind::kUpdate;
    return e.kind == MessageMapEntry::Kind::kCommand && static_cast<int>(e.code) == nCode;
  };
  return DispatchEntries(matches, nID, call, extra, probe);
}
