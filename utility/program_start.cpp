// The Windows command-line rules and the program start through the platform's argument vectors.
#include "utility/program_start.h"

#include "platform/io/native_path.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"

namespace {

// Splits a command line into words and starts the program with them as an argument vector.
// SplitCommandLine reads the program name by its own simpler rule, then the other words in one
// pass in which the backslashes before a quote decide its meaning. StartProgram converts the words
// to UTF-8 and hands them on.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::wstring> words;
  size_t i = 0;
  const size_t n = commandLine.size();
  while (i < n && IsBlank(commandLine[i])) ++i;
  if (i == n) return words;
  // The program name takes no escapes.
  std::wstring program;
  if (commandLine[i] == L'"') {
    const size_t close = commandLine.find(L'"', i + 1);
    // Without a closing quote the whole rest of the line is the program name.
    program = commandLine.substr(i + 1, close == std::wstring::npos ? std::wstring::npos : close - i - 1);
    i = close == std::wstring::npos ? n : close + 1;
  }
  while (i < n && !IsBlank(commandLine[i])) program += commandLine[i++];
  words.push_back(program);
  while (true) {
    while (i < n && IsBlank(commandLine[i])) ++i;
    if (i == n) return words;
    // A word starts at a non-blank, so a lone "" still yields an empty word.
    std::wstring word;
    bool quoted = false;
    while (i < n && (quoted || !IsBlank(commandLine[i]))) {
      // The run is counted first because its meaning depends on whether a quote follows.
      size_t slashes = 0;
      while (i < n && commandLine[i] == L'\\') ++slashes, ++i;
      if (i < n && commandLine[i] == L'"') {
        // Three backslashes and a quote give one backslash and a literal quote; four give two
        // backslashes, and the quote groups.
        word.append(slashes / 2, L'\\');
        if (slashes % 2 == 1) {
          word += L'"';
        } else if (quoted && i + 1 < n && commandLine[i + 1] == L'"') {
          word += L'"';
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        word.append(slashes, L'\\');
        if (i < n && (quoted || !IsBlank(commandLine[i]))) word += commandLine[i++];
      }
    }
    words.push_back(word);
  }
}

BOOL StartProgram(wchar_t* commandLine) {
  if (!commandLine) return FALSE;
  const std::vector<std::wstring> words = SplitCommandLine(commandLine);
  if (words.empty() || words[0].empty()) return FALSE;
  // Only the program name is turned into a native path; the arguments keep their backslashes.
  std::vector<std::string> argv{io::NativePath(words[0])};
  for (size_t i = 1; i < words.size(); ++i) argv.push_back(text::ToUtf8(words[i]));
  return proc::StartProgram(argv) == 0 ? TRUE : FALSE;
}
