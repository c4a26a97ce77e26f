/*
 * Makes a tree of nodes from a template. Instantiate takes the template's own builder first, then
 * one registered under its path, then a sprite of that path, and logs an error if there is none.
 * Both kinds of builder go through BuildChild, so the copy wakes only when it is complete.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, Node::Builder> builders;
};

// Null if the path is unknown. The pointer stays good while further templates are registered, as a
// map does not move its elements.
const Node::Builder* Registered(std::string_view path) {
    const auto& builders = RunLocal<Registry>().builders;
    const auto found = builders.find(resources::Key(path));
    return found == builders.end() ? nullptr : &found->second;
}

// The path of a sprite stands for an image of it, which fits into its parent if that has a size.
void BuildPicture(Node& node, const std::string& path) {
    const Ref<Node> parent = node.Parent();
    const bool parentHasRoom = parent && !parent->LocalRect().IsEmpty();
    node.Add<Image>(Sprite(path));
    if (parentHasRoom) node.SetPivot(anchor::kCentre).Stretch();
}

}  // namespace

Template::operator bool() const {
    return build_ || Registered(name_) || Sprite::Exists(name_);
}

Ref<Node> Template::Instantiate(Node& parent) const {
    const Node::Builder* build = build_ ? &build_ : Registered(name_);
    // "Popups/Store" gives "Store". Without a slash, rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    const std::string name = name_.substr(name_.rfind('/') + 1);
    if (build) return parent.BuildChild(name, *build);
    if (Sprite::Exists(name_)) return parent.BuildChild(name, [this](Node& node) { BuildPicture(node, name_); });
    log::Error("Missing template \"{}\"", name_);
    return {};
}

Ref<Node> Template::Instantiate() const {
    return Instantiate(scenes::ActiveTop());
}

void RegisterTemplate(std::string_view path, Node::Builder build) {
    // emplace leaves an existing entry alone, so the first builder stays in use.
    if (!RunLocal<Registry>().builders.emplace(resources::Key(path), std::move(build)).second) {
        log::Error("The template \"{}\" is registered twice", path);
    }
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, build] : RunLocal<Registry>().builders) paths.push_back(path);
    return paths;
}

}  // namespace engine
