// The main window's menu bar (menu 128), the chart views' arrange menu (menu 253) and the arrange
// choices alone (menu 367). The menu bar has its ten popups; each holds the items whose commands the
// program has so far, and the items its upkeep finds by position.
#include "app/resources/main_menus.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace yarnlog {

namespace {

// Builds the menus as nested values and registers them under three resource ids. An item pairs a
// label with either a command id or a braced list of further items, so popups nest inside popups,
// as in Chart, Presentation Options, Step Through Events, Order. The arrange commands are written
// once, in ArrangeMenu; ArrangeChoices takes the contents of its popup, so a change there reaches
// both resources. Each builder returns a fresh value and shares no state with the others, and
// RegisterMainMenus calls them all.
MenuTemplate MainMenu() {
  // A default-constructed item, with neither label nor command set here, stands for a separator;
  // this one is copied wherever a popup needs a line.
  const MenuItemTemplate separator;
  // Because some items are found by position, adding, removing or moving an item shifts those
  // after it, and separators count too. In File, counted from 0, the first separator is 4, Save is
  // 5 and Recent File is 15. The popups with empty lists hold their places as well, so Chart stays
  // at 6 and Help at 9. In a label, & marks the mnemonic, and the text after \t only shows a
  // shortcut; the key itself works through the accelerator table.
  return {
      {L"&File",
       {{L"&New\tCtrl+N", ID_FILE_NEW},
        {L"&Open...\tCtrl+O", ID_FILE_OPEN},
        {L"&Close", ID_CLOSE_FILE},
        {L"Close Al&l", ID_CLOSE_ALL_FILES},
        separator,
        {L"&Save\tCtrl+S", ID_FILE_SAVE},
        {L"Save &As...", ID_FILE_SAVE_AS},
        separator,
        {L"Pu&blish",
         {{L"PDF Document", 13200},
          {L"&HTML Document", 12917},
          {L"&Graphic Document",
           {{L"&JPG", 12918}, {L"G&IF", 13193}, {L"&TIF", 13356}, {L"&BMP", 12920}, {L"&PNG", 12919}}}}},
        {L"Send To", {{L"Mail Recipient", 13202}, {L"PDF Viewer", 13203}}},
        separator,
        {L"&Import...", ID_FILE_IMPORT},
        {L"&Export...", ID_FILE_EXPORT},
        {L"Pac&kage for Sharing...", ID_FILE_PACKAGE_FOR_SHARING},
        separator,
        {L"Recent File", ID_FILE_MRU_FILE1},
        separator,
        {L"E&xit", ID_APP_EXIT}}},
      {L"&Edit",
       {{L"&Undo\tCtrl+Z", ID_UNDO},
        {L"&Redo\tCtrl+Y", ID_REDO},
        separator,
        {L"Select All\tCtrl+A", ID_SELECT_ALL},
        separator,
        {L"&Add Event...\tCtrl+Shift+N", ID_ADD_EVENT},
        {L"&Delete Event\tCtrl+D", ID_DELETE_EVENT},
        separator,
        {L"&Search...\tCtrl+F", ID_SEARCH_EVENTS},
        {L"Select by Category", {{L"Unassigned", 13207}}}}},
      {L"&View",
       {{L"&Event Entry", ID_VIEW_EVENT_ENTRY},
        {L"&Chronology", ID_VIEW_CHRONOLOGY},
        {L"C&hart", ID_VIEW_CHART},
        separator,
        {L"&Toolbars", {{L"Standard", ID_VIEW_TOOLBAR}, {L"&Status Bar", ID_VIEW_STATUS_BAR}}},
        separator,
        {L"Chart List", 13394},
        {L"Style Selector", 13180},
        {L"Theme List", 13179},
        separator,
        {L"&Zoom",
         {{L"Fit to window", 12935},
          separator,
          {L"25%", 12941},
          {L"33%", 13285},
          {L"50%", 12940},
          {L"66%", 13286},
          {L"75%", 12939},
          {L"100%", 12938},
          {L"125%", 13287},
          {L"150%", 13183},
          {L"200%", 12937},
          {L"300%", 13288},
          {L"400%", 12936},
          separator,
          {L"Zoom In", 12870},
          {L"Zoom Out", 12871}}}}},
      {L"&Insert",
       {{L"&Annotation...", 1212}, {L"Picture", {{L"Clip Art...", 12974}, {L"From File...", 12952}}}}},
      {L"For&mat",
       {{L"Auto-Arrange Events", ID_AUTO_ARRANGE_EVENTS},
        separator,
        {L"Title...", 12826},
        {L"Footer...", 12951},
        {L"Time Scale...", 12942},
        {L"Background...", 13188},
        {L"Legend...", 13190},
        {L"Connectors...", 13189},
        separator,
        {L"&Event Style...", 12977},
        {L"Text &Box...", 13187},
        {L"&Picture...", 13186},
        separator,
        {L"Gridlines", 12831},
        {L"Border", 12997},
        separator,
        {L"Event Text Positioning",
         {{L"Automatic", 13357}, {L"Inside Event", 13358}, {L"Right of Event", 13360}, {L"Left of Event", 13359}}}}},
      {L"Time &Scale", {}},
      {L"&Chart",
       {{L"New Flag Chart", 13270},
        {L"New Bar Chart", 13271},
        {L"Duplicate", 13265},
        {L"Rename", 13278},
        {L"Delete", 13266},
        separator,
        {L"Show Event Info", 13382},
        {L"Customize...", 13395},
        separator,
        {L"Show in Presentation", 13267},
        {L"Presentation Options",
         {{L"Fit Height", 13281},
          {L"Step Through Events",
           {{L"On", 13273},
            separator,
            {L"Order", {{L"by Time", 13385}, {L"by Category", 13386}}},
            {L"Justify", {{L"Right", 13274}, {L"Center", 13275}}},
            {L"Highlight", {{L"None", 13280}, {L"Glow", 13276}, {L"Fade", 13277}}}}}}},
        separator,
        {L"Presentation\tF5", 13095}}},
      {L"&Tools", {}},
      {L"&Window",
       {{L"&Next", ID_NEXT_INSTANCE}, {L"&Previous", ID_PREVIOUS_INSTANCE}, separator, {L"&Windows...", ID_WINDOW_LIST}}},
      {L"&Help",
       {{L"&Contents...\tF1", ID_HELP_CONTENTS},
        {L"Quick Start &Guide", ID_HELP_QUICK_START},
        {L"PowerPoint\u00AE How to", ID_HELP_POWERPOINT},
        {L"Take the Tour", ID_HELP_TOUR},
        separator,
        {L"Frequently Asked &Questions", ID_HELP_FAQ},
        {L"&Kestrane Online", ID_HELP_WEB_PAGE},
        {L"Check for &Updates...", ID_CHECK_FOR_UPDATES},
        separator,
        {L"&About Kestrane...", ID_APP_ABOUT}}},
  };
}

// Staircase and Compact use the same two labels, so only the command ids tell the four choices
// apart. ArrangeChoices reads front().popup of the result, so the Arrange popup must stay the
// first item, and the list must never be empty.
MenuTemplate ArrangeMenu() {
  return {{L"Arrange",
           {{L"Staircase",
             {{L"All Events", ID_ARRANGE_STAIRCASE_ALL}, {L"By Category", ID_ARRANGE_STAIRCASE_BY_CATEGORY}}},
            {L"Compact", {{L"All Events", ID_ARRANGE_COMPACT_ALL}, {L"By Category", ID_ARRANGE_COMPACT_BY_CATEGORY}}}}}};
}

// The arrange choices themselves, without the "Arrange" popup around them.
MenuTemplate ArrangeChoices() { return ArrangeMenu().front().popup; }

}  // namespace

void RegisterMainMenus() {
  // The accelerator table is registered under this same id through its own function, so a change
  // of the id has to be made for both.
  RegisterMenuResource(IDR_MAINFRAME, MainMenu());
  // This menu has a single top-level item, Arrange, with Staircase and Compact one level down.
  RegisterMenuResource(IDR_ARRANGE_MENU, ArrangeMenu());
  // Here Staircase and Compact are the top-level items themselves, so code that picks a popup by
  // position needs one step less than in the menu above.
  RegisterMenuResource(IDR_ARRANGE_CHOICES, ArrangeChoices());
}

}  // namespace yarnlog
