// CChartSlide: one step of the presentation: the view it shows and how the presentation shows it.
#pragma once

#include <cstdint>

#include "core/events/info_popup_columns.h"
#include "core/foundations/kcx_object.h"

class CChartView;

// Undo record (type 42): u8 in presentation, u32 highlight, u32 justify, u8 fit height, u8 info pop-ups,
// i32 step order, then the pop-up columns in their archive form. The view is not part of it.
class CChartSlide : public cKCXobject {
 public:
  // How the presentation marks the current event.
  enum Highlight : uint32_t { kFade = 0, kGlow = 1, kNoHighlight = 2 };
  // Where the presentation places the current event when stepping; kNoJustify scrolls freely.
  enum Justify : uint32_t { kCenterPageStep = 0, kHalfPageStep = 1, kRightPageStep = 2, kNoJustify = 3 };
  // The order of the steps, handed to the chart's order of events.
  enum StepOrder : int32_t { kByTime = 0, kByCategory = 1 };

  CChartSlide();
  CChartSlide(const CChartSlide& other);
  // The view, then everything copy takes.
  CChartSlide& operator=(const CChartSlide& other);
  ~CChartSlide() override = default;

  // The presentation settings and the journal base; the view stays.
  void copy(const CChartSlide& other);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CChartSlide"; }

  CChartView* GetChartView() const { return m_pChartView; }
  void SetChartView(CChartView* view) { m_pChartView = view; }

  CChartView* m_pChartView = nullptr;  // one of the stack's views, not owned
  bool m_bInPresentation = false;
  uint32_t m_nHighlight = kGlow;
  uint32_t m_nJustify = kRightPageStep;
  bool m_bFitHeight = false;
  bool m_bInfoPopups = true;
  CInfoPopupColumnsCollection m_InfoPopupColumns;
  int32_t m_nStepOrder = kByTime;
};
