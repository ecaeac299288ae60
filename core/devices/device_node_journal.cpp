// CDeviceNode: its undo record.
#include <cstdint>

#include "core/devices/device_node.h"
#include "core/foundations/journal_guard.h"

bool CDeviceNode::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& archive = journal()->getOutputArchive();
    archive(m_nReserved, m_TriLeft.cx, m_TriLeft.cy, m_TriRight.cx, m_TriRight.cy);
    archive(static_cast<uint8_t>(m_bDotOverride), m_bReserved);
    if (!CDeviceNodePropertiesEx::jwrite(*this, op) || !BINDING_OBJ::jwrite(*this, op)) return false;
    if (!m_BgImage.jwrite(getJournal(), op)) return false;
    // The nested record made a new archive.
    auto& after = journal()->getOutputArchive();
    after(static_cast<uint8_t>(m_bHasFgImage), static_cast<uint32_t>(m_FgImagePosition),
            static_cast<uint32_t>(m_TextPosition), static_cast<uint8_t>(m_bFgWatermark));
    const tagImagePath& file = FgFile();
    if (!writeString(file.m_Path)) return false;
    journal()->getOutputArchive()(file.m_nOffset, file.m_nLength);
    return true;
  });
  return written && endWrite();
}

bool CDeviceNode::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    auto& archive = journal()->getInputArchive();
    uint32_t reserved = 0;
    CTSize<double> triLeft, triRight;
    uint8_t dot = 0, reservedFlag = 0;
    archive(reserved, triLeft.cx, triLeft.cy, triRight.cx, triRight.cy, dot, reservedFlag);
    if (!CDeviceNodePropertiesEx::jread(*this, op) || !BINDING_OBJ::jread(*this, op)) return false;
    if (!m_BgImage.jread(getJournal())) return false;
    uint8_t hasFg = 0, watermark = 0;
    uint32_t fgPosition = 0, textPosition = 0;
    auto& after = journal()->getInputArchive();  // the nested record made a new one
    after(hasFg, fgPosition, textPosition, watermark);
    tagImagePath file;
    if (!readCString(file.m_Path)) return false;
    journal()->getInputArchive()(file.m_nOffset, file.m_nLength);
    m_nReserved = reserved;
    m_TriLeft = triLeft;
    m_TriRight = triRight;
    m_bDotOverride = dot != 0;
    m_bReserved = reservedFlag;
    m_bHasFgImage = hasFg != 0;
    m_FgImagePosition = static_cast<ANN_POSITION>(fgPosition);
    m_TextPosition = static_cast<ANN_POSITION>(textPosition);
    m_bFgWatermark = watermark != 0;
    // The fill and the foreground file may be others now: their pictures are tried afresh.
    m_bBgImageFailed = false;
    m_bFgImageFailed = false;
    // The file's own picture size is not part of the record; the node keeps the one it has.
    tagImagePath kept = FgFile();
    kept.m_Path = file.m_Path;
    kept.m_nOffset = file.m_nOffset;
    kept.m_nLength = file.m_nLength;
    KeepFgFile(kept);
    return true;
  });
  return read && endRead();
}
