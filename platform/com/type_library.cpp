// Reading a type library's table, and finding its interfaces, classes and members.
#include "platform/com/type_library.h"

#include <charconv>

#include "platform/io/native_path.h"
#include "platform/res/version_resource.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace com {
namespace {

// Turns the text table of a component file into a TypeLibrary and answers lookups in it.
// LoadTypeLib takes the table from the file's section and hands it to ParseTypeLibrary, which
// splits it into lines and tab-separated fields and passes each line after the first to the reader
// for its kind. The readers build on what earlier lines added: members go to the latest interface,
// and a coclass must name interfaces already read. One line that does not read discards the whole
// library.
constexpr std::string_view kTypeLibraryFirstLine = "VZTYPELIB 1";

// Empty parts are kept, so "a", two tabs and "b" give three fields and a missing field cannot
// shift the later ones. Even an empty text gives one empty part, which is why callers may use the
// first part unchecked. The parts are views into the text and live no longer than it does.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::wstring> WideField(std::string_view field) {
  // Bytes that are not valid UTF-8 make the field, and with it the line, fail instead of reaching
  // a name in altered form.
  if (!text::IsValidUtf8(field)) return std::nullopt;
  return text::FromUtf8(field);
}

std::optional<Guid> GuidField(std::string_view field) {
  const std::optional<std::wstring> wide = WideField(field);
  Guid id{};
  if (!wide || FAILED(CLSIDFromString(wide->c_str(), id))) return std::nullopt;
  return id;
}

std::optional<int32_t> NumberField(std::string_view field) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character that is no digit, so the end must be the field's end:
  // "12x" is refused, as is a number beyond 32 bits. A leading minus is accepted, and callers that
  // need a range check it themselves.
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

// The names match exactly, case included. "void" answers VT_EMPTY, which is a found type and not a
// failure, so callers must test the optional and not its value.
std::optional<VARTYPE> TypeField(std::string_view field) {
  static constexpr std::pair<std::string_view, VARTYPE> kTypeNames[] = {
      {"void", VT_EMPTY}, {"bool", VT_BOOL}, {"long", VT_I4}, {"bstr", VT_BSTR}};
  for (const auto& [name, type] : kTypeNames)
    if (field == name) return type;
  return std::nullopt;
}

// "<major>.<minor>", each a 16-bit number.
bool ReadVersionField(std::string_view field, TypeLibrary& library) {
  // The field is split at its first dot. "1.10" gives major 1 and minor 10, while "1.2.3" fails
  // because "2.3" is not a whole number.
  const size_t dot = field.find('.');
  if (dot == std::string_view::npos) return false;
  const std::optional<int32_t> major = NumberField(field.substr(0, dot)), minor = NumberField(field.substr(dot + 1));
  if (!major || !minor || *major < 0 || *major > 0xFFFF || *minor < 0 || *minor > 0xFFFF) return false;
  library.major = static_cast<WORD>(*major);
  library.minor = static_cast<WORD>(*minor);
  return true;
}

bool ReadLibraryLine(const std::vector<std::string_view>& fields, TypeLibrary& library) {
  // The field count is checked before any field is indexed. The version is already stored when a
  // later field fails, which does no harm because ParseTypeLibrary then drops the library.
  if (fields.size() != 6 || !ReadVersionField(fields[2], library)) return false;
  const std::optional<Guid> id = GuidField(fields[1]);
  auto name = WideField(fields[3]), help = WideField(fields[4]), file = WideField(fields[5]);
  if (!id || !name || !help || !file) return false;
  library.id = *id;
  library.name = std::move(*name);
  library.helpString = std::move(*help);
  library.helpFile = std::move(*file);
  return true;
}

bool ReadInterfaceLine(const std::vector<std::string_view>& fields, bool events, TypeLibrary& library) {
  if (fields.size() != 4) return false;
  const std::optional<Guid> id = GuidField(fields[1]);
  auto name = WideField(fields[2]), help = WideField(fields[3]);
  // Dispatch and event interfaces share one list, so a GUID may appear only once across both
  // kinds.
  if (!id || !name || !help || library.FindInterface(*id)) return false;
  library.interfaces.push_back(InterfaceInfo{*id, std::move(*name), std::move(*help), events, {}});
  return true;
}

