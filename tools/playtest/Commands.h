// The commands of playtest (see docs/playtest.md).
#pragma once

#include "harness/Harness.h"

namespace larkspur
{

// Carries out one line and returns its answer, a line of JSON. Never throws.
std::string RunCommand(Harness& harness, std::string_view line);

// A whole number, another number or a string; a record or list is saved as its text. Throws for anything else.
engine::StoreValue ParseStoreValue(std::string_view json);

} // namespace larkspur
