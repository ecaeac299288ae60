// The chart style defaults' built-in look: the fonts, colours, shapes and pens a new document's charts
// start from.
#pragma once

class CKcxOptions;

// Every pooled reference of the record replaced by the built-in value (the old one released), the
// dates unset, grid lines and border set. The header and footer texts are the host's to give. Nothing
// happens before the library has started: there are no pools to refer into.
void SetBuiltInChartStyle(CKcxOptions& options);
