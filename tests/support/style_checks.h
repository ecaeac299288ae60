// Test helpers for the style classes: one empty style of every kind, an owner whose undo record is one
// style's record, and the check of a style's stored form.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/styles/axis_style.h"
#include "core/styles/connector_style.h"
#include "core/styles/object_styles.h"
#include "tests/support/memory_stream.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_journal.h"

namespace testing_support {

// Type codes 0 to 9 in order.
inline std::vector<std::unique_ptr<CGBaseObjectStyle>> EveryStyleKind() {
  std::vector<std::unique_ptr<CGBaseObjectStyle>> styles;
  styles.emplace_back(new CGFlagEventStyle);
  styles.emplace_back(new CGEventStyle);
  styles.emplace_back(new CGAnnotationStyle);
  styles.emplace_back(new CGImageStyle);
  styles.emplace_back(new CDeviceAxisStyle);
  styles.emplace_back(new CGLegendStyle);
  styles.emplace_back(new CGTitleStyle);
  styles.emplace_back(new CGFooterStyle);
  styles.emplace_back(new CGBackgroundStyle);
  styles.emplace_back(new CConnectorStyle);
  return styles;
}

// The style's stored form is its 8-byte head, then exactly payload; both read back into an equal style
// of the right type, and every cut-short payload fails cleanly.
template <class Style>
void ExpectStoredAsHeadThen(const Style& style, const std::string& payload) {
  MemoryStream out;
  EXPECT_EQ(style.WriteBase(&out), 8u);
  EXPECT_EQ(style.Write(&out), payload.size());
  EXPECT_EQ(out.bytes().substr(8), payload);
  MemoryStream in(out.bytes());
  Style back;
  unsigned type = 0;
  back.ReadBase(&in, type);
  EXPECT_EQ(back.Read(&in), payload.size());
  EXPECT_EQ(type, style.Type());
  EXPECT_TRUE(back == style);
  ExpectCutShortFails(payload, Style());
}

// Journals its style's payload record the way a pool's record nests it.
template <class Style>
class StyleOwner : public cKCXobject {
 public:
  StyleOwner() : cKCXobject(KcxTypes::KCX_CGAnnotation, true) {}

  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    if (!style.jwrite(*this, op)) {
      abortRecord();
      return false;
    }
    return endWrite();
  }
  bool jread(JOURNAL_OPERATIONS& op) override {
    if (!style.jread(*this, op)) {
      abortRecord();
      return false;
    }
    return endRead();
  }

  Style style;
};

}  // namespace testing_support
