// The attachment records of an event: one per linked file or address, in list order.
#include "core/docio/record_chain.h"
#include "core/events/attachment.h"
#include "core/events/doc_type_names.h"
#include "core/schema/memo_field.h"

namespace {

// Attachments pass between a list in memory and a chain of template 20 records. The writer hands
// the chain's head back to the caller, and the reader needs that head to find the records again.
// Both directions share the three field numbers below, so a number changed here moves the field
// for reading and writing alike.
constexpr int kTemplate = 20;
constexpr uint32_t kPath = 189, kNickname = 190, kDocType = 191;

}  // namespace

int CKCXDataFile::WriteAttachments(const ARRAY<CAttachment>& attachments, ULONG& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kTemplate);
  const int result = chain.WriteEach(attachments, [](record_chain::ChainWriter& record, const CAttachment& attachment) {
    record.Set(kPath, CMemoField(attachment.m_szPath.c_str()));
    record.Set(kNickname, CMemoField(attachment.m_szNickname.c_str()));
    record.Set(kDocType,
               CNumberField<DocTypeNames::DOC_TYPE>(static_cast<DocTypeNames::DOC_TYPE>(attachment.m_DocType)));
  });
  // The head is handed out even when `result` reports a failure, so the result has to be checked
  // before the head is used.
  head = chain.Head();
  return result;
}

int CKCXDataFile::ReadAttachments(ARRAY<CAttachment>& attachments, ULONG head) {
  ARRAY<CAttachment> read;
  const int result = record_chain::ReadChain(*this, head, kTemplate, [&](CDataRecord& record) {
    CAttachment attachment;
    attachment.m_szPath = record_chain::Text(record, kPath);
    attachment.m_szNickname = record_chain::Text(record, kNickname);
    attachment.m_DocType = record_chain::Number<DocTypeNames::DOC_TYPE>(record, kDocType);
    // A negative index from Insert becomes -1, which reports the failure to the chain reader.
    return read.Insert(attachment) < 0 ? -1 : 0;
  });
  // A damaged chain fails the read and leaves the list as it was.
  if (result != 0) return result;
  attachments.Clear();
  for (int32_t i = 0; i < read.Length(); ++i) {
    if (attachments.Insert(read[i]) < 0) return -1;
  }
  return 0;
}
