// The presentation control's fixed identifiers: its type library, classes, interfaces, ProgIDs and the
// module's resource ids.
#pragma once

#include "platform/com/guid.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

namespace showdeck {

inline constexpr com::Guid kTypeLibraryId = {0x0FDDDC04, 0x5F9E, 0x43B7, {0xAC, 0x74, 0x9C, 0x3E, 0x3D, 0xA3, 0x34, 0xB3}};
inline constexpr WORD kTypeLibraryMajor = 1, kTypeLibraryMinor = 0;

inline constexpr com::ClassId kControlClassId = {0x7CAC262E, 0x875D, 0x4DCB, {0xAB, 0xA9, 0x71, 0xA9, 0x31, 0x37, 0x08, 0xFD}};
inline constexpr wchar_t kControlProgId[] = L"KCXVIEWPRESENTATION.KCXViewPresentationCtrl.1";
inline constexpr com::Guid kDispatchId = {0xDACEB9F1, 0xC23C, 0x41D1, {0x9B, 0xF4, 0x95, 0x08, 0xBD, 0xBC, 0x81, 0x56}};
inline constexpr com::Guid kEventsId = {0xEAA3C2E6, 0x9145, 0x4D25, {0xA0, 0x10, 0x31, 0xFB, 0xBD, 0x2B, 0x89, 0xDD}};

inline constexpr com::ClassId kPropPageClassId = {0x850B1A1F, 0xE2B6, 0x4948, {0x97, 0xA9, 0xAA, 0x81, 0x84, 0x33, 0x73, 0x59}};
inline constexpr wchar_t kPropPageProgId[] = L"KCXVIEWPRESENTATION.KCXViewPresentationPropPage.1";

// OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
// OLEMISC_RECOMPOSEONRESIZE.
inline constexpr DWORD kControlMiscStatus = 0x20191;

// The module's resources.
inline constexpr UINT IDS_KCXVIEWPRESENTATION = 1;
inline constexpr UINT IDS_KCXVIEWPRESENTATION_PPG = 2;
inline constexpr UINT IDB_KCXVIEWPRESENTATION = 1;
inline constexpr UINT IDD_ABOUTBOX_KCXVIEWPRESENTATION = 1;
inline constexpr UINT IDD_PROPPAGE_KCXVIEWPRESENTATION = 200, IDS_PROPPAGE_CAPTION = 200;
inline constexpr int IDC_FULL_CHART = 201, IDC_FOCUS_EFFECT = 1310, IDC_STEP_MODE = 1314;
inline constexpr UINT IDS_NOT_VALID_FILE = 244;
inline constexpr UINT IDS_FILE_TOO_NEW = 245;
inline constexpr UINT IDS_HALF_PAGE_STEP = 13172, IDS_CENTER_PAGE_STEP = 13173, IDS_RIGHT_PAGE_STEP = 13174;
inline constexpr UINT IDS_FADE = 13175, IDS_GLOW = 13176, IDS_NONE = 13177;
// The status pictures: the chart is gone from its file, the file is gone.
inline constexpr UINT IDB_CHART_BROKEN = 204, IDB_FILE_MISSING = 205;
inline constexpr int kStatusPictureWidth = 382, kStatusPictureHeight = 263;

// The about box and the property page, under the module's own templates.
void RegisterShowdeckTemplates(HINSTANCE module);

}  // namespace showdeck
