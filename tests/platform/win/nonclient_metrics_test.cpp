// SystemParametersInfoW: the non-client metrics of the standard scheme, and the calls it refuses.
#include "platform/win/nonclient_metrics.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(NonClientMetrics, AnswersTheSchemesMenuFont) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = 500;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, &metrics, 0));
  EXPECT_EQ(GetFaceName(metrics.lfMenuFont), L"Tahoma");
  EXPECT_EQ(metrics.lfMenuFont.lfHeight, -11);  // 8 points at 96 pixels per inch
  EXPECT_EQ(metrics.lfMenuFont.lfWeight, 400);
  EXPECT_EQ(metrics.lfMenuFont.lfEscapement, 0);
  EXPECT_EQ(metrics.iMenuHeight, 19);
  EXPECT_EQ(metrics.cbSize, 500u);
}

// A wrong size or action leaves the caller's structure as it was.
TEST(NonClientMetrics, RefusesOtherSizesAndActions) {
  struct Case {
    UINT action, param, cbSize;
  } cases[] = {{SPI_GETNONCLIENTMETRICS, 504, 500}, {SPI_GETNONCLIENTMETRICS, 500, 504},
               {SPI_GETNONCLIENTMETRICS, 500, 0}, {0x0030, 500, 500}};
  for (const Case& c : cases) {
    NONCLIENTMETRICSW metrics;
    std::memset(&metrics, 0xAB, sizeof metrics);
    metrics.cbSize = c.cbSize;
    EXPECT_FALSE(SystemParametersInfoW(c.action, c.param, &metrics, 0)) << c.action << " " << c.param;
    EXPECT_EQ(metrics.iMenuHeight, static_cast<INT>(0xABABABAB));
  }
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 500, nullptr, 0));
}

}  // namespace