bool ReadMemberLine(const std::vector<std::string_view>& fields, TypeLibrary& library) {
  if (library.interfaces.empty() || fields.size() < 4) return false;
  // The owner is the interface added last, even when coclass lines stand in between. The reference
  // holds through this function because nothing is added to the interfaces here.
  InterfaceInfo& owner = library.interfaces.back();
  const bool method = fields[0] == "method";
  // Only a method may carry fields beyond the fourth; those are its parameters.
  if (!method && fields.size() != 4) return false;
  const std::optional<int32_t> id = NumberField(fields[1]);
  const std::optional<VARTYPE> type = TypeField(fields[3]);
  std::optional<std::wstring> name = WideField(fields[2]);
  // Both the dispid and the name must be new within the interface. Names are compared without
  // case, so "Play" and "play" cannot both be members.
  if (!id || !type || !name || name->empty() || owner.FindMember(*id) || owner.FindMember(*name)) return false;
  MemberInfo member{method ? MemberInfo::Kind::Method : MemberInfo::Kind::Property, *id, std::move(*name), *type, {}};
  for (size_t i = 4; i < fields.size(); ++i) {
    // A parameter splits at its first space: "long count" is a VT_I4 named "count". A parameter
    // without a space, with an empty name or of type "void" fails the line.
    const size_t space = fields[i].find(' ');
    if (space == std::string_view::npos) return false;
    const std::optional<VARTYPE> parameterType = TypeField(fields[i].substr(0, space));
    std::optional<std::wstring> parameterName = WideField(fields[i].substr(space + 1));
    if (!parameterType || *parameterType == VT_EMPTY || !parameterName || parameterName->empty()) return false;
    member.parameters.push_back(ParameterInfo{*parameterType, std::move(*parameterName)});
  }
  // The member joins the interface only once all its parameters have read.
  owner.members.push_back(std::move(member));
  return true;
}

bool ReadCoclassLine(const std::vector<std::string_view>& fields, TypeLibrary& library) {
  if (fields.size() != 6) return false;
  const std::optional<Guid> id = GuidField(fields[1]), dispatch = GuidField(fields[4]), events = GuidField(fields[5]);
  auto name = WideField(fields[2]), help = WideField(fields[3]);
  if (!id || !dispatch || !events || !name || !help || library.FindCoclass(*id)) return false;
  const InterfaceInfo* dispatchInfo = library.FindInterface(*dispatch);
  const InterfaceInfo* eventInfo = library.FindInterface(*events);
  // Both interfaces must come earlier in the table, and their kinds must fit: the fourth field
  // names a dispatch interface and the fifth an event interface. Later code can therefore look up
  // either GUID of a parsed coclass and find it.
  if (!dispatchInfo || dispatchInfo->events || !eventInfo || !eventInfo->events) return false;
  library.coclasses.push_back(CoclassInfo{*id, std::move(*name), std::move(*help), *dispatch, *events});
  return true;
}

}  // namespace

// The pointer leads into the members vector, so it holds only while that vector is neither changed
// nor destroyed. The other Find methods answer pointers on the same terms.
const MemberInfo* InterfaceInfo::FindMember(DISPID id) const {
  for (const MemberInfo& member : members)
    if (member.id == id) return &member;
  return nullptr;
}

const MemberInfo* InterfaceInfo::FindMember(std::wstring_view name) const {
  for (const MemberInfo& member : members)
    if (text::EqualsNoCase(member.name, name)) return &member;
  return nullptr;
}

const InterfaceInfo* TypeLibrary::FindInterface(const Guid& id) const {
  for (const InterfaceInfo& info : interfaces)
    if (info.id == id) return &info;
  return nullptr;
}

const CoclassInfo* TypeLibrary::FindCoclass(const Guid& id) const {
  for (const CoclassInfo& info : coclasses)
    if (info.id == id) return &info;
  return nullptr;
}

std::optional<TypeLibrary> ParseTypeLibrary(std::string_view table) {
  std::vector<std::string_view> lines = SplitText(table, '\n');
  // A newline after the last item leaves one empty part, which is dropped. A blank line anywhere
  // else has no known kind and fails the table.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.size() < 2 || lines[0] != kTypeLibraryFirstLine) return std::nullopt;
  TypeLibrary library;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = SplitText(lines[i], '\t');
    const std::string_view kind = fields[0];
    bool read = false;
    // The library line must come second, straight after the first-line mark. A later "library"
    // line matches no branch, so read stays false and the table is refused.
    if (i == 1) read = kind == "library" && ReadLibraryLine(fields, library);
    else if (kind == "interface" || kind == "events") read = ReadInterfaceLine(fields, kind == "events", library);
    else if (kind == "method" || kind == "property") read = ReadMemberLine(fields, library);
    else if (kind == "coclass") read = ReadCoclassLine(fields, library);
    if (!read) return std::nullopt;
  }
  return library;
}

HRESULT LoadTypeLib(const wchar_t* path, std::shared_ptr<const TypeLibrary>& library) {
  // Cleared first, so that a caller's earlier library does not survive a failed load.
  library.reset();
  if (!path || !*path) return TYPE_E_CANTLOADLIBRARY;
  const std::optional<std::string> section = res::ReadFileSection(io::NativePath(path), kTypeLibrarySection);
  if (!section) return TYPE_E_CANTLOADLIBRARY;
  // The section is a zero-terminated literal in the file.
  const std::string_view table(section->c_str());
  std::optional<TypeLibrary> parsed = ParseTypeLibrary(table);
  if (!parsed) return TYPE_E_CANTLOADLIBRARY;
  // The parsed library is shared as const: holders can keep it and its Find results without
  // another holder changing it.
  library = std::make_shared<const TypeLibrary>(std::move(*parsed));
  return S_OK;
}

}  // namespace com
