// The ids of the program's own resources: menus, templates and strings.
#pragma once

#include "platform/win/types.h"

inline constexpr UINT IDR_MAINFRAME = 128;  // the main menu and the document template string
inline constexpr UINT IDC_LINK_HAND = 257;  // the cursor over a link: the standard hand
inline constexpr UINT IDS_PRODUCTION_LINE = 150;  // the footer text of a new chart
inline constexpr UINT IDS_CHART_UNTITLED = 166;    // a new chart's title
inline constexpr UINT IDS_PRODUCT_NAME = 167;
inline constexpr UINT IDS_MAX_CHARTS = 233;
inline constexpr UINT IDS_BOOKMARK_EXISTS = 231;
// The titles of the document's default columns.
inline constexpr UINT IDS_COLUMN_EVENT_NAME = 174;
inline constexpr UINT IDS_COLUMN_CATEGORY = 182;
inline constexpr UINT IDS_COLUMN_START_DATE = 183;
inline constexpr UINT IDS_COLUMN_END_DATE = 184;
inline constexpr UINT IDS_COLUMN_START_TIME = 185;
inline constexpr UINT IDS_COLUMN_END_TIME = 186;
inline constexpr UINT IDS_COLUMN_PLACE = 187;
inline constexpr UINT IDS_COLUMN_NOTES = 188;
inline constexpr UINT IDS_COLUMN_SOURCES = 189;
inline constexpr UINT IDS_USER_FOLDERS_FAILED = 13025;
// Publishing a chart as a picture.
inline constexpr UINT IDS_PUBLISH_NO_PALETTE = 13026;
inline constexpr UINT IDS_PUBLISH_NO_DC = 13027;
inline constexpr UINT IDS_PUBLISH_TOO_BIG = 13028;
inline constexpr UINT IDS_PUBLISH_UNKNOWN_ERROR = 13029;
inline constexpr UINT IDS_PUBLISH_IMAGE_ERROR = 206;
// The document's file roads.
inline constexpr UINT IDS_THEME_NOT_FOUND = 235;
inline constexpr UINT IDS_NOT_A_DOCUMENT = 244;      // the path
inline constexpr UINT IDS_NEWER_DOCUMENT = 245;      // file, its product and version, ours and our version
inline constexpr UINT IDS_EXPORT_TITLE = 13376;
inline constexpr UINT ID_FILE_IMPORT = 12790;
inline constexpr UINT ID_FILE_EXPORT = 13377;
inline constexpr UINT ID_FILE_PACKAGE_FOR_SHARING = 13379;
inline constexpr UINT IDS_PACKAGE_DONE = 13390;      // each with the package's path
inline constexpr UINT IDS_PACKAGE_CANCELED = 13391;
inline constexpr UINT IDS_PACKAGE_FAILED = 13392;
inline constexpr UINT ID_START_SCREEN = 12992;  // shows the start screen

// The main window: its menus, pages, status texts and messages.
inline constexpr UINT IDR_ARRANGE_MENU = 253;
inline constexpr UINT ID_VIEW_EVENT_ENTRY = 12786, ID_VIEW_CHART = 13282, ID_VIEW_CHRONOLOGY = 12945;
inline constexpr UINT ID_PRESENT_CURRENT_CHART = 13269, ID_PRESENTATION = 13095, ID_AUTO_ARRANGE_EVENTS = 13291;
inline constexpr UINT ID_ARRANGE_COMPACT_ALL = 13004, ID_ARRANGE_COMPACT_BY_CATEGORY = 13005,
                      ID_ARRANGE_STAIRCASE_ALL = 13006, ID_ARRANGE_STAIRCASE_BY_CATEGORY = 13007;
inline constexpr UINT IDC_PAGE_TABS = 1253;
// The menu bar's upkeep: the arrange choices the Format menu's first item opens on the bar chart page.
inline constexpr UINT IDR_ARRANGE_CHOICES = 367;
// The Help menu: the help file's commands, the web pages and the update check, with the addresses.
inline constexpr UINT ID_HELP_QUICK_START = 13292, ID_HELP_POWERPOINT = 13297, ID_HELP_FAQ = 13014,
                      ID_HELP_TOUR = 13602, ID_CHECK_FOR_UPDATES = 13016;
inline constexpr UINT IDS_FAQ_ADDRESS = 13362, IDS_WEB_SITE_ADDRESS = 13363, IDS_TOUR_ADDRESS = 13601,
                      IDS_WHATS_NEW_ADDRESS = 13374;
