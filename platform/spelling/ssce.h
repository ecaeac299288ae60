// The spelling engine's calls: one session per process, lexicons of words, and blocks of text checked a
// word at a time. Texts and paths pass in the ANSI code page (Windows-1252); every call runs on the
// user-interface thread. A negative result is one of the error codes below.
#pragma once

#include <cstdint>

#include "platform/win/handles.h"

using SSCE_S16 = int16_t;
using SSCE_S32 = int32_t;
using SSCE_U32 = uint32_t;
using SSCE_CHAR = char;

// Error codes.
inline constexpr SSCE_S16 SSCE_BAD_SESSION_ID_ERR = -2, SSCE_WORD_NOT_FOUND_ERR = -3, SSCE_FILE_NOT_FOUND_ERR = -4,
                          SSCE_UNKNOWN_ACTION_ERR = -6, SSCE_OUT_OF_MEMORY_ERR = -12, SSCE_INVALID_WORD_ERR = -19,
                          SSCE_BAD_LEXICON_ID_ERR = -7, SSCE_BUFFER_TOO_SMALL_ERR = -8,
                          SSCE_READ_ONLY_LEXICON_ERR = -9, SSCE_BAD_BLOCK_ID_ERR = -16, SSCE_FILE_READ_ERR = -22,
                          SSCE_FILE_WRITE_ERR = -23, SSCE_FILE_OPEN_ERR = -24, SSCE_UNKNOWN_LEX_FORMAT_ERR = -26;

// Result bits of SSCE_CheckWord and SSCE_CheckBlock.
inline constexpr SSCE_S16 SSCE_MISSPELLED_WORD_RSLT = 2, SSCE_DOUBLED_WORD_RSLT = 8, SSCE_END_OF_BLOCK_RSLT = 64;

// Options with a meaning here; the others are kept and change nothing.
inline constexpr SSCE_U32 SSCE_IGNORE_CAPPED_WORD_OPT = 1, SSCE_IGNORE_MIXED_CASE_OPT = 2,
                          SSCE_IGNORE_MIXED_DIGITS_OPT = 4, SSCE_IGNORE_ALL_CAPS_WORD_OPT = 8,
                          SSCE_REPORT_DOUBLED_WORD_OPT = 256, SSCE_IGNORE_NON_ALPHA_WORD_OPT = 262144,
                          SSCE_IGNORE_DOMAIN_NAMES_OPT = 2097152;

// The action of a lexicon entry that accepts its word.
inline constexpr SSCE_S16 SSCE_AUTO_IGNORE_ACTION = 105;

// The engine's own settings file: created when missing; SSCE_FILE_OPEN_ERR when it cannot be.
SSCE_S16 SSCE_SetIniFile(const SSCE_CHAR* path);
// The open session's number, SSCE_BAD_SESSION_ID_ERR while none is open.
SSCE_S16 SSCE_GetSid();
// Opens the process's one session (or answers the open one).
SSCE_S16 SSCE_OpenSession();
// Closes the session with every lexicon and block it holds; the bound dictionaries stay loaded.
SSCE_S16 SSCE_CloseSession(SSCE_S16 sid);
SSCE_S16 SSCE_SetAutoCorrect(SSCE_S16 on);
// A help file that is not there answers SSCE_FILE_NOT_FOUND_ERR; the engine never opens it.
SSCE_S16 SSCE_SetHelpFile(const SSCE_CHAR* path);
SSCE_U32 SSCE_SetOption(SSCE_S16 sid, SSCE_U32 option, SSCE_U32 value);
SSCE_S16 SSCE_SetMinSuggestDepth(SSCE_S16 depth);

