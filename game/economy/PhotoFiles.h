#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// "/Screenshot" N ".png" in the folder. Only the number enters the name.
std::string PhotoPath(const std::string& folder, int number);
// The folder, created when missing; throws engine::MissingReference when none is set.
std::string PhotoFolder(const std::string& folder);
// The first number from `from` on whose name in the folder is free (a link there takes it).
int NextFreePhoto(const std::string& folder, int from);
// A folder stands at the path (not a link to one).
bool IsFolder(const std::string& path);
// Creates the file and writes it; throws std::runtime_error when it cannot, when anything is
// already at the name (a link included), and leaves nothing behind when the write fails.
void WritePhoto(const std::string& path, const std::vector<std::uint8_t>& png);
// Writes the file whether or not one is there: whatever stands at the name (an older file, a
// link) is replaced, never written through. Throws std::runtime_error when it cannot.
void ReplacePhoto(const std::string& path, const std::vector<std::uint8_t>& png);

}  // namespace game
