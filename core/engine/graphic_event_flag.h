// CGFlagEvent: the graphic event of a flag chart. It keeps, for now, only its shown and auto-arrange
// flags; it has no style, geometry, fill or caption parts of its own yet.
#pragma once

#include <cstdint>

#include "core/engine/graphic_event.h"

// Record (type 30): u8 shown, u8 auto-arrange.
class CGFlagEvent : public CGBaseEvent {
 public:
  explicit CGFlagEvent(cEVENT* parent = nullptr);
  CGFlagEvent(const CGFlagEvent&) = default;
  CGFlagEvent& operator=(const CGFlagEvent& other);

  void SetStyle(const CGBaseObjectStyle*) override {}
  CGBaseObjectStyle* GetStyle() const override { return nullptr; }
  operator CTRect<double>() const override { return CTRect<double>(0, 0, 0, 0); }
  void Offset(const double&, const double&) override {}
  void Clear() override;
  bool IsVisible() const override { return m_bShown; }
  void Show(bool shown) override { m_bShown = shown; }
  bool CanAutoArrange() const override { return m_bAutoArrange; }
  void SetAutoArrange(bool autoArrange) override { m_bAutoArrange = autoArrange; }
  void SetHeadFill(const CFillStyle*) override {}
  const CFillStyle* GetHeadFill() const override { return nullptr; }
  LONG GetCaption() const override { return 0; }

  bool IsAnyDirty() const { return IsDirty(); }

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CGFlagEvent"; }

 private:
  bool m_bShown = true;
  bool m_bAutoArrange = true;
};
