// CUGCell: the defaults of a cell, in the system's window and highlight colours.
#include "platform/gridkit/ug_cell.h"

#include "platform/win/system_metrics.h"

CUGCell::CUGCell()
    : m_backColor(GetSysColor(COLOR_WINDOW)),
      m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_hBackColor(GetSysColor(COLOR_HIGHLIGHT)),
      m_hTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)) {}
