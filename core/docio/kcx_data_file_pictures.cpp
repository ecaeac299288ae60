// The picture records of a chart: each free picture's placement, the fill that holds its picture and
// its frame's look. Old files named the picture file by a path relative to the document.
#include <string>

#include "core/docio/pooled_members.h"
#include "core/engine/placed_image.h"
#include "core/events/relative_path.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/image_field.h"
#include "platform/io/path_finder.h"

namespace {

// Turns a chain of records into free pictures and back, one record for each picture. The reader
// branches on the file version: below 326 it builds a picture fill from a stored path, offset and
// length, and from 326 it looks the fill up in the process-wide pools. Kind, pen, outline colour
// and shadow come from the pools only from version 351. The writer uses the newest form alone and
// stores pool positions. Read pictures gather in a local array before the caller's array is
// touched.
constexpr int kTemplate = 14;
constexpr uint32_t kOldPicture = 115, kBinding = 116, kPictureRect = 117, kFill = 240, kNodeType = 578, kPen = 579,
                   kOutlineColour = 580, kShadow = 581;
constexpr uint32_t kFirstVersion = 275, kFillVersion = 326, kLookVersion = 351;
constexpr size_t kPathCapacity = 260;
constexpr NODE_TYPE kRectangle = static_cast<NODE_TYPE>(3);

// The buffer starts zeroed, so the result is an empty string if the call writes nothing into it.
std::wstring Resolved(const std::wstring& document, const std::wstring& stored) {
  wchar_t resolved[kPathCapacity] = {};
  MakeAbsolutePath(document.c_str(), stored.c_str(), resolved, kPathCapacity);
  return resolved;
}

// The file an old stored path names, found as stored paths are; else the file of that name beside the
// document, for pictures whose folders stayed on another machine; else the path as it resolved.
std::wstring OldPicturePath(const std::wstring& document, const std::wstring& stored) {
  const std::wstring resolved = Resolved(document, stored);
  if (std::wstring found = io::FindPathWide(resolved); !found.empty()) return found;
  const size_t separator = stored.find_last_of(L"\\/");
  // With "..\pics\a.png" the last separator is at index 7, so the name is "a.png" and the next
  // lookup tries ".\a.png" against the document.
  const std::wstring name = separator == std::wstring::npos ? stored : stored.substr(separator + 1);
  // A stored path that is empty or ends in a separator leaves no name, and searching for ".\"
  // alone would name the folder and not a picture.
  if (!name.empty()) {
    if (std::wstring found = io::FindPathWide(Resolved(document, L".\\" + name)); !found.empty()) return found;
  }
  // Nothing was found, yet the path is still returned, so the fill keeps a record of which file it
  // wanted.
  return resolved;
}

}  // namespace

// Files older than version 275 give an empty list and a result of 0. Pictures read before a
// failing record still replace the caller's, and the failure is returned with them.
int CKCXDataFile::ReadPictures(ARRAY<CGImage>& pictures, uint32_t head) {
  const uint32_t version = GetFileVersion();
  CPools& pools = *GetPools();
  ARRAY<CGImage> read;
  int result = 0;
  if (version >= kFirstVersion) {
    const std::wstring document = GetPool()->GetPath();
    result = record_chain::ReadChain(*this, head, kTemplate, [&](CDataRecord& record) {
      CGImage picture;
      CDeviceNode& node = picture.GetNode();
      if (version < kFillVersion) {
        const CImageField* stored = record_chain::Field<CImageField>(record, kOldPicture);
        CFillStyle fill;
        fill.m_nKind = CFillStyle::FILL_PICTURE;
        fill.m_TileMode = TILE_KEEP_ASPECT;
        // A record without the old picture field still gets a fill of the picture kind, with its
        // path, offset and length left as constructed.
        if (stored) {
          fill.m_Picture.m_Path = OldPicturePath(document, stored->GetPath().GetString()).c_str();
          fill.m_Picture.m_nOffset = static_cast<uint32_t>(stored->GetOffset());
          fill.m_Picture.m_nLength = static_cast<uint32_t>(stored->GetLength());
        }
        node.SetFill(&fill, false);
      } else {
        node.SetFill(record_chain::PooledAt(*this, record, kFill, pools.m_Fills), false);
      }
      // The rectangle is the fallback and must be set first: the pooled kind below replaces it
      // only when the version stores one and the lookup finds it.
      node.SetNodeType(kRectangle);
      const bool looked = version >= kLookVersion;
      if (const NODE_TYPE* type = looked ? record_chain::PooledAt(*this, record, kNodeType, pools.m_NodeTypes) : nullptr) {
        node.SetNodeType(*type);
      }
      // Below version 351 a null goes to each of these setters, so no pool lookup is made for
      // fields such a file does not have.
      node.SetFgStyle(looked ? record_chain::PooledAt(*this, record, kPen, pools.m_Pens) : nullptr);
      node.SetFgColor(looked ? record_chain::PooledAt(*this, record, kOutlineColour, pools.m_Colors) : nullptr);
      node.SetShadow(looked ? record_chain::PooledAt(*this, record, kShadow, pools.m_Shadows) : nullptr);
      if (const CBindingObjField* rect = record_chain::Field<CBindingObjField>(record, kPictureRect)) {
        node.GetBgImage() = static_cast<const CTRect<double>&>(rect->GetValue());
      }
      if (const CBindingObjField* binding = record_chain::Field<CBindingObjField>(record, kBinding)) {
        picture = binding->GetValue();
      }
      // This comes after the binding is assigned, so the false set here stands whatever that
      // assignment brought with it.
      picture.SetRelativePos(false);
      return read.Insert(picture) < 0 ? -1 : 0;
    });
  }
  // The old pictures go only now, when the chain has been walked to its end or to a failure.
  pictures.destroy();
  for (int32_t i = 0; i < read.Length(); ++i) {
    if (pictures.Insert(read[i]) < 0) return -1;
  }
  return result;
}

// The loop ends at the first failed write, and that result is returned.
int CKCXDataFile::WritePictures(const ARRAY<CGImage>& pictures, uint32_t& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kTemplate);
  int result = 0;
  for (int32_t i = 0; i < pictures.Length() && result == 0; ++i) {
    const CGImage& picture = pictures[i];
    const CDeviceNode& node = picture.GetNode();
    // A node without a fill has no picture to store.
    if (!node.GetFill()) continue;
    chain.Set(kPictureRect, CBindingObjField(BINDING_OBJ(static_cast<const CTRect<double>&>(node.GetBgImage()))));
    chain.Set(kBinding, CBindingObjField(picture));
    // Pooled members are stored as positions, not values, so the pools stored with the file must
    // match the ones used here.
    chain.Set(kFill, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, node.GetFill())));
    chain.Set(kNodeType, CNumberField<LONG>(record_chain::PositionOf(pools.m_NodeTypes, node.GetNodeType())));
    chain.Set(kPen, CNumberField<LONG>(record_chain::PositionOf(pools.m_Pens, node.GetFgStyle())));
    chain.Set(kOutlineColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, node.GetFgColor())));
    chain.Set(kShadow, CNumberField<LONG>(record_chain::PositionOf(pools.m_Shadows, node.GetShadow())));
    result = chain.Write();
  }
  // With no record written the caller's head is left as it was, so the caller has to give it a
  // starting value.
  if (chain.Head() != 0) head = chain.Head();
  return result;
}
