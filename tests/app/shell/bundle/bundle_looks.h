// Looks for the format bundle's tests: chart object parts shaped so that two seeds differ in every
// value the bundle carries.
#pragma once

#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "core/engine/graphic_event.h"
#include "core/engine/placed_image.h"
#include "core/styles/shadow.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace bundle_test {

using testing_support::Fill;
using testing_support::LogFont;

// A box look that differs in every part by the seed; the bevel only where asked, for objects whose
// bundle items leave it alone.
inline void ShapeNode(CDeviceNode& node, int seed, int bevel = 0) {
  node.SetNodeType(static_cast<NODE_TYPE>(3 + seed));
  const CPenStyle pen(static_cast<uint32_t>(seed), 0.01 * seed);
  node.SetFgStyle(&pen);
  const COLORREF outline = 0x010101u * seed;
  node.SetFgColor(&outline);
  CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, 0x100000u * seed, 0x000100u * seed);
  fill.m_Direction = seed == 1 ? DIR_TOP : DIR_LEFT;
  fill.m_nBevel = static_cast<uint8_t>(bevel ? bevel : seed);
  node.SetFill(&fill, false);
}

inline void ShapeText(CDeviceText& text, int seed) {
  const LOGFONTW font = LogFont({.face = seed == 1 ? L"Arial" : L"Courier New", .height = 8 + seed,
                                 .weight = 100 * seed, .italic = static_cast<BYTE>(seed - 1),
                                 .charSet = 1});
  text.SetFont(&font);
  const COLORREF color = 0x000011u * seed;
  text.SetColor(&color);
  const DIRECTION alignment = seed == 1 ? DIR_LEFT : DIR_RIGHT;
  text.SetAlignment(&alignment);
}

inline void ShapeIcon(CGBaseEvent& event, int seed) {
  CDeviceNode& icon = event.GetIcon().GetNode();
  const CPenStyle pen(static_cast<uint32_t>(seed), 0.02 * seed);
  icon.SetFgStyle(&pen);
  const COLORREF frame = 0x0A0000u * seed;
  icon.SetFgColor(&frame);
  CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  fill.m_Picture.m_Path = seed == 1 ? L"one.png" : L"two.png";
  icon.SetFill(&fill, false);
  event.GetIcon().Show(seed == 1);
  const DIRECTION alignment = seed == 1 ? DIR_LEFT : DIR_RIGHT;
  event.SetIconAlignment(&alignment);
  const ICON_SIZE size = seed == 1 ? ICON_SMALL : ICON_LARGE;
  event.SetIconSize(&size);
}

template <class Owner>
void ShapeShadow(Owner& owner, int seed) {
  const CShadow shadow = CShadow::GetStandardShadow(seed == 1 ? DIR_BOTTOM_RIGHT : DIR_TOP_LEFT);
  owner.SetShadow(&shadow);
}

}  // namespace bundle_test
