/*
 * Makes a uniquely named folder on construction, deletes its whole tree on destruction, and moves
 * whole files in and out as byte strings.
 */
#include "tests/engine/platform/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dressup-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern's own buffer, so path_ is set only
    // after it succeeds.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error_code a failed removal is ignored; an exception leaving the destructor would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempDir::Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine::test
