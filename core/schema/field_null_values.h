// The value classes the document schema names, each made with its null value.
#pragma once

#include <memory>
#include <string_view>

#include "core/styles/field_data.h"

// A new value of the class the schema names ("CNumberField<unsigned long>", "CBlobField<char, 32>",
// "CMemoField", ...) holding its null value; null for a name that is not one of the schema's classes.
// A stored long is 32 bits; an enumeration is stored as its 32-bit value with all bits set as its null.
std::unique_ptr<CFieldData> NewNullValue(std::string_view valueClass);
