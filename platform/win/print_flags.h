// The printing flags and codes of the device-mode, print-dialog and page-setup interfaces, with their
// Windows values (stored settings and hosts compare them as numbers).
#pragma once

#include "platform/win/types.h"

// DEVMODEW dmFields: which fields hold a value.
inline constexpr DWORD DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8,
                       DM_SCALE = 0x10, DM_COPIES = 0x100, DM_DEFAULTSOURCE = 0x200, DM_PRINTQUALITY = 0x400,
                       DM_COLOR = 0x800, DM_DUPLEX = 0x1000, DM_YRESOLUTION = 0x2000, DM_COLLATE = 0x8000,
                       DM_FORMNAME = 0x10000;
// DocumentProperties modes: fill the output buffer, take the input buffer's values.
inline constexpr DWORD DM_OUT_BUFFER = 0x2, DM_IN_BUFFER = 0x8;
inline constexpr WORD DM_SPECVERSION = 0x0401;
inline constexpr SHORT DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2;
// DEVMODEW dmPaperSize: the driver's paper numbers.
inline constexpr SHORT DMPAPER_LETTER = 1, DMPAPER_LETTERSMALL = 2, DMPAPER_TABLOID = 3, DMPAPER_LEDGER = 4,
                       DMPAPER_LEGAL = 5, DMPAPER_STATEMENT = 6, DMPAPER_EXECUTIVE = 7, DMPAPER_A3 = 8, DMPAPER_A4 = 9,
                       DMPAPER_A4SMALL = 10, DMPAPER_A5 = 11, DMPAPER_B4 = 12, DMPAPER_B5 = 13, DMPAPER_FOLIO = 14,
                       DMPAPER_QUARTO = 15, DMPAPER_10X14 = 16, DMPAPER_11X17 = 17, DMPAPER_NOTE = 18,
                       DMPAPER_ENV_9 = 19, DMPAPER_ENV_10 = 20, DMPAPER_ENV_11 = 21, DMPAPER_ENV_12 = 22,
                       DMPAPER_ENV_14 = 23, DMPAPER_CSHEET = 24, DMPAPER_DSHEET = 25, DMPAPER_ESHEET = 26,
                       DMPAPER_ENV_DL = 27, DMPAPER_ENV_C5 = 28, DMPAPER_ENV_C3 = 29, DMPAPER_ENV_C4 = 30,
                       DMPAPER_ENV_C6 = 31, DMPAPER_ENV_C65 = 32, DMPAPER_ENV_B4 = 33, DMPAPER_ENV_B5 = 34,
                       DMPAPER_ENV_B6 = 35, DMPAPER_ENV_ITALY = 36, DMPAPER_ENV_MONARCH = 37,
                       DMPAPER_ENV_PERSONAL = 38, DMPAPER_USER = 256;

// PRINTDLG Flags.
inline constexpr DWORD PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4,
                       PD_NOPAGENUMS = 0x8, PD_COLLATE = 0x10, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40,
                       PD_RETURNDC = 0x100, PD_RETURNDEFAULT = 0x400, PD_ENABLEPRINTTEMPLATE = 0x4000,
                       PD_USEDEVMODECOPIES = 0x40000, PD_USEDEVMODECOPIESANDCOLLATE = 0x40000,
                       PD_DISABLEPRINTTOFILE = 0x80000, PD_HIDEPRINTTOFILE = 0x100000;

// PAGESETUPDLGW Flags.
inline constexpr DWORD PSD_DEFAULTMINMARGINS = 0x0, PSD_MINMARGINS = 0x1, PSD_MARGINS = 0x2,
                       PSD_INTHOUSANDTHSOFINCHES = 0x4, PSD_INHUNDREDTHSOFMILLIMETERS = 0x8,
                       PSD_DISABLEMARGINS = 0x10, PSD_DISABLEPRINTER = 0x20, PSD_DISABLEORIENTATION = 0x100,
                       PSD_DISABLEPAPER = 0x200, PSD_RETURNDEFAULT = 0x400;

// CommDlgExtendedError's answers for the printing dialogs.
inline constexpr DWORD PDERR_NODEFAULTPRN = 0x1008, PDERR_DNDMMISMATCH = 0x1009, PDERR_PRINTERNOTFOUND = 0x100B,
                       PDERR_DEFAULTDIFFERENT = 0x100C;
