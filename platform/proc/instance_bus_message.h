// The instance bus's messages: what one running instance asks of another's main window and what it
// answers, as little-endian records, and their readers.
//
// Request: u32 magic "VZB1", u8 kind, then for a hand-over: i64 sender token (wParam), u8 whether the
// receiver's main window was its last active popup. Reply to a description: u32 magic, u8 kind 1, u8
// visible, u8 owned, u8 dialog active, u8 active, i64 window user data, u32 process id, u64 start stamp,
// u32 n and n UTF-16 units of the title. Reply to a hand-over: u32 magic, u8 kind 4, u8 delivered, i64
// the handler's result. Reply to the others: u32 magic, u8 kind, u8 done.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace proc {

inline constexpr uint32_t kBusMagic = 0x31425A56;  // "VZB1"
// A message never reaches this size: the longest is a title of 519 characters.
inline constexpr size_t kBusMessageLimit = 4096;
inline constexpr size_t kBusTitleLimit = 519;

enum class BusKind : uint8_t { kDescribe = 1, kBringToFront = 2, kClose = 3, kHandover = 4 };

struct BusRequest {
  BusKind kind = BusKind::kDescribe;
  int64_t senderToken = 0;           // hand-over only
  bool popupIsMainWindow = true;     // hand-over only
};

// What another instance's main window shows of itself.
struct BusWindowState {
  bool visible = false;
  bool owned = false;          // it has a parent or owner
  bool dialogActive = false;   // its last active popup is one of its dialogs
  bool active = false;         // it is the desktop's active window
  int64_t userData = 0;        // the window user data: the instance's slot index
  uint32_t processId = 0;
  uint64_t startStamp = 0;     // when its bus started, on the system's monotonic clock
  std::wstring title;
};

struct BusReply {
  BusKind kind = BusKind::kDescribe;
  bool done = false;     // bring to front, close, hand-over: carried out
  int64_t result = 0;    // hand-over: the message handler's answer
  BusWindowState state;  // describe
};

std::string WriteBusRequest(const BusRequest& request);
std::string WriteBusReply(const BusReply& reply);
// Nothing for bytes that are no whole well-formed message (with nothing after it).
std::optional<BusRequest> ReadBusRequest(std::string_view bytes);
std::optional<BusReply> ReadBusReply(std::string_view bytes);

}  // namespace proc
