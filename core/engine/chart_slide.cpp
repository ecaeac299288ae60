// A presentation slide's settings, their copying and their undo record.
#include "core/engine/chart_slide.h"

#include <cereal/archives/binary.hpp>

#include "core/foundations/journal_guard.h"

// Copies a slide's settings and carries them through the undo journal. Assignment takes the view
// pointer and leaves the rest to copy, so a caller that must keep the slide's own view calls copy
// directly. jwrite and jread name the same seven fields in the same order and widths; a new
// setting has to go into copy and both of them, or it is lost or misread.
CChartSlide::CChartSlide() : cKCXobject(KcxTypes::KCX_CChartSlide, true) {}

CChartSlide::CChartSlide(const CChartSlide& other) : CChartSlide() { *this = other; }

CChartSlide& CChartSlide::operator=(const CChartSlide& other) {
  if (this == &other) return *this;
  // Only the pointer is copied, so both slides then show one and the same view.
  m_pChartView = other.m_pChartView;
  copy(other);
  return *this;
}

void CChartSlide::copy(const CChartSlide& other) {
  if (this == &other) return;
  m_bInPresentation = other.m_bInPresentation;
  m_nHighlight = other.m_nHighlight;
  m_nJustify = other.m_nJustify;
  m_bFitHeight = other.m_bFitHeight;
  m_bInfoPopups = other.m_bInfoPopups;
  m_InfoPopupColumns = other.m_InfoPopupColumns;
  m_nStepOrder = other.m_nStepOrder;
  cKCXobject::operator=(other);
}

bool CChartSlide::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    // The bools go out as single bytes, which jread takes back into uint8_t locals.
    journal()->getOutputArchive()(static_cast<uint8_t>(m_bInPresentation), m_nHighlight, m_nJustify,
                                  static_cast<uint8_t>(m_bFitHeight), static_cast<uint8_t>(m_bInfoPopups),
                                  m_nStepOrder, m_InfoPopupColumns);
    return true;
  });
  return written && endWrite();
}

bool CChartSlide::jread(JOURNAL_OPERATIONS&) {
  const bool read = JournalGuarded(*this, [&] {
    uint8_t inPresentation = 0, fitHeight = 0, infoPopups = 0;
    uint32_t highlight = 0, justify = 0;
    int32_t stepOrder = 0;
    CInfoPopupColumnsCollection columns;
    journal()->getInputArchive()(inPresentation, highlight, justify, fitHeight, infoPopups, stepOrder, columns);
    // Applied only once the whole body has been read, so a short record changes nothing.
    m_bInPresentation = inPresentation != 0;
    m_nHighlight = highlight;
    m_nJustify = justify;
    m_bFitHeight = fitHeight != 0;
    m_bInfoPopups = infoPopups != 0;
    m_nStepOrder = stepOrder;
    m_InfoPopupColumns = std::move(columns);
    return true;
  });
  return read && endRead();
}
