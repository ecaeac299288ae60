// The codes every journal record carries: what kind of change it belongs to and which class wrote it.
#pragma once

#include <cstdint>

// Stored as a u32 in every record.
enum JOURNAL_OPERATIONS : uint32_t {
  JOURNAL_INSERT = 0,  // an object that was added
  JOURNAL_BEFORE = 1,  // an object's state before a change
  JOURNAL_AFTER = 2,   // an object's state after a change
  JOURNAL_DELETE = 3,  // an object that is being removed
};

// What a reader walking backwards hands to jread: insert and delete swap, before and after swap, so that
// the last state applied is the before-state on undo and the after-state on redo.
constexpr JOURNAL_OPERATIONS InverseOperation(JOURNAL_OPERATIONS op) {
  return static_cast<JOURNAL_OPERATIONS>(3u - (static_cast<uint32_t>(op) & 3u));
}

// Copy modes of cKCXobject::copy: the first also copies the in-read and in-write flags.
enum START_READ_WRITE : uint32_t { COPY_READ_WRITE_STATE = 0, CLEAR_READ_WRITE_STATE = 1 };

namespace KcxTypes {

// The journal type codes of the system's classes, stored as a u16 in every record; readers dispatch on
// them. Names follow the classes that write them.
enum KCX_CLASS_TYPES : uint16_t {
  KCX_NESTED_ONLY = 0,  // journaled only inside another object's record (styles)
  KCX_cEVENT = 2,
  KCX_CDeviceImage = 3,
  KCX_CDeviceNode = 4,
  KCX_CDeviceText = 5,
  KCX_EVENT_ARRAY = 7,
  KCX_CGEVENT = 8,
  KCX_CLineDesc = 9,
  KCX_CGVuvaZova = 10,
  KCX_CKcxOptions = 11,
  KCX_cKCXtoggleView = 12,  // the host's active-page record; a transaction it opens does not count
  KCX_CChronology = 13,
  KCX_CPreferencesBundle = 14,
  KCX_CCategory = 15,
  KCX_CMainFrame = 16,
  KCX_CVuvaZovaView = 17,
  KCX_MyCug = 19,
  KCX_DEVMODEEX = 20,
  KCX_DEVNAMESEX = 21,
  KCX_CPrinterDevice = 22,
  KCX_CGVuvaZovaOptions = 23,
  KCX_LayoutOptions = 24,  // the layout-options block a CGVuvaZova record nests
  KCX_CBaseChartView = 26,
  KCX_CFlagChartView = 27,
  KCX_CPresentationView = 28,
  KCX_CGFlagChart = 29,
  KCX_CGFlagEvent = 30,
  KCX_CGDocList = 31,
  KCX_CGLegend = 32,
  KCX_CGAnnotation = 33,
  KCX_CAttachment = 34,
  KCX_CConnector = 35,
  KCX_CDeviceAxis = 36,
  KCX_CGImage = 37,
  KCX_CTheme = 38,
  KCX_CGBackground = 40,
  KCX_CChartView = 41,
  KCX_CChartSlide = 42,
  KCX_CChartStack = 43,
  KCX_CCategoryList = 45,
  KCX_ImageList = 46,       // a chart's picture list, JARRAY<CGImage>
  KCX_AnnotationList = 47,  // a chart's annotation list, JARRAY<CGAnnotation>
  KCX_CGTitle = 51,
  KCX_CGFooter = 52,
  KCX_CChartList = 53,
  KCX_CAppOptions = 54,
};

}  // namespace KcxTypes
