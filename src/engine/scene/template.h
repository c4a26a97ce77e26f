#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A recipe for a tree of nodes: a builder function, or the resource path under which one is registered.
class Template {
public:
    Template() = default;
    Template(std::string path) : name_(std::move(path)) {}
    Template(const char* path) : name_(path) {}
    Template(std::string name, Node::Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    // Whether there is anything to instantiate.
    explicit operator bool() const;

    // Builds a copy, named after the last part of the path, and brings it to life.
    // An unknown path is logged as an error and gives nothing.
    Ref<Node> Instantiate(Node& parent) const;
    Ref<Node> Instantiate() const;  // As a root node of the active scene.

    // The component T on the new copy's root.
    template <class T>
    Ref<T> Instantiate(Node& parent) const {
        const Ref<Node> root = Instantiate(parent);
        return root ? root->Get<T>() : nullptr;
    }

private:
    std::string name_;
    Node::Builder build_;
};

// Paths are matched whatever their case.
void RegisterTemplate(std::string_view path, Node::Builder build);
std::vector<std::string> TemplatePaths();

}  // namespace engine
