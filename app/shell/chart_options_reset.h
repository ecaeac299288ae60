// The chart style defaults' built-in values: the presets of the format bundle as they reach the record.
#pragma once

class CKcxOptions;

// Every pooled reference of the record replaced by the built-in value (the old one released), the
// dates unset, the texts, grid lines and border set.
void ResetChartOptionsToDefaults(CKcxOptions& options);
