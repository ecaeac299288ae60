// The dialogs' texts name the product where they say "%PRODUCT%".
#pragma once

#include "platform/win/cstring.h"

CString WithProductName(const CString& text, const CString& product);
