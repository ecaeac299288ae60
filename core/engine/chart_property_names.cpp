// The names of the chart properties an imported chart description uses.
#include "core/engine/chart_property_names.h"

#include <array>

#include "platform/text/case_fold.h"

namespace KcxChartTypes {
namespace {

// Translates chart properties to names and back through one table indexed by the enum's value, so
// the order here must follow CHART_PROPERTY from 0 to 7.
constexpr std::array<const wchar_t*, 8> kNames = {L"Name",   L"Type",   L"Title",       L"Categories",
                                                  L"Theme",  L"Legend", L"AutoArrange", L"Icons"};

}  // namespace

const wchar_t* ChartPropertyToString(CHART_PROPERTY property) {
  // CP_NONE is 8, equal to the table's size, so it falls outside and gives the empty text.
  if (property < 0 || static_cast<size_t>(property) >= kNames.size()) return L"";
  return kNames[static_cast<size_t>(property)];
}

CHART_PROPERTY StringToChartProperty(const wchar_t* name) {
  if (!name) return CP_NONE;
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (text::EqualsNoCase(name, kNames[i])) return static_cast<CHART_PROPERTY>(i);
  }
  return CP_NONE;
}

}  // namespace KcxChartTypes
