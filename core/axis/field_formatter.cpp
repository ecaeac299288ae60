// Splitting label data into fields and expanding label formats, optional groups included.
#include "core/axis/field_formatter.h"

#include <string_view>

namespace {

using Fields = CFieldFormatter::FieldList;

// Room for outLength - 1 characters; what does not fit is cut.
struct Sink {
  wchar_t* out;
  // Characters that fit besides the terminator, or -1 when there is no buffer to write to.
  int room;
  int written = 0;

  bool Full() const { return written >= room; }
  void Put(wchar_t c) {
    if (!Full()) out[written++] = c;
  }
  void Put(const wchar_t* text, int length) {
    for (int i = 0; i < length && !Full(); ++i) Put(text[i]);
  }
  void Terminate() {
    if (room >= 0) out[written] = L'\0';
  }
};

// An outLength of 7 gives room for 6 characters. A null buffer or a length below 1 gives -1, which
// makes Full true from the start and keeps Terminate from writing.
Sink SinkOver(wchar_t* out, int outLength) { return Sink{out, out != nullptr && outLength > 0 ? outLength - 1 : -1}; }

bool IsEscaped(wchar_t c) { return c == L'%' || c == L'?' || c == L'(' || c == L')' || c == L','; }
bool OpensGroup(std::wstring_view text, size_t i) { return text[i] == L'?' && i + 1 < text.size() && text[i + 1] == L'('; }

// The ")" that closes the group opened at `open`, counting nested openings; npos when there is none.
size_t MatchingClose(std::wstring_view text, size_t open) {
  // The group at open is already counted, so the scan starts after its "?(". A bare "(" does not
  // nest; only "?(" does.
  int depth = 1;
  for (size_t i = open + 2; i < text.size(); ++i) {
    if (text[i] == L'\\' && i + 1 < text.size() && (text[i + 1] == L')' || text[i + 1] == L'?')) {
      ++i;
    } else if (OpensGroup(text, i)) {
      ++depth, ++i;
    } else if (text[i] == L')' && --depth == 0) {
      return i;
    }
  }
  return std::wstring_view::npos;
}

// Declared ahead because groups and formats expand each other, which is how nested groups work.
int ExpandGroup(const Fields& fields, std::wstring_view group, Sink& sink);

void ExpandInto(const Fields& fields, std::wstring_view format, Sink& sink) {
  size_t i = 0;
  while (i < format.size() && !sink.Full()) {
    const wchar_t c = format[i];
    // A backslash before any other character is ordinary text and is written out.
    if (c == L'\\' && i + 1 < format.size() && IsEscaped(format[i + 1])) {
      sink.Put(format[i + 1]);
      i += 2;
    } else if (c == L'%') {
      size_t j = i + 1;
      int64_t index = 0;
      for (; j < format.size() && format[j] >= L'0' && format[j] <= L'9'; ++j) {
        // Takes all digits that follow, so "%12" is field 12 and not field 1 followed by "2"; "%"
        // alone is field 0. The index stops growing past INT32_MAX, so a long run of digits cannot
        // overflow it.
        if (index < INT32_MAX) index = index * 10 + (format[j] - L'0');
      }
      if (index < fields.Length()) sink.Put(fields[static_cast<int32_t>(index)].text, fields[static_cast<int32_t>(index)].length);
      i = j;
    } else if (OpensGroup(format, i)) {
      const size_t close = MatchingClose(format, i);
      // A group that is never closed ends the expansion, keeping what has been written so far.
      if (close == std::wstring_view::npos) return;
      ExpandGroup(fields, format.substr(i, close - i + 1), sink);
      i = close + 1;
    } else {
      sink.Put(c);
      ++i;
    }
  }
}

// Operands joined by "&" and "|", taken left to right; "\" keeps the next character in its operand.
bool Holds(std::wstring_view condition) {
  if (condition.empty()) return false;
  bool value = false;
  wchar_t join = 0;
  size_t operandLength = 0;
  auto combine = [&] {
    const bool operand = operandLength > 0;
    // "&" does not bind tighter than "|": "a|b&" is (true or true) and false, which is false.
    value = join == 0 ? operand : join == L'&' ? value && operand : value || operand;
    operandLength = 0;
  };
  for (size_t i = 0; i < condition.size(); ++i) {
    // ExpandInto passes "\&" and "\|" through unchanged, so the backslash is still here to keep
    // them from acting as joins.
    if (condition[i] == L'\\') {
      ++i, ++operandLength;
    } else if (condition[i] == L'&' || condition[i] == L'|') {
      combine();
      join = condition[i];
    } else {
      ++operandLength;
    }
  }
  combine();
  return value;
}

// Returns 0 once a part is chosen, 1 when the text does not open a group, 2 when its close is
// missing or escaped, 5 without a comma and 6 with only one. Nothing is written unless it returns
// 0.
int ExpandGroup(const Fields& fields, std::wstring_view group, Sink& sink) {
  if (group.size() < 2 || !OpensGroup(group, 0)) return 1;
  if (group.size() < 3 || group.back() != L')' || group[group.size() - 2] == L'\\') return 2;
  size_t commas[2] = {std::wstring_view::npos, std::wstring_view::npos};
  int found = 0, depth = 0;
  // Only commas outside nested groups split the parts, and the search ends at the second, so later
  // commas belong to the last part. In "?(%0,a,b)" they are at 4 and 6, leaving "%0", "a" and "b".
  for (size_t i = 2; i + 1 < group.size() && found < 2; ++i) {
    if (group[i] == L'\\' && IsEscaped(group[i + 1])) {
      ++i;
    } else if (OpensGroup(group, i)) {
      ++depth, ++i;
    } else if (group[i] == L')' && depth > 0) {
      --depth;
    } else if (group[i] == L',' && depth == 0) {
      commas[found++] = i;
    }
  }
  if (found == 0) return 5;
  if (found == 1) return 6;

  // Only whether each operand is empty matters, so a short expansion serves.
  wchar_t condition[7];
  Sink conditionSink = SinkOver(condition, 7);
  ExpandInto(fields, group.substr(2, commas[0] - 2), conditionSink);
  const bool holds = Holds(std::wstring_view(condition, static_cast<size_t>(conditionSink.written)));
  const std::wstring_view chosen = holds ? group.substr(commas[0] + 1, commas[1] - commas[0] - 1)
                                         : group.substr(commas[1] + 1, group.size() - 2 - commas[1]);
  ExpandInto(fields, chosen, sink);
  return 0;
}

std::wstring_view Text(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }

}  // namespace

