/*
 * Has mkdtemp fill in the X's of `path_` in place, and ignores a failure to delete the folder.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tumbletta-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
