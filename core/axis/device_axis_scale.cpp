// CDeviceAxis: choosing a scale for a date range and classifying its tics.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>

#include "core/axis/field_formatter.h"
#include "core/axis/scale_candidates.h"
#include "core/axis/screen_dc.h"
#include "core/axis/device_axis.h"

namespace {

// Picks a tic unit for a date range by trying candidate scales in turn, and sorts the tics of the
// chosen scale into major, minor and hidden. Each trial installs its unit on the axis itself, so
// the measuring methods see it as the current scale; the search ends at the first one whose tic
// span exceeds the room that two neighbouring labels need. Tic types then come from comparing each
// label with the one shown before it.
constexpr double kMinEndTic = 0.999;
constexpr double kMaxTicsPerUnit = 2048;
constexpr double kMinTicSpan = 0.5;  // inches
constexpr double kLabelMargin = 0.1;  // inches
constexpr int kLabelCapacity = 128;

}  // namespace

// Takes the number of tics as an argument, so a scale can be judged before SetNumTics allocates
// its tic types. With n = 10 and a break over tics 2 to 6, the length less one gap is shared by 6
// tics.
double CDeviceAxis::TicSpanFor(double n) const {
  double visible = n, gaps = 0;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) {
    double wholeStart, wholeEnd;
    m_Breaks[i].GetRangeAsWhole(wholeStart, wholeEnd);
    if (!CBreak::IsValidBreakSpan(wholeStart, wholeEnd, n)) continue;
    visible -= wholeEnd - wholeStart;
    gaps += 1;
  }
  return (AxisLength() - kBreakWidth * gaps) / visible;
}

double CDeviceAxis::LabelRoom(CDC* dc) const {
  CLabel first, second;
  if (!BuildMajorLabel(0, 0, first) || !BuildMajorLabel(1, 0, second)) return kMinTicSpan;
  CDeviceText firstText(false, false), secondText(false, false);
  BuildLabel(dc, ZONE_MAIN, firstText, first, &second, nullptr);
  BuildLabel(dc, ZONE_MAIN, secondText, second, nullptr, nullptr);
  const double firstWidth = firstText.right - firstText.left, secondWidth = secondText.right - secondText.left;
  // Widths of 0.4 for the first label and 0.6 for the second ask for 0.3 + 0.4 + 0.1 = 0.8 inches.
  // Short labels still get kMinTicSpan.
  return std::max(kMinTicSpan, secondWidth * 0.5 + firstWidth + kLabelMargin);
}

void CDeviceAxis::ApproximateDateScale(const tagBIGDATETIME* start, const tagBIGDATETIME* end, uint32_t finest,
                                       uint32_t coarsest) {
  m_nCoarsestLevel = coarsest;
  m_nFinestLevel = finest;
  const std::vector<CScaleCandidate> candidates = ScaleCandidates(finest, coarsest);
  CMeasuringDC screen(nullptr);
  const auto first = std::find_if(candidates.begin(), candidates.end(), [this](const CScaleCandidate& candidate) {
    return candidate.unit <= m_nMaxUnitResolution;
  });
  for (auto it = first == candidates.end() ? candidates.begin() : first; it != candidates.end(); ++it) {
    SetUnits(it->unit, it->secondary, start, end, it->unitsPerTic, it->minorTicCount);
    double tics = 0;
    if (!m_pUnit || !m_pUnit->UnitToTic(end, tics)) continue;
    if (tics < kMinEndTic || tics / static_cast<double>(it->unitsPerTic) > kMaxTicsPerUnit) continue;
    // A scale of very many tics cannot give a wide enough span; its tic types are never allocated.
    if (tics > kMaxUnplacedTics && !(TicSpanFor(tics) >= kMinTicSpan)) continue;
    SetNumTics(tics);
    const double span = GetTicSpanWidth();
    if (span < kMinTicSpan) continue;
    // Lays the candidate's zones out (tic types and label depths of a horizontal axis with them).
    GetHeight();
    if (span > LabelRoom(screen.get())) break;
  }
  // Measuring spans during the trials can fill the break placements before a candidate's zones are
  // laid out, so they must be worked out again.
  m_bBreakCacheDirty = true;
  RebuildTicAndLabelInformation(screen.get());
}

int CDeviceAxis::GetTicLevelFromLabel(const wchar_t* previous, const wchar_t* current) const {
  if (current == nullptr || *current == 0) return TIC_MAJOR;
  const std::wstring_view before(previous ? previous : L""), now(current);
  const std::wstring_view separators(m_pUnit ? m_pUnit->LabelSeperators() : L"");
  const bool forward = !m_pUnit || m_pUnit->LabelFlow() == CBaseAxisTic::FLOW_FORWARD;
  int counted = 0;
  // Walks the part both labels share, from the end where LabelFlow says they start. With "/" as
  // separator and forward flow, "2024/5" and "2024/6" share "2024/" and give a minor tic;
  // "2024/12" and "2025/1" differ before any separator and give a major one.
  for (size_t i = 0; i < before.size() && i < now.size(); ++i) {
    const wchar_t a = forward ? before[i] : before[before.size() - 1 - i];
    const wchar_t b = forward ? now[i] : now[now.size() - 1 - i];
    if (a != b) break;
    if (separators.find(b) != std::wstring_view::npos) ++counted;
  }
  return counted > 0 ? TIC_MINOR : TIC_MAJOR;
}

bool CDeviceAxis::BuildTicTypeList() {
  if (!m_pUnit || !(m_dNumTics < kTooManyTics)) return false;
  m_TicTypes.assign(TicTypeCount(m_dNumTics), TIC_HIDDEN);
  int index = -1;
  double wholeStart = -1, wholeEnd = -1;
  wchar_t previous[kLabelCapacity] = L"", current[kLabelCapacity];
  const wchar_t separator[] = {0x00FF, 0};
  for (size_t i = 0; i < m_TicTypes.size(); ++i) {
    const double tic = static_cast<double>(i);
    // Tics inside a break keep TIC_HIDDEN and leave previous alone, so the first tic after a break
    // is compared with the last one shown before it.
    if (GetBreak_Loop(tic, index, wholeStart, wholeEnd) >= 0) continue;
    const wchar_t* format = m_pUnit->MostSignificantLabelFormat();
    const wchar_t* data = m_pUnit->TicLabelData(static_cast<unsigned int>(i));
    CFieldFormatter::Format(data ? data : L"", separator, format ? format : L"", current, kLabelCapacity);
    m_TicTypes[i] = (i == 0 || tic == m_dNumTics) ? TIC_MAJOR : static_cast<TIC_TYPE>(GetTicLevelFromLabel(previous, current));
    std::wcscpy(previous, current);
  }
  m_bTicTypesDirty = false;
  SetFontsUnChanged();
  return true;
}
