#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

// A loaded scene: a name and its root nodes.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& Name() const { return top_->Name(); }
    int BuildIndex() const { return buildIndex_; }
    std::vector<Ref<Node>> Roots() const { return top_->Children(); }
    // The unseen parent of the root nodes: add to it, or search from it.
    Node& Top() const { return *top_; }

    // Builds the nodes, then brings them all to life.
    void Populate(const Node::Builder& build);

private:
    std::unique_ptr<Node> top_;
    int buildIndex_;
};

// A load or unload in progress. Scenes change at the start of a frame, never inside a callback.
struct SceneOperation {
    static constexpr float kHeldProgress = 0.9f;

    float progress = 0;
    bool isDone = false;
    bool allowActivation = true;  // While false, a load stays at kHeldProgress.
};

enum class LoadMode { Single, Additive };

namespace scenes {

// The order of registration gives the build indexes; the run begins with scene 0.
void Register(std::string name, Node::Builder build);
bool IsRegistered(std::string_view name);
int RegisteredCount();

// An unknown scene is logged as an error, and its operation is done at once.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Unload(Ref<Scene> scene);
// Moves every root node of `source` to `destination`; `source` is gone afterwards.
void Merge(Scene& source, Scene& destination);

// The loaded scenes, oldest first.
int Count();
Ref<Scene> At(int index);
Ref<Scene> Named(std::string_view name);
Ref<Scene> Of(const Node& node);
Ref<Scene> Active();
void SetActive(Scene& scene);
Event<Scene&>& OnLoaded();

// The parent for new root nodes of the active scene, and that for nodes which outlive every scene.
Node& ActiveTop();
Node& PersistentTop();
void MakePersistent(Node& node);
// The tops of the loaded scenes, then the persistent one.
std::vector<Ref<Node>> Tops();

// "/GameController" names a root node; "Canvas/Popups" may begin at any depth.
Ref<Node> Find(std::string_view path, Search search = Search::ActiveOnly);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<Node> top : Tops()) {
        for (const Ref<T> found : top->GetAllInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    for (const Ref<Node> top : Tops()) {
        if (const Ref<T> found = top->GetInChildren<T>(search)) return found;
    }
    return {};
}

// For the Runtime.
void AdvanceOperations();
void DestroyAll();

}  // namespace scenes
}  // namespace engine
