// How the spelling engine cuts a text into words and sorts a word by its letter case.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ssce {

struct BlockWord {
  int32_t start;   // byte offset in the ANSI text
  int32_t length;  // bytes
  bool isAddress;  // an Internet or file address, kept whole
};

// The words of an ANSI (Windows-1252) text: runs of letters and digits, with apostrophes between
// letters; with addressesWhole, an address ("http://…", "www.…", "a@b.c", "C:\…", "name.com") is one word.
std::vector<BlockWord> SplitWords(std::string_view ansi, bool addressesWhole);

// Letter case of a word, for the options that leave whole classes of words unchecked.
struct WordShape {
  bool hasDigit = false;
  bool allCaps = false;      // two or more letters, all upper case
  bool capitalised = false;  // an upper-case first letter, the others lower case
  bool mixedCase = false;    // an upper-case letter after a lower-case one
};
WordShape ShapeOf(std::string_view ansiWord);

}  // namespace ssce
