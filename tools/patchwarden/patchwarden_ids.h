// The update checker's dialog and control ids.
#pragma once

// These numbers tie the rows of the dialog templates to the code that looks up dialogs and
// controls. Control ids must stay distinct within a dialog, because GetDlgItem and the data
// exchange find a control by its id alone.
inline constexpr unsigned IDD_PROGRESS = 255;
inline constexpr unsigned IDD_CHECK_UPDATES = 256;
inline constexpr unsigned IDD_DOWNLOAD_GENERIC = 257;

inline constexpr int IDC_PROGRESS_BAR = 1000;
inline constexpr int IDC_PROGRESS_TEXT = 1001;
inline constexpr int IDC_DOWNLOAD_INTRO = 1002;
inline constexpr int IDC_DOWNLOAD_AUTOMATIC = 1003;
inline constexpr int IDC_DOWNLOAD_SIZE = 1004;
inline constexpr int IDC_DOWNLOAD_PROCEED = 1005;
inline constexpr int IDC_CURRENT_VERSION = 1006;
inline constexpr int IDC_INSTRUCTION = 1007;
inline constexpr int IDC_NEWS = 1008;
inline constexpr int IDC_FROM_TIME_TO_TIME = 1009;
inline constexpr int IDC_WHATS_NEW = 1010;
inline constexpr int IDC_DOWNLOAD_RESTART = 1011;
