// The picture device's undo record.
#include "core/devices/device_image.h"
#include "core/foundations/journal_guard.h"

namespace {

// The fields after the path, offset and length, in record order, for both directions.
template <typename Visit>
void EachLookField(CTRect<double>& source, uint8_t& bicubic, CGdiPlus::BEVELS& bevels, uint32_t& mode, uint8_t& bevelled,
                   uint8_t& transparent, COLORREF& color, uint8_t& intensity, Visit visit) {
  // This order is the record's layout. jwrite and jread both walk it, so a field added here is
  // saved and restored alike, and a moved one moves in both.
  visit(&source.left, sizeof source.left), visit(&source.right, sizeof source.right);
  visit(&source.top, sizeof source.top), visit(&source.bottom, sizeof source.bottom);
  visit(&bicubic, 1), visit(bevels.values, sizeof bevels.values), visit(&mode, 4);
  visit(&bevelled, 1), visit(&transparent, 1), visit(&color, 4), visit(&intensity, 1);
}

}  // namespace

bool CDeviceImage::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  return JournalGuarded(*this, [&] {
    if (!BINDING_OBJ::jwrite(*this, op)) return false;
    const LeadImage* record = GetImage();
    // No picture is stored as an empty path with offset and length 0, which LoadFile later answers
    // with no picture.
    if (!writeString(record ? record->m_Path.m_Path.GetString() : L"")) return false;
    uint32_t place[2] = {record ? record->m_Path.m_nOffset : 0, record ? record->m_Path.m_nLength : 0};
    bool moved = journal()->Write(place, 4, 2) == 2;
    // After one failed write the && skips the remaining fields, and endWrite is not called.
    EachLookField(m_SourceRect, m_bBicubic, m_Bevels, m_nTileMode, m_bBevelled, m_bTransparent, m_nTransparentColor,
                  m_nIntensity, [&](void* field, size_t size) { moved = moved && journal()->Write(field, size, 1) == 1; });
    return moved && endWrite();
  });
}

bool CDeviceImage::jread(JOURNAL_OPERATIONS& op) {
  return JournalGuarded(*this, [&] {
    if (!BINDING_OBJ::jread(*this, op)) return false;
    CString path;
    uint32_t place[2] = {0, 0};
    // Leaves before LoadFile, so a record cut short here does not cost the object its present
    // picture.
    if (!readCString(path) || journal()->Read(place, 4, 2) != 2) return false;
    try {
      // Must come before the look fields are read: LoadFile clears the transparency through
      // CloseFile and may reset the source rectangle from the bitmap, and the recorded values have
      // to replace both.
      LoadFile(path.GetString(), place[0], place[1], 0, 0);
    } catch (CDeviceImageException* e) {
      // The picture is gone or unreadable now; the rest of the record still applies.
      e->Delete();
    }
    bool moved = true;
    EachLookField(m_SourceRect, m_bBicubic, m_Bevels, m_nTileMode, m_bBevelled, m_bTransparent, m_nTransparentColor,
                  m_nIntensity, [&](void* field, size_t size) { moved = moved && journal()->Read(field, size, 1) == 1; });
    return moved && endRead();
  });
}
