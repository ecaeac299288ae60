// Defaults for a chart's new objects: a theme style only where the look is incomplete, and the
// program's options only where a value is unset.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine/kcx_options.h"
#include "core/styles/object_styles.h"
#include "core/styles/pools.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::Fill;
using testing_support::LogFont;

const LOGFONTW kHeader = LogFont({.face = L"Arial", .height = 18, .weight = 700});
const LOGFONTW kBody = LogFont({.face = L"Liberation Serif", .height = 10});
const LOGFONTW kTic = LogFont({.face = L"Liberation Sans", .height = 8});

class ChartDefaults : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    chart = std::make_unique<testing_support::SampleChart>();
    CPools* pools = GetPools();
    options = std::make_unique<CKcxOptions>();
    options->m_HeaderFont = pools->m_Fonts.Add(kHeader);
    options->m_HeaderFontColor = pools->m_Colors.Add(0x0000AA);
    options->m_FooterFont = pools->m_Fonts.Add(kBody);
    options->m_FooterFontColor = pools->m_Colors.Add(0x333333);
    options->m_BodyFont = pools->m_Fonts.Add(kBody);
    options->m_BodyFontColor = pools->m_Colors.Add(0x111111);
    options->m_TicFont = pools->m_Fonts.Add(kTic);
    options->m_TicFontColor = pools->m_Colors.Add(0x222222);
    options->m_EventBorderColor = pools->m_Colors.Add(0x0000FF);
    options->m_EventFillColor = pools->m_Colors.Add(0xCCFFCC);
    options->m_EventBoxType = pools->m_NodeTypes.Add(NODE_TYPE(5));
    options->m_EventPen = pools->m_Pens.Add(CPenStyle(2, 2 * CPenStyle::kOnePoint));
    options->m_EventCaptionType = pools->m_Longs.Add(LONG(CP_NAME));
    options->m_ChartBackgroundColor = pools->m_Colors.Add(0xEEEEEE);
    options->m_IconBorderColor = pools->m_Colors.Add(0x00AA00);
    options->m_FooterText = L"Privileged and confidential";
  }
  // Pooled values go before the pools do.
  void TearDown() override {
    options.reset();
    chart.reset();
    StartedLibrary::TearDown();
  }

  std::unique_ptr<CKcxOptions> options;
  std::unique_ptr<testing_support::SampleChart> chart;
};

TEST_F(ChartDefaults, AThemeStyleGoesOnlyToAnObjectWhoseLookIsIncomplete) {
  CGAnnotation bare;
  const std::unique_ptr<CGBaseObjectStyle> look(bare.GetStyle());
  ASSERT_FALSE(look->IsComplete());
  CGAnnotation styled;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x123456);
  styled.SetFill(&fill);
  const std::unique_ptr<CGBaseObjectStyle> style(styled.GetStyle());

  EXPECT_FALSE(chart->SetDefault(bare, nullptr));
  EXPECT_TRUE(chart->SetAnnotationDefault(bare, static_cast<const CGAnnotationStyle*>(style.get())));
  ASSERT_NE(bare.GetFill(), nullptr);
  EXPECT_EQ(bare.GetFill()->m_Color1, 0x123456u);

  // A background is complete with a fill: a filled one keeps its own.
  CGBackground filled;
  filled.SetFill(&fill);
  CGBackground plain;
  const CFillStyle other = Fill(CFillStyle::FILL_SOLID, 0x654321);
  plain.SetFill(&other);
  const std::unique_ptr<CGBaseObjectStyle> otherLook(plain.GetStyle());
  EXPECT_FALSE(chart->SetBackgroundDefault(filled, static_cast<const CGBackgroundStyle*>(otherLook.get())));
  EXPECT_EQ(filled.GetFill()->m_Color1, 0x123456u);
}

TEST_F(ChartDefaults, ATitleTakesTheOptionsWhereItHasNoValueOfItsOwn) {
  CGTitle& title = static_cast<CGTitle&>(chart->GetTitle());
  chart->SetTitleDefaults(options.get(), title);
  EXPECT_STREQ(title.GetText().GetText().GetString(), L"Untitled");
  ASSERT_NE(title.GetText().GetFont(), nullptr);
  EXPECT_EQ(title.GetText().GetFont()->lfHeight, kHeader.lfHeight);
  EXPECT_EQ(*title.GetText().GetColor(), 0x0000AAu);
  EXPECT_EQ(*title.GetNode().GetFgColor(), 0x0000FFu);
  EXPECT_EQ(*title.GetNode().GetNodeType(), NODE_TYPE(3));
  ASSERT_NE(title.GetFill(), nullptr);  // no header fill option: an empty fill
  EXPECT_EQ(title.GetFill()->m_nKind, CFillStyle::FILL_NONE);
  EXPECT_EQ(title.GetLockingFlag(), 12);

  CGTitle named;
  named.GetText().SetText(L"Smith v. Jones");
  named.GetText().SetFont(&kBody);
  named.EnableLock(0);
  chart->SetTitleDefaults(options.get(), named);
  EXPECT_STREQ(named.GetText().GetText().GetString(), L"Smith v. Jones");
  EXPECT_EQ(named.GetText().GetFont()->lfHeight, kBody.lfHeight);  // its own font stays
  EXPECT_EQ(named.GetLockingFlag(), 12);
}