// Returns the length of the data, not the number of fields. Text before the first separator is not
// a field: with "|", "x|ab||c" gives "ab", an empty field and "c", while a separator at the very
// end adds nothing.
int CFieldFormatter::SplitFields(const wchar_t* data, const wchar_t* separator, FieldList& fields) {
  fields.Clear();
  const std::wstring_view text = Text(data), cut = Text(separator);
  if (cut.empty()) return static_cast<int>(text.size());
  for (size_t at = text.find(cut); at != std::wstring_view::npos;) {
    const size_t start = at + cut.size();
    if (start >= text.size()) break;
    const size_t next = text.find(cut, start);
    const size_t end = next == std::wstring_view::npos ? text.size() : next;
    // Fields point into data rather than copying it, so data must outlive the list.
    fields.Insert(Field{data + start, static_cast<int>(end - start)});
    at = next;
  }
  return static_cast<int>(text.size());
}

int CFieldFormatter::Expand(const FieldList& fields, const wchar_t* format, wchar_t* out, int outLength) {
  Sink sink = SinkOver(out, outLength);
  ExpandInto(fields, Text(format), sink);
  sink.Terminate();
  return 1;
}

int CFieldFormatter::ExpandOptional(const FieldList& fields, const wchar_t* group, int groupLength, wchar_t* out,
                                    int outLength) {
  Sink sink = SinkOver(out, outLength);
  const int result = ExpandGroup(fields, group && groupLength > 0 ? std::wstring_view(group, static_cast<size_t>(groupLength)) : std::wstring_view(), sink);
  sink.Terminate();
  return result;
}

// The output is written while the fields still point into data, so the two buffers must not
// overlap.
int CFieldFormatter::Format(const wchar_t* data, const wchar_t* separator, const wchar_t* format, wchar_t* out,
                            int outLength) {
  FieldList fields;
  SplitFields(data, separator, fields);
  return Expand(fields, format, out, outLength);
}
