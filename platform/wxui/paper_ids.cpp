// The one table between the driver's paper numbers and the toolkit's paper ids,
// read both ways.
#include "platform/wxui/paper_ids.h"

#include <algorithm>
#include <iterator>

#include "platform/win/print_flags.h"

namespace wxui {
namespace {

// Translates paper numbers between a device mode and wxWidgets through a single table of pairs.
// Both lookups walk the same rows from the top and stop at the first match, one comparing the dm
// column and the other the wx column. A row added to the table therefore works in both directions
// at once.
struct PaperPair {
  SHORT dm;
  wxPaperSize wx;
};

// Keep each value unique in its column: with a duplicate, only the first row would be found and a
// paper would not survive the trip there and back.
constexpr PaperPair kPapers[] = {
    {DMPAPER_LETTER, wxPAPER_LETTER},
    {DMPAPER_LETTERSMALL, wxPAPER_LETTERSMALL},
    {DMPAPER_TABLOID, wxPAPER_TABLOID},
    {DMPAPER_LEDGER, wxPAPER_LEDGER},
    {DMPAPER_LEGAL, wxPAPER_LEGAL},
    {DMPAPER_STATEMENT, wxPAPER_STATEMENT},
    {DMPAPER_EXECUTIVE, wxPAPER_EXECUTIVE},
    {DMPAPER_A3, wxPAPER_A3},
    {DMPAPER_A4, wxPAPER_A4},
    {DMPAPER_A4SMALL, wxPAPER_A4SMALL},
    {DMPAPER_A5, wxPAPER_A5},
    {DMPAPER_B4, wxPAPER_B4},
    {DMPAPER_B5, wxPAPER_B5},
    {DMPAPER_FOLIO, wxPAPER_FOLIO},
    {DMPAPER_QUARTO, wxPAPER_QUARTO},
    {DMPAPER_10X14, wxPAPER_10X14},
    {DMPAPER_11X17, wxPAPER_11X17},
    {DMPAPER_NOTE, wxPAPER_NOTE},
    {DMPAPER_ENV_9, wxPAPER_ENV_9},
    {DMPAPER_ENV_10, wxPAPER_ENV_10},
    {DMPAPER_ENV_11, wxPAPER_ENV_11},
    {DMPAPER_ENV_12, wxPAPER_ENV_12},
    {DMPAPER_ENV_14, wxPAPER_ENV_14},
    {DMPAPER_CSHEET, wxPAPER_CSHEET},
    {DMPAPER_DSHEET, wxPAPER_DSHEET},
    {DMPAPER_ESHEET, wxPAPER_ESHEET},
    {DMPAPER_ENV_DL, wxPAPER_ENV_DL},
    {DMPAPER_ENV_C5, wxPAPER_ENV_C5},
    {DMPAPER_ENV_C3, wxPAPER_ENV_C3},
    {DMPAPER_ENV_C4, wxPAPER_ENV_C4},
    {DMPAPER_ENV_C6, wxPAPER_ENV_C6},
    {DMPAPER_ENV_C65, wxPAPER_ENV_C65},
    {DMPAPER_ENV_B4, wxPAPER_ENV_B4},
    {DMPAPER_ENV_B5, wxPAPER_ENV_B5},
    {DMPAPER_ENV_B6, wxPAPER_ENV_B6},
    {DMPAPER_ENV_ITALY, wxPAPER_ENV_ITALY},
    {DMPAPER_ENV_MONARCH, wxPAPER_ENV_MONARCH},
    {DMPAPER_ENV_PERSONAL, wxPAPER_ENV_PERSONAL},
};

}  // namespace

// DMPAPER_A4 finds its row and gives wxPAPER_A4; a number without a row runs to the end of the
// table.
wxPaperSize PaperIdOfDevMode(SHORT dmPaperSize) {
  const auto* found =
      std::find_if(std::begin(kPapers), std::end(kPapers), [&](const PaperPair& p) { return p.dm == dmPaperSize; });
  return found == std::end(kPapers) ? wxPAPER_NONE : found->wx;
}

// No row has 0 as its driver number, so 0 can stand for "not found"; PrintDataToDevMode turns it
// into DMPAPER_USER.
SHORT DevModePaperOf(wxPaperSize paper) {
  const auto* found =
      std::find_if(std::begin(kPapers), std::end(kPapers), [&](const PaperPair& p) { return p.wx == paper; });
  return found == std::end(kPapers) ? SHORT(0) : found->dm;
}

}  // namespace wxui