TEST_F(ChartDefaults, AFooterTakesTheFooterTextAndShowsOnlyWithTextOrPicture) {
  CGFooter& footer = static_cast<CGFooter&>(chart->GetFooter());
  chart->SetFooterDefaults(options.get(), footer);
  EXPECT_STREQ(footer.GetText().GetText().GetString(), L"Privileged and confidential");
  EXPECT_TRUE(footer.IsVisible());
  ASSERT_NE(footer.GetNode().GetForegroundImagePosition(), nullptr);
  EXPECT_EQ(*footer.GetNode().GetForegroundImagePosition(), ANN_POSITION(2));

  CGFooter hidden;
  const bool invisible = false;
  hidden.GetText().SetIsVisible(&invisible);
  chart->SetFooterDefaults(options.get(), hidden);
  EXPECT_FALSE(hidden.IsVisible());
}

TEST_F(ChartDefaults, AnAxisShowsItsTicBandInTheTicFontOverTheChartBackground) {
  CDeviceAxis& axis = chart->Axis();
  chart->SetAxisDefaults(options.get(), axis);
  EXPECT_EQ(axis.GetVisibleZones(), 4u);
  ASSERT_NE(axis.GetFill(), nullptr);
  EXPECT_EQ(axis.GetFill()->m_nKind, CFillStyle::FILL_SOLID);
  EXPECT_EQ(axis.GetFill()->m_Color1, 0xEEEEEEu);
  EXPECT_EQ(axis.GetGreaterFont()->lfHeight, kTic.lfHeight);
  EXPECT_EQ(*axis.GetLesserFontColor(), 0x222222u);
  EXPECT_EQ(*axis.GetMajorTic().GetFGColor(), 0u);
  EXPECT_DOUBLE_EQ(axis.GetMinorTic().GetPenStyle()->m_dWidth, CPenStyle::kOnePoint / 2);
}

TEST_F(ChartDefaults, ABarEventTakesTheEventLookAndItsCaptionFromTheCaptionParts) {
  cEVENT record;
  record.Set(EP_NAME, L"Hearing");
  CGEVENT bar(&record);
  chart->SetEventDefaults(options.get(), bar);
  ASSERT_NE(bar.GetHeadFill(), nullptr);
  EXPECT_EQ(bar.GetHeadFill()->m_Color1, 0xCCFFCCu);
  EXPECT_EQ(*bar.GetNode().GetNodeType(), NODE_TYPE(5));
  EXPECT_EQ(bar.GetNode().GetFgStyle()->m_nStyle, 2u);
  EXPECT_EQ(*bar.GetText().GetColor(), 0x111111u);
  EXPECT_STREQ(bar.GetText().GetText().GetString(), L"Hearing");
  ASSERT_NE(bar.GetIcon().GetNode().GetFill(), nullptr);
  EXPECT_EQ(bar.GetIcon().GetNode().GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(bar.GetIcon().GetNode().GetFill()->m_TileMode, TILE_SHRINK_ASPECT);
  EXPECT_EQ(*bar.GetIcon().GetNode().GetFgColor(), 0x00AA00u);
}

TEST_F(ChartDefaults, TheLegendIsCaptionedFramedAndFree) {
  CGLegend& legend = chart->Legend();
  legend.EnableLock(12);
  chart->SetLegendDefaults(options.get(), legend);
  EXPECT_STREQ(legend.GetLeftCapText().GetString(), L"Legend:");
  EXPECT_EQ(legend.GetFont()->lfHeight, kTic.lfHeight);
  EXPECT_EQ(*legend.GetFontColor(), 0u);
  EXPECT_EQ(*legend.GetFrame().GetNodeType(), NODE_TYPE(4));
  EXPECT_DOUBLE_EQ(legend.GetFrame().GetFgStyle()->m_dWidth, 2 * CPenStyle::kOnePoint);
  EXPECT_EQ(legend.GetLockingFlag(), 0);
  EXPECT_EQ(legend.GetSizingFlag(), 15u);
}

TEST_F(ChartDefaults, PictureFillsBecomeWhiteAndOtherFillsStay) {
  const CFillStyle picture = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  const CFillStyle solid = Fill(CFillStyle::FILL_SOLID, 0x123456);
  chart->Background().SetFill(&picture);
  chart->GetTitle().SetFill(&picture);
  chart->GetFooter().SetFill(&solid);
  chart->SecondAxis().SetFill(&picture);
  CGAnnotation note;
  note.SetFill(&picture);
  chart->AddAnnotation(note);
  chart->RemoveGraphicFills();
  for (const CFillStyle* fill : {chart->Background().GetFill(), chart->GetTitle().GetFill(),
                                 chart->SecondAxis().GetFill(), chart->Annotations()[0].GetFill()}) {
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(fill->m_Color1, 0xFFFFFFu);
  }
  EXPECT_EQ(chart->GetFooter().GetFill()->m_Color1, 0x123456u);
}

}  // namespace
