// The registered message numbers, each taken by its name when first needed.
#include "libs/pagequilt/tpp_messages.h"

#include "platform/mfc/registered_message.h"

extern "C" {
// Keeps the shared message numbers and fills each one on demand, the five the preview handles
// together and the two for the main window one at a time.
UINT __TPP_SET_LANDSCAPE = 0;
UINT __TPP_SET_PORTRAIT = 0;
UINT __TPP_SET_IMAGE_SIZE = 0;
UINT __TPP_QUERY_TILE_DESC = 0;
UINT __TPP_PRINT_CROP_AND_PAGE = 0;
UINT __TPP_DEVMODE_OVERRIDE = 0;
UINT __TPP_DEVMODE_USERUPDATED = 0;
}

namespace pagequilt {

// Windows gives the same number for the same name throughout a session, so registering from
// several places agrees. A failed registration returns 0, which leaves the variable unset and lets
// the next call try again.
UINT Registered(UINT& number, const wchar_t* name) {
  if (number == 0) number = RegisterWindowMessage(name);
  return number;
}

void RegisterPreviewMessages() {
  Registered(__TPP_SET_LANDSCAPE, L"807AACAA-2F53-4961-9E65-D12EBB497A4F");
  Registered(__TPP_SET_PORTRAIT, L"27BA6AE8-87A3-4b1a-8F90-19CA3593DE08");
  Registered(__TPP_SET_IMAGE_SIZE, L"ED85F9AA-6D5B-407e-9E4B-60D90EB0E631");
  Registered(__TPP_QUERY_TILE_DESC, L"01549749-AB41-4ae2-96DA-B9175404E3F5");
  Registered(__TPP_PRINT_CROP_AND_PAGE, L"23ABAEAF-B1E5-4404-B647-EB4B0F21E85D");
}

UINT DevModeOverrideMessage() { return Registered(__TPP_DEVMODE_OVERRIDE, L"2B474D76-A57F-4a84-8479-9D602385009B"); }

UINT DevModeUserUpdatedMessage() {
  return Registered(__TPP_DEVMODE_USERUPDATED, L"B1D23210-B0BC-4c23-AB60-A60A74267365");
}

}  // namespace pagequilt
