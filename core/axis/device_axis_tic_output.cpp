// CDeviceAxis: the list of tic marks to draw, major and minor, around the breaks.
#include <algorithm>
#include <cmath>

#include "core/axis/device_axis.h"

double CDeviceAxis::GetMaxTicHeight() const {
  const double major = m_MajorTic.GetHeight(), minor = m_MinorTic.GetHeight();
  return major > minor ? major : minor;
}

void CDeviceAxis::BuildTicOutputList(ARRAY<CTicOutputInfo>& list) const {
  list.Clear();
  const double n = m_dNumTics;
  const int s = m_MinorTic.GetVisibility() ? m_nMinorTicCount + 1 : 1;  // subdivisions of a tic span
  const double lastWhole = std::floor(n);
  const auto typeOf = [this](double i) { return m_TicTypes[static_cast<size_t>(i)]; };
  int index = -1;
  double wholeStart = -1, wholeEnd = -1;
  for (double i = 0; i <= n && static_cast<size_t>(i) < m_TicTypes.size();) {
    const bool shown = i == 0 || i == n || typeOf(i) != TIC_HIDDEN;
    const bool nextShown = i < lastWhole && typeOf(i + 1) != TIC_HIDDEN;
    if (!shown && !nextShown) {
      // Inside a break: go on from its end (never standing still on breaks that touch).
      const bool found = GetBreak_Loop(i, index, wholeStart, wholeEnd) >= 0;
      i = found ? std::max(i + 1, std::floor(wholeEnd)) : i + 1;
      continue;
    }
    int first = shown ? 0 : s / 2 + 1, last = s - 1;
    if (shown && i == n) last = 0;
    else if (shown && !nextShown && i == lastWhole) last = static_cast<int>(std::floor(std::fmod(n, 1.0) * s));
    else if (shown && !nextShown) last = s / 2 - (s - 1) % 2;  // up to the middle of the span before a break
    for (int j = first; j <= last; ++j) {
      CTicOutputInfo entry;
      entry.tic = i + static_cast<double>(j) / s;
      entry.minor = j > 0;
      entry.x = GetXPosFromTic(entry.tic);
      double w = GetTicWidth(entry.tic);
      // The last tic has no span of its own, so its mark takes the pen of its type.
      if (entry.tic == n && !entry.minor) {
        const CPenStyle* pen = Tics(typeOf(i)).GetPenStyle();
        w = pen ? pen->m_dWidth : 0;
      }
      // End marks stay inside the axis.
      if (entry.tic == 0 && !entry.minor) entry.x += w * 0.5;
      if (entry.tic == n && !entry.minor) entry.x -= w * 0.5;
      if (IsVertical()) entry.y = GetYPosFromTic(entry.tic) + 2 * w;
      list.Insert(entry);
    }
    i += 1;
  }
  if (!IsVertical()) list.SetCompareFunction(&CTicOutputInfo::CompareX);
}

CDeviceAxis::TicOutputKey CDeviceAxis::GetTicOutputKey() const {
  const CPenStyle* major = m_MajorTic.GetPenStyle();
  const CPenStyle* minor = m_MinorTic.GetPenStyle();
  return {left, top, IsVertical() ? bottom : right, m_MinorTic.GetVisibility() ? 1.0 : 0.0,
          major ? major->m_dWidth : -1, minor ? minor->m_dWidth : -1};
}

void CDeviceAxis::RefreshTicOutput() {
  BuildTicOutputList(m_TicOutput);
  m_TicOutputKey = GetTicOutputKey();
  m_bTicOutputDirty = false;
}
