// CFieldFormatter: expands a label format ("%5:%6?(%4, %4,)") over the fields of a tic's label data.
#pragma once

#include "core/foundations/array.h"

// Format syntax: "%" and decimal digits insert that field (0 the first; a non-digit reads as 0); "\%",
// "\?", "\(", "\)" and "\," are those characters; "?(" condition "," then "," else ")" is an optional
// group, the condition being operands joined by "&" and "|" left to right, true when not empty. Every
// other character stands for itself. Outputs hold at most outLength - 1 characters and a zero.
class CFieldFormatter {
 public:
  // A field inside the data; the text is not copied.
  struct Field {
    const wchar_t* text;
    int length;
  };
  using FieldList = ARRAY<Field>;

  virtual ~CFieldFormatter() = default;

  // Splits data at the separator and expands the format over its fields; 1.
  static int Format(const wchar_t* data, const wchar_t* separator, const wchar_t* format, wchar_t* out, int outLength);
  // A field starts after each separator that has a character after it and runs to the next separator
  // or the end; text before the first separator is no field. Answers the length of data.
  static int SplitFields(const wchar_t* data, const wchar_t* separator, FieldList& fields);
  // 1. A missing field inserts nothing; a malformed group writes nothing; a "?(" without its ")" ends
  // the expansion.
  static int Expand(const FieldList& fields, const wchar_t* format, wchar_t* out, int outLength);
  // One group from "?(" to its ")": 0 when expanded, 1 when it does not start with "?(", 2 when it does
  // not end with an unescaped ")", 5 without its first and 6 without its second comma.
  static int ExpandOptional(const FieldList& fields, const wchar_t* group, int groupLength, wchar_t* out, int outLength);

 private:
  CFieldFormatter() = default;
};
