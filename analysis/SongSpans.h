#pragma once
// Where the hook finder finds the detail of a long song again (HookFinder::DetailSource):
// spans decoded from the song's file by the player's decoder (analysis/SpanDecoder.h),
// which seeks straight to them, mixed to mono and brought to the rate asked for.
#include <string>

#include "analysis/HookFinder.h"

HookFinder::DetailSource SpansOfFile(std::string path);
