// Reading a vector drawing's commands from the page body of EPS text.
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/devices/device_vector.h"
#include "platform/io/path_finder.h"
#include "platform/res/resources.h"

namespace {

constexpr size_t kLongestLine = 510;

// Up to count numbers from the start of the line, each after optional blanks, as "%lf" reads them but
// in the C locale whatever the program's; reading stops at the first that is not a number.
ARRAY<double> Numbers(std::string_view line, int count) {
  ARRAY<double> numbers;
  const char* at = line.data();
  const char* end = line.data() + line.size();
  for (int i = 0; i < count; ++i) {
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n' || *at == '\f' || *at == '\v')) ++at;
    if (at < end && *at == '+') ++at;
    double value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) break;
    numbers.Insert(value);
    at = next;
  }
  return numbers;
}

// The rest of the line after pos is nothing but its line end.
bool EndsAt(std::string_view line, size_t pos) {
  const std::string_view rest = line.substr(pos);
  return rest == "\n" || rest == "\r\n";
}

bool Exactly(std::string_view line, std::string_view word) { return line.substr(0, word.size()) == word && EndsAt(line, word.size()); }

struct Operator {
  const char* word;
  VECTOR_OPERATION operation;
  int operands;
  bool exact;  // the line is the word and its line end; else the line contains it
};

constexpr Operator kContained[] = {
    {"cv", &CDeviceVector::fnCurveTo, 6, false},     {"rgb", &CDeviceVector::fnSetRGB, 3, false},
    {"cmyk", &CDeviceVector::fnSetCMYK, 4, false},   {"lw", &CDeviceVector::fnSetLineWidth, 1, false},
    {"lc", &CDeviceVector::fnSetLineCap, 1, false},  {"lj", &CDeviceVector::fnSetLineJoin, 1, false},
    {"ml", &CDeviceVector::fnSetMiterLimit, 1, false}, {"cp", &CDeviceVector::fnClosePath, 0, true},
    {"f", &CDeviceVector::fnFill, 0, true},          {"@", &CDeviceVector::fnStroke, 0, true},
    {"clp", &CDeviceVector::fnClip, 0, true},
};

bool PaintsOrClips(VECTOR_OPERATION op) {
  return op == &CDeviceVector::fnClosePath || op == &CDeviceVector::fnFill || op == &CDeviceVector::fnStroke ||
         op == &CDeviceVector::fnClip;
}

// The command a body line stands for; none for a line that is skipped.
bool Recognise(std::string_view line, tagVectorCommand& command) {
  // A move or a line decides the line on its own: its word must end it, or the line is skipped whole.
  for (const Operator& path : {Operator{"mo", &CDeviceVector::fnMoveTo, 2, false}, Operator{"li", &CDeviceVector::fnLineTo, 2, false}}) {
    const size_t at = line.find(path.word);
    if (at == std::string_view::npos) continue;
    if (!EndsAt(line, at + 2)) return false;
    command.m_pOperation = path.operation;
    command.m_Operands = Numbers(line, path.operands);
    return true;
  }
  for (const Operator& op : kContained) {
    if (op.exact ? !Exactly(line, op.word) : line.find(op.word) == std::string_view::npos) continue;
    command.m_pOperation = op.operation;
    command.m_Operands = Numbers(line, op.operands);
    return true;
  }
  return false;
}

}  // namespace

void CDeviceVector::GetEPSLine(std::string& line) {
  line.clear();
  while (m_nPosition < m_nSize && line.size() < kLongestLine) {
    const unsigned char c = m_pData[m_nPosition];
    if (c == '\r' || c == '\n') break;
    line.push_back(static_cast<char>(c));
    ++m_nPosition;
  }
  if (line.size() == kLongestLine && m_nPosition < m_nSize && m_pData[m_nPosition] != '\r' && m_pData[m_nPosition] != '\n')
    return;  // the rest of a long line is the next line
  if (m_nPosition >= m_nSize) return;
  line.push_back('\n');
  if (m_nPosition < m_nSize && m_pData[m_nPosition] == '\r') ++m_nPosition;
  if (m_nPosition < m_nSize && m_pData[m_nPosition] == '\n') ++m_nPosition;
}

int CDeviceVector::CreateFromEPS() {
  m_Commands.destroy();
  ARRAY<tagVectorCommand> pending;
  bool inBody = false;
  std::string line;
  while (!IsEPSEOF()) {
    GetEPSLine(line);
    if (line.find("%%EndPageSetup") != std::string::npos) {
      inBody = true;
      continue;
    }
    if (line.find("EndPageContent") != std::string::npos) {
      inBody = false;
      continue;
    }
    tagVectorCommand command;
    if (!inBody || !Recognise(line, command)) continue;
    pending.Insert(command);
    if (!PaintsOrClips(command.m_pOperation)) continue;
    for (int32_t i = 0; i < pending.Length(); ++i) m_Commands.Insert(pending[i]);
    pending.destroy();
  }
  m_pData = nullptr;
  m_nSize = m_nPosition = 0;
  RefreshBounds();
  return 0;
}

int CDeviceVector::CreateFromEPS(const unsigned char* data, size_t size) {
  m_pData = data;
  m_nSize = data ? size : 0;
  m_nPosition = 0;
  return CreateFromEPS();
}

int CDeviceVector::CreateFromEPS(HINSTANCE module, const wchar_t* name) {
  const std::span<const uint8_t> data = res::FindResourceData(module, name, RT_RCDATA);
  if (data.empty()) return -1;
  return CreateFromEPS(data.data(), data.size());
}

int CDeviceVector::CreateFromEPS(const wchar_t* path) {
  const std::optional<std::string> native = path ? io::FindPath(path) : std::nullopt;
  std::ifstream in(native.value_or(std::string()), std::ios::binary);
  if (!native || !in) return -1;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CreateFromEPS(bytes.data(), bytes.size());
}
