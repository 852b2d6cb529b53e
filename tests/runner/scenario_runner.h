#pragma once
#include <iosfwd>
#include <string>

namespace grey::scenario {

// Plays one scenario file against a fresh program; prints each failing step to `out`.
// True when every step held.
// With grab_folder, every window open at the end is saved there as a PNG picture,
// named after the file and the window, for looking at the layouts.
bool run_scenario_file(const std::string& path, std::ostream& out, const std::string& grab_folder = "");

}  // namespace grey::scenario
