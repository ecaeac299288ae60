// What the document entry points share: the block check, progress, the damaged-file message, and
// the header information moved between the block and the header record.
#pragma once

#include <cstdint>

#include "core/docio/document_io.h"
#include "core/schema/kcx_data_file.h"

namespace document_io {

// The block's own checks: its size field. Its objects are the host's and cannot be probed here.
inline bool IsAccepted(const DocumentIoBlock* block) { return block && block->m_nSize == sizeof(DocumentIoBlock); }

class Progress {
 public:
  Progress(ProgressCallback callback, int64_t callerValue) : m_Callback(callback), m_nCallerValue(callerValue) {}
  void operator()(float fraction) const {
    if (m_Callback) m_Callback(fraction, m_nCallerValue);
  }

 private:
  ProgressCallback m_Callback;
  int64_t m_nCallerValue;
};

// "File: <path> is corrupted! \n Load failed. " in a stop box.
void ShowCorrupted(const wchar_t* path);

// The start of every read: the header probe into the block's type id and file version, the open of the
// file for its kind (0.01 done), then the creator name and numbers of the file as far as its version
// holds them, the name always rewritten, empty unless the file was opened or is newer than this library
// reads (0.02 done). The open's result, a newer file's version for one.
int OpenForReading(CKCXDataFile& file, const wchar_t* path, DocumentIoBlock& block, const Progress& progress);
// The two signature parts of the open file into the block, each zeroed first.
void ReadSignature(CKCXDataFile& file, DocumentIoBlock& block);

}  // namespace document_io