inline constexpr UINT IDS_IMPORT_RESULTS_QUESTION = 164;
inline constexpr UINT IDS_EVENTS_IN_FILE = 223;  // usable events, all events
inline constexpr UINT IDS_NEEDS_BROWSER = 12946;
inline constexpr UINT IDS_PAGE_COUNT = 13022;  // across, down
// The chart commands' messages.
inline constexpr UINT IDS_DELETE_CHART_QUESTION = 234, IDS_AT_LEAST_ONE_CHART = 267;
// Undo and redo.
inline constexpr UINT ID_UNDO = 1088, ID_REDO = 12915;
// The main window's own commands, and the keys of its accelerator table that other commands own.
inline constexpr UINT ID_CLOSE_FILE = 12914, ID_CLOSE_ALL_FILES = 12913;
inline constexpr UINT ID_NEXT_INSTANCE = 12900, ID_PREVIOUS_INSTANCE = 12901, ID_WINDOW_LIST = 12902,
                      ID_INSTANCE_FIRST = 12903, ID_INSTANCE_LAST = 12911;
inline constexpr UINT ID_SELECT_ALL = 12814, ID_DELETE_EVENT = 13204, ID_SEARCH_EVENTS = 13205, ID_ADD_EVENT = 12772,
                      ID_HELP_CONTENTS = 12777, ID_HELP_WEB_PAGE = 12778, ID_EDIT_CATEGORIES = 12927,
                      ID_EDIT_COLUMNS = 12907;
// The event grid's commands: an event without category, the linked files of the current event, and the
// list dialog of the current cell.
inline constexpr UINT ID_CATEGORY_NONE = 13003, ID_LINKED_FILES = 13185, ID_EDIT_CELL_LIST = 113;
// The event entry page's question before it deletes the selected events.
inline constexpr UINT IDS_DELETE_EVENTS_QUESTION = 169;
// The style editor's captions, by style type.
inline constexpr UINT IDS_EDIT_EVENT_STYLE = 13336, IDS_EDIT_BAR_EVENT_STYLE = 13337, IDS_EDIT_ANNOTATION_STYLE = 13338,
                      IDS_EDIT_PICTURE_STYLE = 13339, IDS_EDIT_LEGEND_STYLE = 13340, IDS_EDIT_TITLE_STYLE = 13341,
                      IDS_EDIT_FOOTER_STYLE = 13342, IDS_EDIT_BACKGROUND_STYLE = 13343,
                      IDS_EDIT_CONNECTOR_STYLE = 13344, IDS_EDIT_TIME_SCALE_STYLE = 13345;

