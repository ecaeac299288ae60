// The end of a swap: the user told the outcome, the product started again (unless an installer takes
// over) and the RUN programs started in order.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/swapwright/flipper_opts.h"

// The message's text for the outcome (at most 511 characters).
std::string SwapOutcomeText(const CFlipperOpts& options, bool succeeded);
// Shows the outcome with the product as caption.
void TellSwapOutcome(const CFlipperOpts& options, bool succeeded);
// Starts the product and the RUN programs, each logged "Launching %s\n".
void StartAfterSwap(const CFlipperOpts& options, const std::vector<std::string>& runList, const std::string& programFolder,
                    FILE* log);
