// CTheme: the complete look of a chart (ten style pools, twelve theme colours and the pictures the
// styles' fills use), its theme files, the pool-level theme operations and its undo records.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/attribute_pool.h"
#include "core/styles/category.h"
#include "core/styles/style_pool.h"
#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CChartObject;
class SeekableStream;
class Stream;
namespace KcxTypes {
enum KCX_REPORT_TYPES : int32_t;  // the chart engine's kinds of chart; theme_apply.cpp includes them
}  // namespace KcxTypes

// Theme file (".thm"), little-endian:
//   32 bytes  kind tag "BE859B1035D54ef595DC1166FF6C7139", no terminator
//   u32       format version, 6
//   u32       P, picture records, each:
//               i32 S (bytes that follow; negative: an empty entry with nothing following),
//               u32 n + n bytes: the stored path in Windows-1252 with its zero,
//               u32 L + L bytes: the picture file (0 when the path is empty or names no file)
//   12 x u32  theme colours (0xFFFFFFFF unset)
//   ten pool records, type codes 0 to 9: u32 T, u32 C, then C times the 8-byte style head and the
//             style's property-set record
// Pictures named by a file are extracted into private copies; a fill may name only the pictures of its
// own file, so a theme from elsewhere cannot make the next save embed some other local file.
class CTheme : public cKCXobject {
 public:
  static constexpr int kPoolCount = 10;
  // The style type of each pool, its index among the ten.
  enum STYLE_TYPE : int {
    kFlagEventStyles = 0,
    kBarEventStyles = 1,
    kAnnotationStyles = 2,
    kImageStyles = 3,
    kAxisStyles = 4,
    kLegendStyles = 5,
    kTitleStyles = 6,
    kFooterStyles = 7,
    kBackgroundStyles = 8,
    kConnectorStyles = 9,
  };
  static constexpr int kColorCount = 12;
  static constexpr uint32_t kVersion = 6;
  static constexpr char kKindTag[33] = "BE859B1035D54ef595DC1166FF6C7139";
  static constexpr COLORREF kNoColor = 0xFFFFFFFF;

  // One picture of the theme: the path as the fills name it (and as the file stores it), and where the
  // picture is on this machine (the same path when writing, the extracted copy after reading).
  struct ImageMap {
    CString m_StoredPath;
    CString m_LocalPath;
  };
  // Case-insensitive order of the stored paths.
  static int CmpImagePaths(const ImageMap* const* a, const ImageMap* const* b);

  CTheme();
  CTheme(const CTheme& other);
  CTheme& operator=(const CTheme& other);
  ~CTheme() override;

  CString whoAmI() const override { return L"CTheme"; }

  CStylePool& Pool(int type) { return m_Pools[type]; }
  const CStylePool& Pool(int type) const { return m_Pools[type]; }
  COLORREF* ThemeColors() { return m_ThemeColors; }
  const COLORREF* ThemeColors() const { return m_ThemeColors; }
  COLORREF* SavedColors() { return m_SavedColors; }
  const COLORREF* SavedColors() const { return m_SavedColors; }
  const ARRAY<ImageMap>& Images() const { return m_Images; }
  const CString& GetName() const { return m_Name; }
  void SetName(const CString& name) { m_Name = name; }

  // Empties every pool, unsets all 24 colours and empties the picture list.
  void Clear();
  void LockAllStyles(bool lock);
  void MoveDefaultsToLastSlot();
  // Every pool but the annotation and picture pools loses its default flag.
  void TurnOffNonApplicableDefaults();
  // Each pool keeps only its default style.
  void Simplify();
  // A new, empty style of the class for the type code (0-9), else null; the caller deletes it.
  static CGBaseObjectStyle* TypeToStyle(unsigned type);

  // Pool 1 rebuilt from pool 0 and the other way round, each style converted to the other event kind.
  void BuildBarStylesFromFlagStyles();
  void BuildFlagStylesFromBarStyles();
  // Takes in the complete styles the objects have now and drops the unused, unlocked, non-default ones.
  void FreshenFromChartObjects(const ARRAY<CChartObject*>& objects);
  void SetCategoryColors(CAttributePool<CCategory>&) {}

