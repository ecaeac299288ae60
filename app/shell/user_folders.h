// The user's folders: the shell's folders by number, the documents and pictures folders and the
// program's folders below the documents folder. Empty when a folder is not there.
#pragma once

#include "platform/win/cstring.h"

// The shell folder of the CSIDL number (the desktop's XDG folders).
CString GetShellFolderPath(int csidl);
CString GetDocumentsFolder();
// The XDG pictures folder, else "My Pictures" in the documents folder.
CString GetPicturesFolder();
// "My Vuvazovas" in the documents folder, made when missing and create is set. The first call of the
// process that finds it writes its folder settings ("Desktop.ini").
CString GetMyVuvazovasFolder(bool create);
// "Themes" and "Categories" in "My Vuvazovas", each made when missing; nothing is made without a
// documents folder.
CString GetUserThemesFolder();
CString GetCategoriesFolder();
