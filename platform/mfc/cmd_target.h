// CCmdTarget and the message-map tables: each class lists the messages, commands, update questions and
// notifications it handles, and the table chains to its base class's table.
#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/message_ids.h"
#include "platform/mfc/object.h"

class CCmdTarget;
class CCmdUI;

// One arrival at a handler: the message and its parameters; the handler leaves its answer in result.
struct MessageCall {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
};

struct MessageMapEntry {
  enum class Kind { kMessage, kCommand, kUpdate, kNotify };
  Kind kind;
  UINT code;  // kMessage: the message; kCommand: the notification code (0 for menus); kNotify: its code
  UINT firstId, lastId;
  const UINT* registered;  // a registered message's number, read when a message arrives; else null
  // Runs the handler; false when it declines (the "extended" handlers that answer whether they handled).
  std::function<bool(CCmdTarget&, UINT id, MessageCall&, void* extra)> call;
};

struct CMessageMap {
  const CMessageMap* base;
  std::vector<MessageMapEntry> entries;
};

// In a class body: the class's table and the override that answers it. The table itself is written in
// the class's .cpp as GetThisMessageMap returning a function-local static CMessageMap.
#define VZ_DECLARE_MESSAGE_MAP()                \
 public:                                        \
  static const CMessageMap* GetThisMessageMap(); \
  const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

class CCmdTarget : public CObject {
  VZ_DECLARE_DYNAMIC(CCmdTarget)

 public:
  static const CMessageMap* GetThisMessageMap();
  virtual const CMessageMap* GetMessageMap() const { return GetThisMessageMap(); }

  // Runs the handler of a command (nCode CN_COMMAND or a control's notification code) or of an update
  // question (CN_UPDATE_COMMAND_UI, extra the CCmdUI). With probe set, only answers whether a handler
  // exists. Routing targets override this to ask further targets after themselves.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* extra, bool probe = false);

 protected:
  // Runs the first entry of this object's table chain for which matches holds and that accepts.
  bool DispatchEntries(const std::function<bool(const MessageMapEntry&)>& matches, UINT id, MessageCall& call,
                       void* extra, bool probe);
};