// The toolbars' picture strips, drawn by the program itself.
inline constexpr UINT IDB_STD_TOOLBAR = 128;  // 23 pictures wide; the publish picture lies past them, at 23
inline constexpr UINT IDB_STD_TOOLBAR_DISABLED = 1546;
inline constexpr UINT IDB_STD_TOOLBAR_HOT = 13353;
inline constexpr UINT IDB_STATUS_TOOLBAR = 13350;  // five pictures
inline constexpr UINT IDB_STATUS_TOOLBAR_HOT = 13351;
inline constexpr UINT IDB_STATUS_TOOLBAR_DISABLED = 13354;
// The date controls' pictures, RCDATA PNGs on magenta drawn by the program itself: the date edit's
// calendar button (16 x 16, normal, hot and pressed) and the date range's lock mark (11 x 11).
inline constexpr UINT IDR_DATE_BUTTON = 268, IDR_DATE_BUTTON_HOT = 269, IDR_DATE_BUTTON_PRESSED = 270;
inline constexpr UINT IDR_DATE_LOCK = 13378;
inline constexpr UINT IDR_HOVER_ICON = 13383;  // RCDATA: a 24 x 24 PNG on magenta
// The text format buttons' pictures, 16 x 16 on magenta: bold, italic and the three alignments.
inline constexpr UINT IDB_FORMAT_BOLD = 239, IDB_FORMAT_ITALIC = 240;
inline constexpr UINT IDB_ALIGN_LEFT = 346, IDB_ALIGN_RIGHT = 347, IDB_ALIGN_CENTRE = 348;
// The event grid's pictures, 16 x 16 on magenta: an attachment's paper clip and a recurrence's arrows.
inline constexpr UINT IDB_GRID_ATTACHMENT = 339, IDB_GRID_RECURRENCE = 401;
// The document types of linked files, 16 x 16 on magenta.
inline constexpr UINT IDB_DOCTYPE_DOCUMENT = 282, IDB_DOCTYPE_IMAGE = 283, IDB_DOCTYPE_URL = 284, IDB_DOCTYPE_SOUND = 285;
inline constexpr UINT IDB_DOCTYPE_VIDEO = 298, IDB_DOCTYPE_EMAIL = 350;
// The presentation toolbar's pictures, RCDATA PNGs on magenta: the 600 x 25 bar and the 22 x 22 button
// images, normal, hot and pressed for each button; and the presentation view's panning cursor.
inline constexpr UINT IDR_PRESENT_BAR = 312;
inline constexpr UINT IDR_PRESENT_MENU = 315, IDR_PRESENT_MENU_HOT = 313, IDR_PRESENT_MENU_PRESSED = 314;
inline constexpr UINT IDR_PRESENT_ZOOM_IN = 309, IDR_PRESENT_ZOOM_IN_HOT = 310, IDR_PRESENT_ZOOM_IN_PRESSED = 311;
inline constexpr UINT IDR_PRESENT_ZOOM_OUT = 334, IDR_PRESENT_ZOOM_OUT_HOT = 332, IDR_PRESENT_ZOOM_OUT_PRESSED = 333;
inline constexpr UINT IDR_PRESENT_BACK = 336, IDR_PRESENT_BACK_HOT = 326, IDR_PRESENT_BACK_PRESSED = 337;
inline constexpr UINT IDR_PRESENT_FORWARD = 331, IDR_PRESENT_FORWARD_HOT = 329, IDR_PRESENT_FORWARD_PRESSED = 338;
inline constexpr UINT IDC_PRESENT_PAN = 357;
// The theme list pane's dialog and its controls.
inline constexpr UINT IDD_THEME_LIST = 308;
inline constexpr UINT IDC_THEME_APPLY = 1254;
inline constexpr UINT IDC_THEME_IMPORT = 1255;
inline constexpr UINT IDC_THEME_SAVE = 1256;  // the same button reads "Delete" (1257) on a user theme
inline constexpr UINT IDC_THEME_DELETE = 1257;
inline constexpr UINT IDC_THEME_LIST = 1258;
// The Format dialog's "Time Increments" page and its controls.
inline constexpr UINT IDD_TIME_INCREMENTS = 1566;
// The delimited-text import wizard's two steps and their controls.
inline constexpr UINT IDD_IMPORT_DELIMITERS = 1565, IDD_IMPORT_COLUMNS = 1564;
inline constexpr UINT IDC_IMPORT_FILE_TYPE = 1478, IDC_IMPORT_DELIMITER = 1001, IDC_IMPORT_QUALIFIER = 1002,
                      IDC_IMPORT_ROW_DELIMITER = 1003, IDC_IMPORT_FIRST_ROW = 1004, IDC_IMPORT_MERGE = 1005,
                      IDC_IMPORT_PREVIEW = 1009, IDC_IMPORT_PREVIEW_LABEL = 1011;
