#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What ships with the application, by path: no extension, any case. Pictures lie under "art/", sounds under "audio/".
namespace engine::resources {

// The folder "assets" beside the running program.
std::string Folder();

// The form in which paths are compared.
std::string Key(std::string_view path);

// The file behind a path, or nothing. These log nothing.
std::optional<std::string> File(std::string_view path);
std::optional<std::string> Text(std::string_view path);
// The keys of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

// Replaces a text for this run; with no text, makes it missing. For tests.
void OverrideText(std::string_view path, std::optional<std::string> text);

// Logs one error a run for this path.
void ReportBroken(std::string_view path, std::string_view problem);

namespace detail {
void Store(std::string_view path, std::any asset);
std::any* Stored(std::string_view path);
}  // namespace detail

// Configuration records that the scenes provide and the game looks up by path.
template <class T>
void Register(std::string_view path, T asset) {
    detail::Store(path, std::move(asset));
}

template <class T>
T* Load(std::string_view path) {
    return std::any_cast<T>(detail::Stored(path));
}

}  // namespace engine::resources