// Main lexicons: read-only, opened from the main folder by a comma-separated list of file names that
// replaces the lexicons opened before. A file is a word list ("word" or "word<TAB>action" a line, UTF-8),
// or binds the system's dictionary of a bare name with a first line "#hunspell NAME" (optionally followed
// by the name whose affix rules it takes, for a dictionary that has none of its own).
SSCE_S16 SSCE_SetMainLexPath(const SSCE_CHAR* folder);
SSCE_S16 SSCE_SetMainLexFiles(const SSCE_CHAR* fileList);
// User lexicons: word lists from the user folder, written back when a word is added or they are cleared.
SSCE_S16 SSCE_SetUserLexPath(const SSCE_CHAR* folder);
SSCE_S16 SSCE_SetUserLexFiles(const SSCE_CHAR* fileList);
// The number of the open lexicon of that file name (case ignored); SSCE_BAD_LEXICON_ID_ERR for none.
SSCE_S16 SSCE_GetLexId(const SSCE_CHAR* fileName);
// The size of the lexicon's listing as SSCE_GetLex gives it (with its final empty entry), its format
// (0 a word list, 1 a bound dictionary) and language (may be null). Answers 0.
SSCE_S32 SSCE_GetLexInfo(SSCE_S16 sid, SSCE_S16 lexId, SSCE_S32* size, SSCE_S16* format, SSCE_S16* language);
// The entries "word<TAB>action", each ended by a NUL, then an empty entry; SSCE_BUFFER_TOO_SMALL_ERR when
// they do not fit. Answers the bytes written.
SSCE_S32 SSCE_GetLex(SSCE_S16 sid, SSCE_S16 lexId, SSCE_CHAR* buffer, SSCE_S32 size);
SSCE_S16 SSCE_ClearLex(SSCE_S16 sid, SSCE_S16 lexId);
SSCE_S16 SSCE_CloseLex(SSCE_S16 sid, SSCE_S16 lexId);
// A user lexicon that cannot be written back answers SSCE_FILE_WRITE_ERR and keeps the word for the session.
SSCE_S16 SSCE_AddToLex(SSCE_S16 sid, SSCE_S16 lexId, const SSCE_CHAR* word, SSCE_S16 action,
                       const SSCE_CHAR* otherWord);
// A temporary lexicon in memory (the file name is not used), writable, gone with the session.
SSCE_S16 SSCE_CreateLex(SSCE_S16 sid, const SSCE_CHAR* fileName, SSCE_S16 language);

// 0 for an accepted word, else SSCE_MISSPELLED_WORD_RSLT. The replacement buffer is emptied.
SSCE_S16 SSCE_CheckWord(SSCE_S16 sid, const SSCE_CHAR* word, SSCE_CHAR* replacement, SSCE_S16 replacementSize);
// The bound dictionaries' suggestions, NUL-separated, ended by an empty entry, at most min(depth,
// scoreCount) of them and as many as fit the buffer; scores (when given) fall from 100. Answers the count.
SSCE_S16 SSCE_Suggest(SSCE_S16 sid, const SSCE_CHAR* word, SSCE_S16 depth, SSCE_CHAR* suggestions,
                      SSCE_S32 suggestionsSize, SSCE_S16* scores, SSCE_S16 scoreCount);

// A block over a copy of the text's first `length` bytes; its cursor stands on the first word. Words are
// runs of letters and digits with apostrophes inside; an Internet or file address is one word.
SSCE_S16 SSCE_OpenBlock(SSCE_S16 sid, SSCE_CHAR* text, SSCE_S32 length, SSCE_S32 size, SSCE_S16 copy);
// Any of the out values may be null. Answers 0.
SSCE_S32 SSCE_GetBlockInfo(SSCE_S16 sid, SSCE_S16 blockId, SSCE_S32* length, SSCE_S32* size, SSCE_S32* cursor,
                           SSCE_S32* wordCount);
// To the next word's start; SSCE_WORD_NOT_FOUND_ERR after the last word (the cursor then stands at the end).
SSCE_S16 SSCE_NextBlockWord(SSCE_S16 sid, SSCE_S16 blockId);
// To the word under the offset, or the first one after it.
SSCE_S16 SSCE_SetBlockCursor(SSCE_S16 sid, SSCE_S16 blockId, SSCE_S32 cursor);
// From the cursor's word on, to the first word not accepted: the cursor on its start, the word in the
// first buffer, SSCE_MISSPELLED_WORD_RSLT (or SSCE_DOUBLED_WORD_RSLT for a repeated word while that is
// reported). SSCE_END_OF_BLOCK_RSLT when none is left.
SSCE_S16 SSCE_CheckBlock(SSCE_S16 sid, SSCE_S16 blockId, SSCE_CHAR* word, SSCE_S16 wordSize, SSCE_CHAR* other,
                         SSCE_S16 otherSize);
SSCE_S16 SSCE_CloseBlock(SSCE_S16 sid, SSCE_S16 blockId);

// Background checking of an edit control: the rich edit marks its words itself through the block
// calls, so this answers 0 and does nothing.
SSCE_S16 SSCE_CheckCtrlBackground(HWND edit, SSCE_S16 color, SSCE_S16 interval);
