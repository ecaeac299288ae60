// The string table entries and the main menu of the program, its own pictures and its pane templates.
#include "app/resources/program_resources.h"

#include "app/dialogs/which_events_dlg.h"
#include "app/resources/about_template.h"
#include "app/resources/add_event_template.h"
#include "app/resources/edit_categories_template.h"
#include "app/resources/auto_arrange_template.h"
#include "app/resources/custom_dictionary_template.h"
#include "app/resources/date_range_template.h"
#include "app/resources/fill_shadow_templates.h"
#include "app/resources/import_wizard_templates.h"
#include "app/resources/main_accelerators.h"
#include "app/resources/main_menus.h"
#include "app/resources/preferences_spelling_template.h"
#include "app/resources/program_pictures.h"
#include "app/resources/resource_ids.h"
#include "app/resources/search_templates.h"
#include "app/resources/small_dialog_templates.h"
#include "app/resources/start_screen_template.h"
#include "app/resources/theme_list_template.h"
#include "app/resources/time_increments_template.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace yarnlog {

// Registers what the program later looks up by number: first the strings, with the menus and
// accelerators among them, then the pictures and cursors, and last the dialog templates. It hands
// each group to a registering function and keeps nothing itself, so it has to run before the first
// window, dialog or message that needs one of these ids. It returns nothing and checks no result.
// A new resource takes effect only when its table entry or its registering call is added here.
void RegisterProgramResources() {
  // The order of the parts inside a string matters. IDR_MAINFRAME follows MFC's document string,
  // seven parts split by line breaks: window title, document name, name for new files, file
  // filter, extension, registered type id and registered type name. A part left empty must still
  // keep its line break, or the later ones move up. Texts with %s, %d or %ld are printf-style
  // formats, so the number, order and types of these marks must stay in step with the arguments
  // they are filled from.
  RegisterStringTable({
      {AFX_IDS_APP_TITLE, L"Kestrane"},
      {IDR_MAINFRAME, L"Kestrane\nUntitled\nKestrane\nKestrane File (*.kcxp)\n.kcxp\nKCX_Professional.Document\n"
                      L"Kestrane Document"},
      {IDS_PRODUCTION_LINE, L"Produced on @TODAY."},
      {IDS_CHART_UNTITLED, L"Untitled"},
      {IDS_PRODUCT_NAME, L"Kestrane"},
      {IDS_MAX_CHARTS, L"Maximum number of Bookmarks has been reached."},
      {IDS_BOOKMARK_EXISTS, L"Bookmark name already exists."},
      {IDS_COLUMN_EVENT_NAME, L"Event Name"},
      {IDS_COLUMN_CATEGORY, L"Category"},
      {IDS_COLUMN_START_DATE, L"Start Date"},
      {IDS_COLUMN_END_DATE, L"End Date"},
      {IDS_COLUMN_START_TIME, L"Start Time"},
      {IDS_COLUMN_END_TIME, L"End Time"},
      {IDS_COLUMN_PLACE, L"Place"},
      {IDS_COLUMN_NOTES, L"Notes"},
      {IDS_COLUMN_SOURCES, L"Sources"},
      {IDS_USER_FOLDERS_FAILED, L"Creation of user data folders failed."},
      {IDS_PUBLISH_NO_PALETTE, L"Could not load system palette."},
      {IDS_PUBLISH_NO_DC, L"Could not create Device Context."},
      {IDS_PUBLISH_TOO_BIG, L"Chart is too big to be published to file.  Reduce the size of the chart before trying again."},
      {IDS_PUBLISH_UNKNOWN_ERROR, L"An unkown error has occured."},
      {IDS_PUBLISH_IMAGE_ERROR, L"An error occured while exporting the chart to an image.\n\n%ld: %s"},
      {IDS_THEME_NOT_FOUND, L"Selected theme file cannot be found."},
      {IDS_NOT_A_DOCUMENT, L"%s: Not a valid Kestrane file."},
      {IDS_NEWER_DOCUMENT, L"Cannot open file.  \"%s\" was created with %s %s.  You have %s %s."},
      {IDS_EXPORT_TITLE, L"Export"},
      {IDS_PACKAGE_DONE, L"Package for Sharing completed for \"%s\"."},
      {IDS_PACKAGE_CANCELED, L"Package for Sharing canceled for \"%s\"."},
      {IDS_PACKAGE_FAILED, L"Package for Sharing encountered an error with \"%s\". Process terminated."},
  });
  // The main window.
  RegisterStringTable({
      {IDS_IMPORT_RESULTS_QUESTION, L"Would you like to view import results?"},
      {IDS_EVENTS_IN_FILE, L"%d of %d events in file"},
      {IDS_NEEDS_BROWSER, L"Internet Explorer 4.0 or higher must be installed in order to use this feature."},
      {IDS_PAGE_COUNT, L"%ld x %ld pages"},
      {IDS_DELETE_EVENTS_QUESTION, L"Delete selected event(s)?"},
  });
  // Running instances and the hand-over between them.
  RegisterStringTable({
      {IDS_IMPORT_PENDING_ACTION,
       L"The import from Quillary cannot proceed until you complete your pending action.\n\nPlease complete your "
       L"pending operation, select another instance of Vuruzudo or launch a new one. Then send your key facts again."},
      {IDS_UNTITLED_DOCUMENT, L"Untitled.kcxp"},
  });
  // The Help menu's web pages and the update check's "what's new" page. These are the maker's pages;
  // a build of ours names no real site, so the addresses lie under the reserved ".invalid" domain.
  RegisterStringTable({
      {IDS_FAQ_ADDRESS, L"https://www.kestrane.invalid/faq"},
      {IDS_WEB_SITE_ADDRESS, L"https://www.kestrane.invalid/"},
      {IDS_TOUR_ADDRESS, L"https://www.kestrane.invalid/tour"},
      {IDS_WHATS_NEW_ADDRESS, L"https://www.kestrane.invalid/whatsnew"},
  });
  // The chart commands.
  RegisterStringTable({
      {IDS_AT_LEAST_ONE_CHART, L"You should have at least one chart in the list. The chart will not be deleted."},
      {IDS_DELETE_CHART_QUESTION, L"Are you sure you want to delete this chart?"},
  });
  // Publishing and mail, with the framework's mail messages.
  RegisterStringTable({
      {12917, L"Publish the Vuruzudo as an HTML file\nPublish HTML"},
      {12918, L"Publish the Vuruzudo as a JPEG image\nPublish JPEG"},
      {12919, L"Publish the Vuruzudo as a PNG image\nPublish PNG"},
      {12920, L"Publish the Vuruzudo as a BMP image\nPublish BMP"},
      {AFX_IDP_FAILED_MAPI_LOAD, L"The mail system could not be loaded."},
      {AFX_IDP_FAILED_MAPI_SEND, L"The mail program could not send the message."},
  });
  // Command texts are kept apart from the menus, in the string tables under the command's own id,
  // so a changed id must change in both places. By MFC's convention the part before the line break
  // is the status bar text and the part after it the tooltip: ID_APP_EXIT gives "Quit Kestrane"
  // and "Exit".
  RegisterMainMenus();
  RegisterMainAccelerators();
  // The main window's own commands and the style editor's captions.
  RegisterStringTable({
      {ID_APP_EXIT, L"Quit Kestrane\nExit"},
      {ID_CLOSE_FILE, L"Close the Vuruzudo file\nClose"},
      {ID_CLOSE_ALL_FILES, L"Close all Vuruzudo files\nClose all"},
      {ID_NEXT_INSTANCE, L"Next Vuruzudo"},
      {ID_PREVIOUS_INSTANCE, L"Previous Vuruzudo"},
      {ID_WINDOW_LIST, L"List all open Vuvazovas"},
      {ID_VIEW_TOOLBAR, L"Show or hide the Standard Toolbar\nToggle Standard Toolbar"},
      {ID_VIEW_STATUS_BAR, L"Show or hide the Status Toolbar\nToggle StatusBar"},
      {IDS_EDIT_EVENT, L"Edit Event"},
      {IDS_EDIT_EVENT_STYLE, L"Edit Event Style"},
      {IDS_EDIT_BAR_EVENT_STYLE, L"Edit Event Style"},
      {IDS_EDIT_ANNOTATION_STYLE, L"Edit Annotation Style"},
      {IDS_EDIT_PICTURE_STYLE, L"Edit Picture Style"},
      {IDS_EDIT_TIME_SCALE_STYLE, L"Edit Time Scale Style"},
      {IDS_EDIT_LEGEND_STYLE, L"Edit Legend Style"},
      {IDS_EDIT_TITLE_STYLE, L"Edit Title Style"},
      {IDS_EDIT_FOOTER_STYLE, L"Edit Footer Style"},
      {IDS_EDIT_BACKGROUND_STYLE, L"Edit Background Style"},
      {IDS_EDIT_CONNECTOR_STYLE, L"Edit Connector Style"},
  });

  // The status toolbar's buttons: status text, a line break and the tooltip.
  RegisterStringTable({
      {ID_VIEW_EVENT_ENTRY, L"Switch to Event Entry view\nEvent Entry\n"},
      {ID_VIEW_CHART, L"Switch to Chart view\nChart"},
      {ID_VIEW_CHRONOLOGY, L"Switch to Chronology view\nChronology"},
      {ID_PRESENT_CURRENT_CHART, L"Presentation from Current Chart\nPresent Current Chart"},
      {13346, L"Edit Time Scale Date Range\nEdit Time Scale Date Range"},
  });
  // The first call draws every picture and packs it as a DIB or PNG, so that work is done here and
  // not when a picture is first shown. The table is a function-local static and is registered by
  // address, which stays valid after this function returns.
  RegisterProgramPictures();
  // Both cursor ids end up on the same stock shape, IDC_HAND. IDC_PRESENT_PAN is also the id of a
  // raw-data PNG in the picture table; the resource type keeps the two apart.
  RegisterCursorResource(IDC_LINK_HAND, IDC_HAND);
  // The presentation's pan: the platform's cursors are stock shapes, so the grabbing hand is the hand.
  RegisterCursorResource(IDC_PRESENT_PAN, IDC_HAND);
  RegisterCustomDictionaryTemplate();
  RegisterPreferencesSpellingTemplate();
  // The start screen's card picture is drawn for a dialog of 245 x 190 units in a 9-point font. A
  // change to the template's size or font needs the same change in StartScreenCard, or picture and
  // dialog no longer match.
  RegisterStartScreenTemplates();
  RegisterThemeListTemplate();
  RegisterTimeIncrementsTemplate();
  RegisterDateRangeTemplate();
  RegisterFillAndShadowTemplates();
  RegisterImportWizardTemplates();
  RegisterSmallDialogTemplates();
  RegisterAddEventTemplates();
  RegisterEditCategoriesTemplates();
  RegisterSearchTemplates();
  RegisterAutoArrangeTemplate();
  // The About box's banner is not part of this call: it is registered with the pictures above, as
  // IDR_ABOUT_BANNER. The template registered after this one is declared with its dialog under
  // app/dialogs, not in a template header beside the others.
  RegisterAboutTemplate();
  // The new chart's question.
  RegisterWhichEventsTemplate();
}

}  // namespace yarnlog
