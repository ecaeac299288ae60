// Feeds arbitrary text as an event's link text: reading must end, and every linked file read must
// come back unchanged when the event's link text is read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/events/event.h"
#include "platform/text/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = text::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  cEVENT event;
  event.Set(KcxTypes::EP_ATTACHMENT, text);
  cEVENT back;
  back.Set(KcxTypes::EP_ATTACHMENT, event.Extractor(KcxTypes::EP_ATTACHMENT));
  if (back.Attachments().Length() != event.Attachments().Length()) std::abort();
  for (int32_t i = 0; i < event.Attachments().Length(); ++i) {
    if (back.Attachments()[i].m_szNickname != event.Attachments()[i].m_szNickname) std::abort();
    if (back.Attachments()[i].m_DocType != event.Attachments()[i].m_DocType) std::abort();
  }
  return 0;
}