inline constexpr UINT IDC_IMPORT_NAME = 1012, IDC_IMPORT_COLUMNS = 1006;
inline constexpr UINT IDC_INCREMENTS_LABEL = 1475;
inline constexpr UINT IDC_INCREMENTS_AUTOMATIC = 1476;
inline constexpr UINT IDC_INCREMENTS_MANUAL = 1477;
inline constexpr UINT IDC_INCREMENTS_LIST = 1479;
// The Format dialog's "Date Range" page and its controls: the choice, each end's date and time edits
// with their labels, and the events' span.
inline constexpr UINT IDD_DATE_RANGE = 1562;
inline constexpr UINT IDC_RANGE_AUTOMATIC = 1147, IDC_RANGE_MANUAL = 1148;
inline constexpr UINT IDC_RANGE_FROM_LABEL = 1102, IDC_RANGE_START_DATE = 1112;
inline constexpr UINT IDC_RANGE_START_TIME_LABEL = 1431, IDC_RANGE_START_TIME = 1025;
inline constexpr UINT IDC_RANGE_TO_LABEL = 1101, IDC_RANGE_END_DATE = 1026;
inline constexpr UINT IDC_RANGE_END_TIME_LABEL = 1433, IDC_RANGE_END_TIME = 1028;
inline constexpr UINT IDC_RANGE_EVENTS = 1444;
// The Options dialog's Spelling page, its controls and the list's pictures of a dictionary in use and not.
inline constexpr UINT IDD_PREFERENCES_SPELLING = 1548;
inline constexpr UINT IDC_SPELL_AS_YOU_TYPE = 1072;
inline constexpr UINT IDC_SPELL_CAPITALISED = 1073;
inline constexpr UINT IDC_SPELL_ALL_CAPS = 1074;
inline constexpr UINT IDC_SPELL_NUMBERS = 1075;
inline constexpr UINT IDC_SPELL_MIXED_CASE = 1076;
inline constexpr UINT IDC_SPELL_ADDRESSES = 1077;
inline constexpr UINT IDC_SPELL_DOUBLED = 1078;
inline constexpr UINT IDC_SPELL_DICTIONARIES = 1167;
inline constexpr UINT IDC_SPELL_CUSTOM_DICTIONARY = 1168;
inline constexpr UINT IDC_SPELL_OPTIONS_GROUP = 1169;
inline constexpr UINT IDC_SPELL_RESET = 1365;
inline constexpr UINT IDB_DICTIONARY_IN_USE = 262;  // 16 x 16
inline constexpr UINT IDB_DICTIONARY_NOT_IN_USE = 263;
// The Custom Dictionary dialog and its controls.
inline constexpr UINT IDD_CUSTOM_DICTIONARY = 264;
inline constexpr UINT IDC_DICTIONARY_WORD = 1025;
inline constexpr UINT IDC_DICTIONARY_WORDS = 1167;
inline constexpr UINT IDC_DICTIONARY_ADD = 1171;
inline constexpr UINT IDC_DICTIONARY_REMOVE = 1172;
// The start screen, its links, its check box with the label beside it, and its card picture.
inline constexpr UINT IDD_OPEN_FILE_WIZARD = 243;
inline constexpr UINT IDC_START_CREATE_NEW = 1373;
inline constexpr UINT IDC_START_OPEN_EXISTING = 1374;
inline constexpr UINT IDC_START_QUICK_START = 1375;
inline constexpr UINT IDC_START_VIEW_SAMPLE = 1418;
inline constexpr UINT IDC_START_SHOW_EVERY_TIME = 1072;
inline constexpr UINT IDC_START_SHOW_EVERY_TIME_LABEL = 1071;
inline constexpr UINT IDR_START_SCREEN_CARD = 249;  // RCDATA: a PNG of the dialog's size on magenta
// The About box, its version line and picture control, and its banner.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDC_ABOUT_VERSION = 1148;
inline constexpr UINT IDC_ABOUT_PICTURE = 1514;
inline constexpr UINT IDR_ABOUT_BANNER = 13296;  // RCDATA: a PNG of 677 x 105 pixels
// The window list and its list of the running instances.
inline constexpr UINT IDD_WINDOW_LIST = 152;
inline constexpr UINT IDC_WINDOW_LIST = 1089;
// The caption, colours and texts dialogs; the colours and texts dialogs make their other controls at run
// time.
inline constexpr UINT IDD_EDIT_CAPTION = 154;
inline constexpr UINT IDC_CAPTION_TEXT = 1025;
inline constexpr UINT IDD_COLORS = 139;
inline constexpr UINT IDD_TEXTS = 143;
// The Select by Date dialog and its two date edits.
inline constexpr UINT IDD_SELECT_BY_DATE = 138;
inline constexpr UINT IDC_DATES_FROM = 1025, IDC_DATES_TO = 1026;
// The Search dialog, its three pages and their controls.
inline constexpr UINT IDD_SEARCH = 265, IDD_SEARCH_SIMPLE = 266, IDD_SEARCH_DATE = 1556, IDD_SEARCH_ADVANCED = 267;
inline constexpr UINT IDC_SEARCH_MORE = 13323, IDC_SEARCH_TABS = 1110;
inline constexpr UINT IDC_SEARCH_ALL = 1174, IDC_SEARCH_SELECTED = 1175, IDC_SEARCH_ADD = 1176;
inline constexpr UINT IDC_SEARCH_MATCH = 1177, IDC_SEARCH_NO_MATCH = 1178;
inline constexpr UINT IDC_SEARCH_FIELD = 1172, IDC_SEARCH_TEXT = 1549, IDC_SEARCH_MODE = 1332;
inline constexpr UINT IDC_SEARCH_FIRST_DATE = 1029, IDC_SEARCH_SECOND_DATE = 1030;
inline constexpr UINT IDC_SEARCH_FIRST_TIME = 1031, IDC_SEARCH_SECOND_TIME = 1032;
inline constexpr UINT IDC_SEARCH_ANYWHERE = 1025, IDC_SEARCH_NAME = 1026, IDC_SEARCH_NOTES = 1027;
inline constexpr UINT IDC_SEARCH_PLACE = 1028, IDC_SEARCH_SOURCES = 1033, IDC_SEARCH_CATEGORY = 1335;
inline constexpr UINT IDC_SEARCH_DATE_LABEL = 1259, IDC_SEARCH_START_LABEL = 1260, IDC_SEARCH_END_LABEL = 1261;
inline constexpr UINT IDC_SEARCH_NOTES_LABEL = 1345, IDC_SEARCH_PLACE_LABEL = 1346, IDC_SEARCH_SOURCES_LABEL = 1347;
inline constexpr UINT IDC_SEARCH_CLEAR = 1175;
inline constexpr UINT IDD_ADD_BOOKMARK = 340;
inline constexpr UINT IDC_BOOKMARK_NAME = 1025;
inline constexpr UINT IDD_ADD_EDIT_LINK = 412;
inline constexpr UINT IDC_LINK_NAME = 1557, IDC_LINK_TARGET = 1026, IDC_LINK_BROWSE = 1181;
// The Insert Event dialog, its controls and its edit-mode caption, and the category name prompt.
inline constexpr UINT IDD_ADD_EVENT = 153;
inline constexpr UINT IDC_EVENT_NAME = 1025, IDC_EVENT_START = 1026, IDC_EVENT_END = 1027, IDC_EVENT_NOTES = 1028,
                      IDC_EVENT_CATEGORY = 1092, IDC_EVENT_ADVANCED = 1141;
