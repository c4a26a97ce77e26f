/*
 * Holds the scene recipes, the loaded scenes and the queue of scene changes for a run. Load and
 * Unload only queue a step; AdvanceOperations runs it later, and for a load that step is Activate,
 * which builds the scene from its recipe and raises onLoaded. Merge and DestroyAll act at once.
 * The persistent scene stands apart from the loaded ones and serves as the fallback when no scene
 * is active.
 */
#include "engine/scene/scenes.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : top_(new Node(std::move(name), nullptr)), buildIndex_(buildIndex) {
    // A top has no parent from which it could take this state.
    top_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    // Before its nodes go, which a routine of the scene may well be looking at.
    EndRoutinesOf(*this);
}

void Scene::Populate(const Node::Builder& build) {
    // While the top counts as inactive, the nodes that `build` adds stay asleep, so none wakes
    // before its siblings exist. Refresh then wakes the tree as a whole.
    top_->activeInHierarchy_ = false;
    Guarded(*top_, [&] { build(*top_); });
    RunLocal<Lifecycle>().Refresh(*top_);
}

namespace scenes {
namespace {

struct Recipe {
    std::string name;
    Node::Builder build;
};

struct Pending {
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> complete;
};

struct Stage {
    std::vector<Recipe> recipes;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Not part of `loaded`, so Count, At, Named and RemoveLoaded pass it by.
    Scene persistent{"Persistent", -1};
    Ref<Scene> active;
    std::vector<Pending> pending;
    Event<Scene&> onLoaded;
};

Stage& TheStage() {
    return RunLocal<Stage>();
}

// The index is the place in the order of registration. If a name was registered twice, the first
// one is found.
int BuildIndexOf(std::string_view name) {
    const auto& recipes = TheStage().recipes;
    const auto found = std::ranges::find(recipes, name, &Recipe::name);
    return found == recipes.end() ? -1 : static_cast<int>(found - recipes.begin());
}

void Remove(Scene& scene) {
    // The nodes are torn down while the scene is still listed, so Of can still tell where they
    // belong. If the active scene is the one that goes, the oldest one left takes over, or none.
    RunLocal<Lifecycle>().DestroyNow(scene.Top());
    std::erase_if(TheStage().loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
    if (!TheStage().active) TheStage().active = At(0);
}

void RemoveLoaded() {
    while (Count() > 0) Remove(*At(0));
}

void Activate(int buildIndex, LoadMode mode) {
    Stage& stage = TheStage();
    if (mode == LoadMode::Single) {
        RemoveLoaded();
        Time().sceneLoadedAt = Time().now;
    }
    // A copy, because a builder that registers another scene may make the vector move its
    // elements.
    const Recipe recipe = stage.recipes[buildIndex];
    const Ref<Scene> scene = *stage.loaded.emplace_back(std::make_unique<Scene>(recipe.name, buildIndex));
    // Set before Populate, so that ActiveTop already leads here while the first scene is built. An
    // additive load leaves the active scene as it was.
    if (!stage.active) stage.active = scene;
    scene->Populate(recipe.build);
    // Merge removes a scene at once, so code that ran during Populate may have ended this one.
    if (scene) stage.onLoaded.Raise(*scene);
}

std::shared_ptr<SceneOperation> Begin(std::function<void()> complete) {
    return TheStage().pending.emplace_back(std::make_shared<SceneOperation>(), std::move(complete)).operation;
}

std::shared_ptr<SceneOperation> Refuse(std::string_view scene) {
    log::Error("There is no scene {}", scene);
    // Already done, so that a caller who waits for isDone does not wait forever.
    return std::make_shared<SceneOperation>(SceneOperation{.progress = 1, .isDone = true});
}

// Tries the whole path from this node, then from each child in turn, depth first. A match that is
// inactive does not end an ActiveOnly search, which goes on below.
Ref<Node> FindBelow(const Node& node, std::string_view path, Search search, bool atAnyDepth) {
    const Ref<Node> found = node.Find(path);
    if (found && (search == Search::IncludeInactive || found->IsActiveInHierarchy())) return found;
    for (int i = 0; atAnyDepth && i < node.ChildCount(); ++i) {
        if (const Ref<Node> deeper = FindBelow(node.Child(i), path, search, true)) return deeper;
    }
    return {};
}

}  // namespace

void Register(std::string name, Node::Builder build) {
    TheStage().recipes.push_back({std::move(name), std::move(build)});
}

int RegisteredCount() {
    return static_cast<int>(TheStage().recipes.size());
}

bool IsRegistered(std::string_view name) {
    return BuildIndexOf(name) >= 0;
}

std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode) {
    return IsRegistered(name) ? Load(BuildIndexOf(name), mode) : Refuse(name);
}

std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= RegisteredCount()) return Refuse(std::to_string(buildIndex));
    return Begin([=] { Activate(buildIndex, mode); });
}

