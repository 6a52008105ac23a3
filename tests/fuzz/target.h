// What every fuzz target shares. A reader may refuse its input with a FatalError; anything else is a finding.
#pragma once

#include <string_view>

void tryInput(std::string_view text);
