/*
 * Keeps the tree of nodes, in which each node owns its children and components, and works out
 * where they lie. Changes to the tree or to active flags go through the Lifecycle, which makes the
 * callbacks follow, and changes that affect sizes invalidate the layout. World transforms and
 * sizes are not cached but computed up through the parents on request, so most placement setters
 * just store a value. The top of a scene has no parent; Detach, SiblingIndex and SetWorldPosition
 * need one and must not be called on it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

Routine DestroyLater(Ref<Node> node, double gameSeconds) {
    // The node owns this routine, and DestroyNow ends a node's routines before freeing it, so the
    // node is still there after the wait.
    co_await Seconds(gameSeconds);
    node->Destroy();
}

}  // namespace

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent) {
    ++RunLocal<Lifecycle>().nodeCount;
}

Node::~Node() {
    --RunLocal<Lifecycle>().nodeCount;
}

Node& Node::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string Node::Path() const {
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + "/" + name_ : name_;
}

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name), this));
    // A new node has no components to call back, so copying the flag is enough and no Refresh is
    // needed.
    child.activeInHierarchy_ = activeInHierarchy_;
    InvalidateLayout();
    return child;
}

Node& Node::BuildChild(std::string name, const Builder& build) {
    Node& child = AddChild(std::move(name));
    // While dormant, the subtree only attaches its components. Both flags are set so that the
    // Refresh below sees a change from inactive to active and creates the finished tree in one go.
    child.dormant_ = true;
    child.activeInHierarchy_ = false;
    Guarded(child, [&] { build(child); });
    child.dormant_ = false;
    RunLocal<Lifecycle>().Refresh(child);
    return child;
}

Ref<Node> Node::Parent() const {
    // The top of a scene is not reported as a parent, so Path starts with the name of the node
    // below it.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // The caller becomes the owner. parent_ still points to the old parent, which SetSiblingIndex
    // relies on.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    InvalidateLayout();
    return self;
}

Node& Node::SetParent(Node& parent, bool keepWorldPlacement) {
    if (parent.IsInside(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
    const Affine before = ToWorld();
    const float rotationBefore = WorldRotation();
    parent.children_.push_back(Detach());
    parent_ = &parent;
    if (keepWorldPlacement) {
        const Vec2 scaleNow = ToWorld().Scale();
        // A node of world scale 2 that would have 4 under the new parent gets its own scale
        // halved. Zero or negative scales are left as they are, which also avoids dividing by
        // zero.
        if (scaleNow.x > 0 && scaleNow.y > 0) scale_ *= before.Scale() / scaleNow;
        rotation_ += rotationBefore - WorldRotation();
        SetWorldPosition(before.origin);
    }
    RunLocal<Lifecycle>().Refresh(*this);
    return *this;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node& Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The node is already out of the list: of three siblings two remain, so an index of 9 becomes
    // 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
    return *this;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // Siblings may share a name. For "a/b", when the first "a" has no "b", the next "a" is
        // tried.
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name, Search search) const {
    for (const auto& child : children_) {
        // An inactive child hides its whole subtree from this search, but the node searched from
        // is not tested itself.
        if (search == Search::ActiveOnly && !child->active_) continue;
        if (child->name_ == name) return *child;
        if (const Ref<Node> found = child->FindDescendant(name, search)) return found;
    }
    return {};
}

Node& Node::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RunLocal<Lifecycle>().Refresh(*this);
    return *this;
}

void Node::Destroy() {
    if (std::exchange(beingDestroyed_, true)) return;
    RunLocal<Lifecycle>().DestroyLater(*this);
    InvalidateLayout();
}

void Node::DestroyAfter(double gameSeconds) {
    StartRoutine(*this, DestroyLater(*this, gameSeconds));
}

void Node::DestroyChildren() {
    // Destroy only queues the child, so the list does not change during the loop.
    for (const auto& child : children_) child->Destroy();
}

void Node::Attach(std::unique_ptr<Component> component, unsigned phases) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.phases_ = phases;
    added.OnAttach();
    // On an inactive node, OnCreate and OnEnable wait for the Refresh that activates it.
    if (activeInHierarchy_) RunLocal<Lifecycle>().Refresh(added);
}

bool Node::AnyComponent(Search search, const std::function<bool(Component&)>& visit) const {
    if (search == Search::ActiveOnly && !activeInHierarchy_) return false;
    return std::ranges::any_of(components_, [&](const auto& component) { return visit(*component); }) ||
           std::ranges::any_of(children_, [&](const auto& child) { return child->AnyComponent(search, visit); });
}

Node& Node::SetPosition(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::SetRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::SetScale(Vec2 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::SetWorldPosition(Vec2 position) {
    const Affine parent = parent_->ToWorld();
    // A parent squashed to zero scale has no inverse, so the node stays where it is.
    if (parent.Determinant() == 0) return *this;
    // position_ counts from the anchor point: for a target of (50, 80) in the parent and an anchor
    // point of (40, 60) it becomes (10, 20).
    return SetPosition(parent.Inverse().Point(position) - ParentRect().At(glm::mix(anchorMin_, anchorMax_, pivot_)));
}

float Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + rotation_ : 0;
}

Affine Node::ToWorld() const {
    return parent_ ? parent_->ToWorld() * ToParent(ParentRect()) : Affine{};
}

Affine Node::ToParent(const Rect& parentRect) const {
    return Affine::From(parentRect.At(glm::mix(anchorMin_, anchorMax_, pivot_)) + position_, rotation_, scale_);
}

Vec2 Node::Size() const {
    // Between spread anchors extraSize_ is added to the parent's share: anchors 0 and 1 in a
    // parent 300 wide with an extra of -20 give 280.
    return anchorMin_ == anchorMax_ ? extraSize_ : extraSize_ + ParentRect().Size() * (anchorMax_ - anchorMin_);
}

Node& Node::SetSize(Vec2 size) {
    constexpr float kUnnoticeable = 0.001f;
    const Vec2 change = size - Size();
    if (std::abs(change.x) < kUnnoticeable && std::abs(change.y) < kUnnoticeable) return *this;
    // For that width of 280, asking for 250 moves the extra from -20 to -50.
    extraSize_ = anchorMin_ == anchorMax_ ? size : extraSize_ + change;
    InvalidateLayout();
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    // With both anchors in one point, before and after, the size does not depend on the parent and
    // the layout stays valid.
    if (min != max || anchorMin_ != anchorMax_) InvalidateLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

Node& Node::Place(Vec2 position, Vec2 size, Vec2 anchor) {
    return SetAnchor(anchor).SetPosition(position).SetSize(size);
}

Node& Node::Stretch(Margins margins) {
    SetAnchors({0, 0}, {1, 1});
    extraSize_ = {-margins.left - margins.right, -margins.top - margins.bottom};
    // With a parent 100 wide, margins 10 and 20 and pivot 0.5, the extra is -30 and the position
    // 10 - 15 = -5. The pivot then lies at 45 and the 70 wide node spans 10 to 80.
    return SetPosition(Vec2(margins.left, margins.bottom) + extraSize_ * pivot_);
}

Rect Node::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Rect{};
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {-size * pivot_, size * (1.0f - pivot_)};
}

Rect Node::LocalRect(const Rect& parentRect) const {
    const Vec2 size = extraSize_ + parentRect.Size() * (anchorMax_ - anchorMin_);
    return {-size * pivot_, size * (1.0f - pivot_)};
}

Node& Node::SetSortingOrder(std::optional<int> order) {
    sortingOrder_ = order;
    return *this;
}

}  // namespace engine