std::shared_ptr<SceneOperation> Unload(Ref<Scene> scene) {
    return Begin([scene] {
        // The scene may have gone between the call and this step, for instance when it was
        // unloaded twice.
        if (scene) Remove(*scene);
    });
}

void Merge(Scene& source, Scene& destination) {
    // Without this, merging a scene into itself would end by removing it.
    if (&source == &destination) return;
    for (const Ref<Node> root : source.Roots()) root->SetParent(destination.Top());
    // Handed over before Remove, which would otherwise make the oldest scene active instead of the
    // destination.
    if (Active() == source) SetActive(destination);
    Remove(source);
}

int Count() {
    return static_cast<int>(TheStage().loaded.size());
}

Ref<Scene> At(int index) {
    return index >= 0 && index < Count() ? TheStage().loaded[index].get() : nullptr;
}

Ref<Scene> Named(std::string_view name) {
    for (const auto& scene : TheStage().loaded) {
        if (scene->Name() == name) return *scene;
    }
    return {};
}

Ref<Scene> Of(const Node& node) {
    for (const auto& scene : TheStage().loaded) {
        if (node.IsInside(scene->Top())) return *scene;
    }
    // A node that lies in no loaded scene counts as persistent.
    return TheStage().persistent;
}

Ref<Scene> Active() {
    return TheStage().active;
}

void SetActive(Scene& scene) {
    TheStage().active = scene;
}

Event<Scene&>& OnLoaded() {
    return TheStage().onLoaded;
}

Node& ActiveTop() {
    return Active() ? Active()->Top() : PersistentTop();
}

Node& PersistentTop() {
    return TheStage().persistent.Top();
}

void MakePersistent(Node& node) {
    node.SetParent(PersistentTop(), true);
}

std::vector<Ref<Node>> Tops() {
    std::vector<Ref<Node>> tops;
    for (const auto& scene : TheStage().loaded) tops.emplace_back(scene->Top());
    tops.emplace_back(PersistentTop());
    return tops;
}

Ref<Node> Find(std::string_view path, Search search) {
    // "/GameController" loses its slash and is tried directly below each top only; "Canvas/Popups"
    // is tried at every depth.
    const bool rooted = path.starts_with('/');
    for (const Ref<Node> top : Tops()) {
        if (const Ref<Node> found = FindBelow(*top, path.substr(rooted ? 1 : 0), search, !rooted)) return found;
    }
    return {};
}

void AdvanceOperations() {
    auto& pending = TheStage().pending;
    // The count is taken once, so steps queued by a callback wait for the next call. A held step
    // does not stop those behind it.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i) {
        // Copied, since `complete` may queue more steps and so move the elements of `pending`.
        const Pending step = pending[i];
        step.operation->progress = SceneOperation::kHeldProgress;
        if (!step.operation->allowActivation) continue;
        step.complete();
        *step.operation = {.progress = 1, .isDone = true};
    }
    // A held load that nobody refers to any more can never be released.
    std::erase_if(pending, [](const Pending& step) {
        // A count of 1 means that only the queue still holds the operation.
        return step.operation->isDone || (!step.operation->allowActivation && step.operation.use_count() == 1);
    });
}

void DestroyAll() {
    // The loaded scenes go first, so their nodes can still reach the persistent ones while they
    // are torn down.
    RemoveLoaded();
    RunLocal<Lifecycle>().DestroyNow(PersistentTop());
    PersistentTop().DestroyChildren();
    RunLocal<Lifecycle>().DestroyPending();
}

}  // namespace scenes
}  // namespace engine