inline constexpr UINT IDS_EDIT_EVENT = 190;
inline constexpr UINT IDD_CATEGORY_NAME = 252;
inline constexpr UINT IDC_CATEGORY_NAME = 1025;
// The Edit Category Names dialog and its one page.
inline constexpr UINT IDD_EDIT_CATEGORIES = 242, IDD_EDIT_CATEGORIES_PAGE = 1557;
inline constexpr UINT IDC_CATEGORY_TABS = 1304, IDC_CATEGORY_LIST = 1142, IDC_CATEGORY_NEW = 13322,
                      IDC_CATEGORY_DELETE = 1143, IDC_CATEGORY_RENAME = 13325, IDC_CATEGORY_OPEN = 1539,
                      IDC_CATEGORY_SAVE = 1540;
// The Auto Arrange Events dialog and its controls.
inline constexpr UINT IDD_AUTO_ARRANGE = 387;
inline constexpr UINT IDC_ARRANGE_LABEL = 1215;
inline constexpr UINT IDC_ARRANGE_STAIRCASE = 1473;
inline constexpr UINT IDC_ARRANGE_STAIRCASE_ALL = 1178;
inline constexpr UINT IDC_ARRANGE_STAIRCASE_BY_CATEGORY = 1468;
inline constexpr UINT IDC_ARRANGE_COMPACT = 1474;
inline constexpr UINT IDC_ARRANGE_COMPACT_ALL = 1469;
inline constexpr UINT IDC_ARRANGE_COMPACT_BY_CATEGORY = 1470;
inline constexpr UINT IDC_ARRANGE_SHOW_EVERY_TIME = 1072;
// The Format dialog's fill and shadow pages, the controls of their templates and those they make at run
// time, the pages' own captions, and the picture dialog's title and filter.
inline constexpr UINT IDD_FILL = 107, IDD_SHADOW = 1551;
inline constexpr UINT IDC_FORMAT_PREVIEW = 1190;
inline constexpr UINT IDC_FILL_PICTURES = 1191, IDC_FILL_GRADIENTS = 1192, IDC_FILL_COLOR = 1195,
                      IDC_FILL_SECOND_COLOR = 1196, IDC_FILL_POSITION_LABEL = 1185, IDC_FILL_POSITION = 1200,
                      IDC_FILL_WATERMARK = 1201, IDC_FILL_BROWSE = 1198, IDC_FILL_KIND = 1203,
                      IDC_FILL_KIND_LABEL = 1211;
inline constexpr UINT IDC_SHADOW_LIST = 1214;
inline constexpr UINT IDS_CHART_FILL_CAPTION = 13471, IDS_HEAD_FILL_CAPTION = 13472, IDS_BODY_FILL_CAPTION = 13473;
inline constexpr UINT IDS_INSERT_PICTURE = 130, IDS_PICTURE_FILTER = 12950;
// The document's hidden command that shows the Format dialog on a test text box.
inline constexpr UINT ID_FORMAT_TEXT_BOX_TEST = 13094;
// The PDF printer kit's object could not be made (posted to the main window).
inline constexpr UINT ID_PDF_PRINTER_INIT_FAILED = 61450;

// Running instances and the hand-over between them.
inline constexpr UINT IDS_IMPORT_PENDING_ACTION = 264;
inline constexpr UINT IDS_UNTITLED_DOCUMENT = 13306;  // the untitled name other instances' File New looks for