  // Restyles every object that looks like a style of the old theme with the matching style of the new
  // one; the event pool of the chart kind not shown is skipped.
  static void ApplyStyleSet(KcxTypes::KCX_REPORT_TYPES reportType, ARRAY<CChartObject*>& objects,
                            CTheme& oldTheme, CTheme& newTheme);
  // The fills of each object's style that follow the theme colours, one list per object, and back.
  static void GetMapFills(const ARRAY<CChartObject*>& objects, ARRAY<ARRAY<CFillStyle>>& lists);
  static void SetMapFills(const ARRAY<CChartObject*>& objects, ARRAY<ARRAY<CFillStyle>>& lists);
  // Moves every listed fill from this theme's colours to the new theme's.
  void MapThemeFills(ARRAY<ARRAY<CFillStyle>>& lists, CTheme* newTheme);

  // File forms. Write replaces the file only once the whole theme is written (an existing file is kept
  // when anything fails); both answer the bytes moved, or 0 with a short message in errorText (at most
  // errorTextSize - 1 characters). A file of another kind or version leaves this theme unchanged.
  int Write(const wchar_t* path, wchar_t* errorText, int errorTextSize);
  int Read(const wchar_t* path, wchar_t* errorText, int errorTextSize);
  // The messages Read puts into errorText for a file of another kind, a newer and an older version.
  static const wchar_t* const kNotAThemeFile;
  static const wchar_t* const kNewerThemeFile;
  static const wchar_t* const kOlderThemeFile;

  static bool IsValidThemeFile(const wchar_t* path);
  // The file names ("Blue.thm") of the valid theme files in the folder, in the order the folder lists
  // them; empty for an empty text or a path that is no folder.
  static void EnumThemeFiles(const wchar_t* folder, ARRAY<CString>& names);
  // False when no entry of list2 has the name's name part (case ignored); else GetNewNameThemeFile.
  static bool CheckUserNameThemeFile(CString& name, const ARRAY<CString>& list1, const ARRAY<CString>& list2,
                                     CString& newName);
  // The first "name(n).ext", n = 1, 2, ..., in neither list (case ignored); true when it differs from name.
  static bool GetNewNameThemeFile(const CString& name, const ARRAY<CString>& list1, const ARRAY<CString>& list2,
                                  CString& newName);
  // Renames within the folder; never replaces an existing file.
  static bool RenameThemeFile(const CString& folder, CString& oldName, const CString& newName);

  // Pool changes: u8 0, u32 m, m u32 ids, the ten pools' records. The reader of the marker and the ids
  // is the host's undo dispatcher; jread reads the pool records and ends the record.
  virtual bool jread(JOURNAL_OPERATIONS& op, ARRAY<CGBaseObjectStyle*>& before, ARRAY<CGBaseObjectStyle*>& after);
  virtual bool jwrite(JOURNAL_OPERATIONS op, ARRAY<long> ids);
  using cKCXobject::jread;
  using cKCXobject::jwrite;
  // A whole theme: u8 1, the name as a journal string, the theme file body, the 12 saved colours.
  // apply_jread is called after the marker byte; a failed read leaves this theme as it was.
  bool apply_jwrite(JOURNAL_OPERATIONS op);
  bool apply_jread(JOURNAL_OPERATIONS& op);

  // Stream forms: the bytes moved, or for Read -1 (another kind), -2 (newer), -3 (older) with nothing
  // changed; a pool record of an unknown type that holds styles gives -1. A short transfer throws
  // CReadWriteException.
  int Write(Stream* stream);
  int Read(SeekableStream* stream);

 protected:
  void FreshenFromChartStyles(const ARRAY<CGBaseObjectStyle*>& styles);
  static void BuildThemeFills(CStylePool& pool, ARRAY<CFillStyle>& out, COLORREF colors[kColorCount]);

 private:
  // Everything but the journaled identity, so a theme read from a file or a record keeps its own.
  void AssignContent(const CTheme& other);
  void BuildImageList();
  uint64_t WriteImages(Stream* stream);
  uint64_t ReadImages(SeekableStream* stream);
  void UpdateFills();

  ARRAY<ImageMap> m_Images;
  CStylePool m_Pools[kPoolCount];
  COLORREF m_ThemeColors[kColorCount];
  COLORREF m_SavedColors[kColorCount];
  CString m_Name;
};
