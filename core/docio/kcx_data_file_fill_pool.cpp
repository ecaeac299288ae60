// The fill pool's records, and the text records that embed each distinct picture of a picture fill once.
#include <vector>

#include "core/docio/record_chain.h"
#include "core/schema/memo_field.h"
#include "core/styles/embed_file_field.h"

namespace {

constexpr int kFillTemplate = 21, kTextTemplate = 33;
constexpr uint32_t kFillHead = 201, kTextHead = 241;
constexpr uint32_t kColour = 193, kGradientColour = 194, kDirection = 195, kTileMode = 196, kOldPath = 198,
                   kOldOffset = 199, kOldLength = 200, kKind = 217, kFade = 237, kEmbedded = 239, kText = 243,
                   kBevel = 310;
constexpr uint32_t kPicture = 242;  // of a text record
// Files from the first stored a picture by path and place; one version embedded it in the fill; later
// ones embed it once in a text record the fill names.
constexpr uint32_t kFirstVersion = 306, kEmbeddedVersion = 326, kTextVersion = 327;
constexpr uint32_t kKindVersion = 320, kFadeVersion = 325, kBevelVersion = 340;

using CTextID = CAttributePool<CString>::CAttributeID;

// Texts compare with case, as paths do.
int CompareTexts(const CString* const* item, const CString* const* value) {
  const int order = (*item)->Compare(**value);
  return (order > 0) - (order < 0);
}

CString EmbeddedPath(CDataRecord& record, uint32_t field) {
  const CEmbedFileField* picture = record_chain::Field<CEmbedFileField>(record, field);
  return picture ? CString(picture->GetPath()) : CString();
}

CFillStyle FillOf(CDataRecord& record, uint32_t version, const std::vector<CString>& texts) {
  CFillStyle fill;
  fill.m_Color1 = record_chain::Number<ULONG>(record, kColour);
  fill.m_Color2 = record_chain::Number<ULONG>(record, kGradientColour);
  fill.m_Direction = record_chain::Number<DIRECTION>(record, kDirection);
  fill.m_TileMode = record_chain::Number<TILE_MODES>(record, kTileMode);
  if (version < kEmbeddedVersion) {
    if (const CMemoField* path = record_chain::Field<CMemoField>(record, kOldPath)) fill.m_Picture.m_Path = path->GetValue();
    fill.m_Picture.m_nOffset = record_chain::Number<ULONG>(record, kOldOffset);
    fill.m_Picture.m_nLength = record_chain::Number<ULONG>(record, kOldLength);
  } else if (version == kEmbeddedVersion) {
    fill.m_Picture.m_Path = EmbeddedPath(record, kEmbedded);
  } else if (const LONG text = record_chain::Number<LONG>(record, kText); text >= 0 && static_cast<size_t>(text) < texts.size()) {
    fill.m_Picture.m_Path = texts[static_cast<size_t>(text)];
  }
  fill.m_nKind = version >= kKindVersion ? record_chain::Number<int32_t>(record, kKind) : CFillStyle::FILL_NONE;
  fill.m_nFadeLevel = version >= kFadeVersion ? record_chain::Number<uint8_t>(record, kFade) : 0;
  fill.m_nBevel = version >= kBevelVersion && record_chain::Number<bool>(record, kBevel) ? 1 : 0;
  return fill;
}

}  // namespace

int CKCXDataFile::ReadTextPool(std::vector<CString>& texts) {
  if (GetFileVersion() < kTextVersion) return 0;
  // One entry per record, also where two records read back as one text, so that positions hold.
  return record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kTextHead), kTextTemplate, [&](CDataRecord& record) {
    texts.push_back(EmbeddedPath(record, kPicture));
    return 0;
  });
}

int CKCXDataFile::WriteTextPool(const CAttributePool<CString>& texts) {
  record_chain::SetHeaderHead(*this, kTextHead, 0);
  record_chain::ChainWriter chain(*this, kTextTemplate, kTextHead);
  return chain.WriteEach(texts, [](record_chain::ChainWriter& record, const CString& text) {
    record.Set(kPicture, CEmbedFileField(text, text));
  });
}

int CKCXDataFile::ReadFillPool(CAttributePool<CFillStyle>& pool) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  std::vector<CString> texts;
  if (const int result = ReadTextPool(texts); result != 0) return result;
  ARRAY<CFillStyleID>& table = IdTable<CFillStyleID>();
  return record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kFillHead), kFillTemplate, [&](CDataRecord& record) {
    const CFillStyle fill = FillOf(record, version, texts);
    // Pictures read from the document itself are the ones it carries as local copies.
    if (version >= kEmbeddedVersion && !fill.m_Picture.m_Path.IsEmpty() && PicturePaths().Insert(fill.m_Picture.m_Path) < 0) {
      return -1;
    }
    return record_chain::AppendID(table, pool.Add(fill));
  });
}

int CKCXDataFile::WriteFillPool(const CAttributePool<CFillStyle>& pool) {
  record_chain::SetHeaderHead(*this, kFillHead, 0);
  // Each distinct picture once; every fill without one names the one empty text.
  CAttributePool<CString> texts(false, CompareTexts);
  std::vector<CTextID> pictures;
  for (int32_t i = 0; i < pool.Length(); ++i) {
    const CFillStyle& fill = pool[i];
    pictures.push_back(texts.Add(fill.m_nKind == CFillStyle::FILL_PICTURE ? fill.m_Picture.m_Path : CString()));
  }
  if (const int result = WriteTextPool(texts); result != 0) return result;
  record_chain::ChainWriter chain(*this, kFillTemplate, kFillHead);
  size_t next = 0;
  return chain.WriteEach(pool, [&](record_chain::ChainWriter& record, const CFillStyle& fill) {
    record.Set(kColour, CNumberField<ULONG>(fill.m_Color1));
    record.Set(kGradientColour, CNumberField<ULONG>(fill.m_Color2));
    record.Set(kDirection, CNumberField<DIRECTION>(fill.m_Direction));
    record.Set(kTileMode, CNumberField<TILE_MODES>(fill.m_TileMode));
    record.Set(kText, CNumberField<LONG>(texts.GetIndexFromID(pictures[next++])));
    record.Set(kKind, CNumberField<int32_t>(fill.m_nKind));
    record.Set(kFade, CNumberField<uint8_t>(fill.m_nFadeLevel));
    record.Set(kBevel, CNumberField<bool>(fill.m_nBevel != 0));
  });
}
