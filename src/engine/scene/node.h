#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace engine {

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

enum class Search { ActiveOnly, IncludeInactive };

// Tells the layout pass that a size, a text or the set of active nodes has changed.
void InvalidateLayout();

// An object of a scene: a transform, a rectangle, components and children. Later siblings draw on top.
class Node final : public Object {
public:
    using Builder = std::function<void(Node&)>;

    ~Node() override;

    const std::string& Name() const { return name_; }
    Node& SetName(std::string name);
    std::string Path() const;  // "Canvas/Popups/PopupStore"
    std::string Describe() const override { return Path(); }

    // Tree.
    Node& AddChild(std::string name);
    // Adds a child that comes to life only after `build` has added and wired all of it.
    Node& BuildChild(std::string name, const Builder& build);
    Ref<Node> Parent() const;  // Empty for a scene's root nodes.
    // Keeps the local placement unless told otherwise.
    Node& SetParent(Node& parent, bool keepWorldPlacement = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    std::vector<Ref<Node>> Children() const;
    bool IsInside(const Node& ancestor) const;  // True for the node itself too.
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    Node& SetAsFirstSibling() { return SetSiblingIndex(0); }
    Node& SetAsLastSibling() { return SetSiblingIndex(parent_->ChildCount() - 1); }
    Ref<Node> Find(std::string_view path) const;  // "Panel/Close", from this node; inactive ones too.
    Ref<Node> FindDescendant(std::string_view name, Search search = Search::IncludeInactive) const;

    // Life. A destroyed node stays in place, and usable, until the end of the frame.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    Node& SetActive(bool active);
    void Destroy();
    void DestroyAfter(double gameSeconds);
    void DestroyChildren();
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    // Components. On a live node OnCreate and OnEnable run inside Add.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const;  // This node first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::IncludeInactive) const;  // This node first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::IncludeInactive) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform. The position is that of the pivot, measured from the anchor; both are the centre at first.
    Vec2 Position() const { return position_; }
    Node& SetPosition(Vec2 position);
    Node& SetX(float x) { return SetPosition({x, position_.y}); }
    Node& SetY(float y) { return SetPosition({position_.x, y}); }
    float Rotation() const { return rotation_; }
    Node& SetRotation(float degrees);
    Vec2 Scale() const { return scale_; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    Node& SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    Affine ToWorld() const;
    Affine ToParent(const Rect& parentRect) const;

    // Rectangle. Along an axis on which the anchors lie apart, the node stretches with its parent.
    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Node& SetWidth(float width) { return SetSize({width, Size().y}); }
    Node& SetHeight(float height) { return SetSize({Size().x, height}); }
    Vec2 Pivot() const { return pivot_; }
    Node& SetPivot(Vec2 pivot);
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    Node& SetAnchors(Vec2 min, Vec2 max);
    // Anchor, position and size in one go: Place({0, -60}, {200, 64}, anchor::kTop).
    Node& Place(Vec2 position, Vec2 size, Vec2 anchor = anchor::kCentre);
    // Fills the parent, less the margins.
    Node& Stretch(Margins margins = {});
    bool IsStretched() const { return anchorMin_ != anchorMax_; }
    Rect LocalRect() const;
    Rect LocalRect(const Rect& parentRect) const;

    // Trees are drawn and touched by ascending order, then in tree order. A node without one takes its parent's.
    std::optional<int> SortingOrder() const { return sortingOrder_; }
    Node& SetSortingOrder(std::optional<int> order);

private:
    friend class Lifecycle;
    friend class Scene;

    Node(std::string name, Node* parent);
    void Attach(std::unique_ptr<Component> component, unsigned phases);
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const;
    // Visits this tree's components until `visit` answers true.
    bool AnyComponent(Search search, const std::function<bool(Component&)>& visit) const;

    std::string name_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 extraSize_{0, 0};  // The size beyond what the anchors span.
    Vec2 pivot_ = anchor::kCentre;
    Vec2 anchorMin_ = anchor::kCentre;
    Vec2 anchorMax_ = anchor::kCentre;
    float rotation_ = 0;
    std::optional<int> sortingOrder_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;  // Being built or torn down.
    bool beingDestroyed_ = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    // Only classes that override a per-frame callback are visited for it.
    using Inherited = void (Component::*)();
    constexpr bool noStep = requires {
        requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    };
    constexpr bool noFrame = requires {
        requires std::same_as<decltype(&T::OnFrame), Inherited>;
    };
    constexpr bool noLateFrame = requires {
        requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };

    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), (noStep ? 0 : PhaseBit(FramePhase::PhysicsStep)) |
                                                      (noFrame ? 0 : PhaseBit(FramePhase::Frame)) |
                                                      (noLateFrame ? 0 : PhaseBit(FramePhase::LateFrame)));
    return *component;
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (const Ref<T> found = node->Get<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInChildren(Search search) const {
    T* found = nullptr;
    AnyComponent(search, [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    AnyComponent(search, [&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
        return false;
    });
    return all;
}

}  // namespace engine
