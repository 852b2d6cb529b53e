#pragma once
#include <iosfwd>
#include <string>

namespace grey::scenario {

// Plays one scenario file against a fresh program; prints each failing step to `out`.
// True when every step held.
bool run_scenario_file(const std::string& path, std::ostream& out);

}  // namespace grey::scenario
