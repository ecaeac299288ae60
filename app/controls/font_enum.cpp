// The font enumeration over fontconfig: the faces, the scripts their characters cover, their pitch and
// whether they scale; and the list's comparisons.
#include "app/controls/font_enum.h"

#include <fontconfig/fontconfig.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/gdi/font_cache.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// The system's script names and a few letters of each: a face covers a script when it has them all.
struct ScriptLetters {
  const wchar_t* name;
  std::vector<FcChar32> letters;
};

const std::vector<ScriptLetters>& Scripts() {
  static const std::vector<ScriptLetters> scripts = {
      {L"Western", {0x41, 0xE9, 0xDF}},
      {L"Central European", {0x141, 0x151, 0x10D}},
      {L"Cyrillic", {0x416, 0x44F}},
      {L"Greek", {0x3A9, 0x3BB}},
      {L"Turkish", {0x11F, 0x131, 0x15E}},
      {L"Hebrew", {0x5D0, 0x5E9}},
      {L"Arabic", {0x628, 0x639}},
      {L"Baltic", {0x117, 0x173, 0x145}},
      {L"Vietnamese", {0x1B0, 0x1A1, 0x1EA1}},
      {L"Thai", {0xE01, 0xE17}},
  };
  return scripts;
}

std::wstring PatternText(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
  return text::FromUtf8(reinterpret_cast<const char*>(value));
}

// One face as fontconfig knows it, from its regular style where it has one.
struct FoundFace {
  std::wstring family, fullName;
  FcPattern* pattern = nullptr;  // owned by the font set
};

// The faces of the family (every family for an empty one), each once, in fontconfig's order.
std::vector<FoundFace> FindFaces(FcFontSet* fonts) {
  std::vector<FoundFace> faces;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    const std::wstring family = PatternText(font, FC_FAMILY);
    if (family.empty()) continue;
    const bool regular = PatternText(font, FC_STYLE) == L"Regular";
    FoundFace* known = nullptr;
    for (FoundFace& face : faces) {
      if (face.family == family) known = &face;
    }
    if (known && !regular) continue;
    const std::wstring full = PatternText(font, FC_FULLNAME);
    const FoundFace found{family, full.empty() ? family : full, font};
    if (known) {
      *known = found;
    } else {
      faces.push_back(found);
    }
  }
  return faces;
}

// The face's elements, one per script it covers, under the given face and full names.
void AppendFaceScripts(const FoundFace& face, const std::wstring& faceName, const std::wstring& fullName,
                       ARRAY<FontFaceInfo>& list) {
  FcCharSet* characters = nullptr;
  if (FcPatternGetCharSet(face.pattern, FC_CHARSET, 0, &characters) != FcResultMatch) return;
  int spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(face.pattern, FC_SPACING, 0, &spacing);
  FcBool scalable = FcTrue;
  FcPatternGetBool(face.pattern, FC_SCALABLE, 0, &scalable);
  for (const ScriptLetters& script : Scripts()) {
    bool covered = true;
    for (FcChar32 letter : script.letters) covered = covered && FcCharSetHasChar(characters, letter);
    if (!covered) continue;
    FontFaceInfo info;
    info.fullName = fullName;
    info.faceName = faceName;
    info.script = script.name;
    info.pitch = spacing == FC_PROPORTIONAL ? 1 : 0;
    info.raster = scalable ? 0 : 1;
    list.Insert(info);
  }
}

// Asks fontconfig for the family (all families for an empty one) and appends its elements; renamed
// gives a mapped face's own name to its target's elements.
void AppendFamily(const std::string& family, const wchar_t* renamed, ARRAY<FontFaceInfo>& list) {
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FULLNAME, FC_SPACING, FC_SCALABLE, FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  for (const FoundFace& face : FindFaces(fonts)) {
    AppendFaceScripts(face, renamed ? renamed : face.family, renamed ? renamed : face.fullName, list);
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
}

int CompareFontTexts(const CString& a, const CString& b) {
  const int order = std::wcscmp(a.GetString(), b.GetString());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

void CFontEnum::EnumFonts(const wchar_t* face, ARRAY<FontFaceInfo>& list) {
  list.destroy();
  const std::wstring wanted = face ? face : L"";
  bool wantedIsMapped = false;
  for (const gdi::MappedFace& mapped : gdi::kFaceMap) {
    const bool same = text::EqualsNoCase(wanted, mapped.face);
    wantedIsMapped = wantedIsMapped || same;
    if (wanted.empty() || same) AppendFamily(mapped.family, mapped.face, list);
  }
  if (!wantedIsMapped) AppendFamily(text::ToUtf8(wanted), nullptr, list);
}

int CFontEnum::CompareFaceScriptName(const FontFaceInfo* const* a, const FontFaceInfo* const* b) {
  if (int order = CompareFontTexts((*a)->faceName, (*b)->faceName)) return order;
  if (int order = CompareFontTexts((*a)->script, (*b)->script)) return order;
  return CompareFontTexts((*a)->fullName, (*b)->fullName);
}

int CFontEnum::CompareFace(const FontFaceInfo* const* a, const FontFaceInfo* const* b) {
  return CompareFontTexts((*a)->faceName, (*b)->faceName);
}

int CFontEnum::CompareFullName(const FontFaceInfo* const* a, const FontFaceInfo* const* b) {
  return CompareFontTexts((*a)->fullName, (*b)->fullName);
}
