// The theme record of a chart, the chain of its twelve colour records, and the order in which its ten
// style chains are written and read.
#include <array>

#include "core/docio/record_chain.h"
#include "core/styles/theme.h"

namespace {

// Saves a theme as one record that holds the heads of eleven chains, one for the colours and ten
// for the styles. Writing goes from the bottom up: the chains come first, because the theme record
// needs their heads. Reading goes from the top down: all heads are taken from the record, then
// each chain fills its part of the theme. One table drives both directions and ties each field to
// a pool and its two methods.
constexpr int kThemeTemplate = 44, kColourTemplate = 55;
constexpr uint32_t kColours = 346, kThemeColour = 357, kSavedColour = 593;
constexpr uint32_t kFirstVersion = 345, kSavedColourVersion = 358;

// The style chains in the order of their fields in the theme record.
struct StyleChain {
  // The field of the theme record that holds this chain's head.
  uint32_t field;
  int type;
  // Member pointers let the loops below call the method for each pool without a switch on the
  // type.
  int (CKCXDataFile::*write)(const CStylePool&, uint32_t&);
  int (CKCXDataFile::*read)(CStylePool&, uint32_t);
};
// The array's length is the theme's pool count. If that count grew without a new row here, the
// extra entry would hold null member pointers, which the loops would then call.
constexpr std::array<StyleChain, CTheme::kPoolCount> kStyleChains{{
    {347, CTheme::kFlagEventStyles, &CKCXDataFile::WriteFlagEventStyles, &CKCXDataFile::ReadFlagEventStyles},
    {348, CTheme::kConnectorStyles, &CKCXDataFile::WriteConnectorStyles, &CKCXDataFile::ReadConnectorStyles},
    {349, CTheme::kAxisStyles, &CKCXDataFile::WriteAxisStyles, &CKCXDataFile::ReadAxisStyles},
    {350, CTheme::kAnnotationStyles, &CKCXDataFile::WriteAnnotationStyles, &CKCXDataFile::ReadAnnotationStyles},
    {351, CTheme::kBackgroundStyles, &CKCXDataFile::WriteBackgroundStyles, &CKCXDataFile::ReadBackgroundStyles},
    {352, CTheme::kBarEventStyles, &CKCXDataFile::WriteBarEventStyles, &CKCXDataFile::ReadBarEventStyles},
    {353, CTheme::kFooterStyles, &CKCXDataFile::WriteFooterStyles, &CKCXDataFile::ReadFooterStyles},
    {354, CTheme::kImageStyles, &CKCXDataFile::WriteImageStyles, &CKCXDataFile::ReadImageStyles},
    {355, CTheme::kLegendStyles, &CKCXDataFile::WriteLegendStyles, &CKCXDataFile::ReadLegendStyles},
    {356, CTheme::kTitleStyles, &CKCXDataFile::WriteTitleStyles, &CKCXDataFile::ReadTitleStyles},
}};

}  // namespace

// Each record pairs the theme colour and the saved colour of one slot. The slot number is not
// stored, so the order of the chain is what identifies a slot.
int CKCXDataFile::WriteThemeColours(const COLORREF* theme, const COLORREF* saved, uint32_t& head) {
  if (!theme || !saved) return -1;
  record_chain::ChainWriter chain(*this, kColourTemplate);
  int result = 0;
  for (int slot = 0; slot < CTheme::kColorCount && result == 0; ++slot) {
    chain.Set(kThemeColour, CNumberField<ULONG>(theme[slot]));
    chain.Set(kSavedColour, CNumberField<ULONG>(saved[slot]));
    result = chain.Write();
  }
  if (chain.Head() != 0) head = chain.Head();
  return result;
}

int CKCXDataFile::WriteTheme(const CTheme& theme, uint32_t& head) {
  uint32_t colours = 0;
  if (const int result = WriteThemeColours(theme.ThemeColors(), theme.SavedColors(), colours); result != 0) {
    return result;
  }
  // Zeroed because a style writer leaves its head alone when its pool is empty. The zero is then
  // stored and read back as no chain.
  std::array<uint32_t, CTheme::kPoolCount> styles{};
  for (size_t i = 0; i < kStyleChains.size(); ++i) {
    const StyleChain& chain = kStyleChains[i];
    if (const int result = (this->*chain.write)(theme.Pool(chain.type), styles[i]); result != 0) return result;
  }
  record_chain::ChainWriter record(*this, kThemeTemplate);
  record.Set(kColours, CNumberField<ULONG>(colours));
  for (size_t i = 0; i < kStyleChains.size(); ++i) record.Set(kStyleChains[i].field, CNumberField<ULONG>(styles[i]));
  const int result = record.Write();
  // The caller sees the new head only when the theme record itself was written.
  if (result == 0) head = record.Head();
  return result;
}

int CKCXDataFile::ReadThemeColours(COLORREF* theme, COLORREF* saved, uint32_t head) {
  const uint32_t version = GetFileVersion();
  // A head of zero means no colours were stored, so both arrays keep what they hold.
  if (version < kFirstVersion || head == 0) return 0;
  if (!theme || !saved) return -1;
  record_chain::ChainReader chain(*this, head, kColourTemplate);
  for (int slot = 0; slot < CTheme::kColorCount; ++slot) {
    CDataRecord* record = chain.Next();
    // A chain that ends early leaves the remaining slots as they were, and its own result tells a
    // plain end from a failure.
    if (!record) return chain.Result();
    theme[slot] = record_chain::Number<ULONG>(*record, kThemeColour);
    // Saved colours exist from version 358. In a file of version 350 each slot's saved colour is
    // therefore a copy of its theme colour.
    saved[slot] = version >= kSavedColourVersion ? record_chain::Number<ULONG>(*record, kSavedColour) : theme[slot];
  }
  return 0;
}

// The theme is changed in place. If a chain fails, the colours and pools read before it have
// already been replaced.
int CKCXDataFile::ReadTheme(CTheme& theme, uint32_t head) {
  if (GetFileVersion() < kFirstVersion) return 0;
  record_chain::ChainReader chain(*this, head, kThemeTemplate);
  CDataRecord* record = chain.Next();
  if (!record) return chain.Result();
  // The heads are taken before the chains below move the engine's working records.
  const uint32_t colours = record_chain::ChainHead(*record, kColours);
  std::array<uint32_t, CTheme::kPoolCount> styles{};
  for (size_t i = 0; i < kStyleChains.size(); ++i) styles[i] = record_chain::ChainHead(*record, kStyleChains[i].field);
  if (const int result = ReadThemeColours(theme.ThemeColors(), theme.SavedColors(), colours); result != 0) {
    return result;
  }
  for (size_t i = 0; i < kStyleChains.size(); ++i) {
    CStylePool& pool = theme.Pool(kStyleChains[i].type);
    // Cleared before the read, because the style readers only add. For a head of zero they add
    // nothing, and the pool ends up empty.
    pool.Clear();
    if (const int result = (this->*kStyleChains[i].read)(pool, styles[i]); result != 0) return result;
  }
  return 0;
}
