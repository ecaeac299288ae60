// The styles of annotations, titles and footers: each takes a style of its own kind only, though the
// three share one property set, and gives its look back as a style of that kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/engine/annotation.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/styles/object_styles.h"
#include "tests/support/started_library.h"

namespace {

// A look unlike that of a new annotation in each of its three parts.
CAnnotationPropertySet Look() {
  CAnnotationPropertySet look;
  const COLORREF ink = RGB(120, 0, 0);
  look.m_Text.SetColor(&ink);
  look.m_Node.SetNodeType(NODE_TAB_UPRIGHT);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(0, 90, 200));
  look.m_Node.SetFill(&fill);
  // The shadow does double duty: a new annotation has none, so its presence later shows whether
  // the style was taken.
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  look.m_Annotation.SetShadow(&shadow);
  return look;
}

// Ties each factory to the style type its object accepts, the same number that marks the matching
// style in the first test's table.
struct AnnotationKind {
  const char* name;
  std::function<std::unique_ptr<CGAnnotation>()> make;
  int styleType;  // the only style type the object takes
};

const AnnotationKind kAnnotationKinds[] = {
    {"annotation", [] { return std::make_unique<CGAnnotation>(true, KcxTypes::KCX_CGAnnotation); }, 2},
    {"title", [] { return std::make_unique<CGTitle>(); }, 6},
    {"footer", [] { return std::make_unique<CGFooter>(); }, 7},
};

using AnnotationStyles = testing_support::StartedLibrary;

TEST_F(AnnotationStyles, EachTakesOnlyAStyleOfItsOwnTypeThoughTheSetIsShared) {
  const CAnnotationPropertySet look = Look();
  // All three styles carry the same look, so an object can tell them apart only by their type,
  // never by their contents.
  const CGAnnotationStyle annotation(look);
  const CGTitleStyle title(look);
  const CGFooterStyle footer(look);
  const CGBackgroundStyle background;
  const struct {
    // The last two entries fit no object: a background style is of another kind, and -1 stands
    // with the null pointer, which must leave the object as it was.
    int type;
    const CGBaseObjectStyle* style;
  } styles[] = {{2, &annotation}, {6, &title}, {7, &footer}, {8, &background}, {-1, nullptr}};
  for (const AnnotationKind& kind : kAnnotationKinds)
    for (const auto& given : styles) {
      // A new object for each pairing, so a look taken from an earlier style cannot hide a
      // refusal. Of the fifteen pairings three are taken.
      std::unique_ptr<CGAnnotation> object = kind.make();
      const CAnnotationPropertySet before(*object);
      object->SetStyle(given.style);
      const bool taken = given.type == kind.styleType;
      // A title given type 6 must equal the look, while the same title given type 2 must equal its
      // state before the call.
      EXPECT_TRUE(CAnnotationPropertySet(*object) == (taken ? look : before)) << kind.name << " given " << given.type;
      EXPECT_EQ(object->GetShadow() != nullptr, taken) << kind.name << " given " << given.type;
    }
}

TEST_F(AnnotationStyles, TheLookComesBackAsAStyleOfTheObjectsTypeAndGoesBackUnchanged) {
  for (const AnnotationKind& kind : kAnnotationKinds) {
    std::unique_ptr<CGAnnotation> object = kind.make();
    object->GetNode().SetNodeType(NODE_ARROW);
    const COLORREF outline = RGB(3, 4, 5);
    object->GetNode().SetFgColor(&outline);
    const CShadow shadow = CShadow::GetStandardShadow(DIR_TOP_LEFT);
    object->SetShadow(&shadow);
    const CAnnotationPropertySet before(*object);

    // The caller owns the style that GetStyle returns, so it is held in a unique_ptr.
    std::unique_ptr<CGBaseObjectStyle> style(object->GetStyle());
    ASSERT_NE(style, nullptr) << kind.name;
    EXPECT_EQ(int(style->Type()), kind.styleType) << kind.name;
    // The look is removed first, the shadow by a call of its own; otherwise a SetStyle that did
    // nothing would pass the comparison.
    object->Clear();
    object->SetShadow(nullptr);
    object->SetStyle(style.get());
    EXPECT_TRUE(CAnnotationPropertySet(*object) == before) << kind.name;
    EXPECT_EQ(*object->GetNode().GetFgColor(), outline) << kind.name;
  }
}

}  // namespace
