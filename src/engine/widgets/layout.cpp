/*
 * Runs the enabled layouts whenever the shared stale flag is set. Layouts join the list on
 * enabling and leave it on disabling; Stack and Grid compute corners from the parent's bottom
 * left, with y upwards, and place children through PutAt.
 */
#include "engine/widgets/layout.h"

#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

struct Layouts {
    std::vector<Ref<Layout>> running;
    bool stale = false;
};

std::vector<Node*> ChildrenToArrange(const Node& parent) {
    std::vector<Node*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (child.IsActive() && !child.IsBeingDestroyed() && !child.Get<IgnoreLayout>()) children.push_back(&child);
    }
    return children;
}

// `corner` is the child's bottom left, measured from the parent's.
void PutAt(Node& child, Vec2 corner, Vec2 size) {
    // Place takes the pivot's position: a corner at (10, 20) with size 100 by 50 and a central
    // pivot gives (60, 45).
    child.Place(corner + size * child.Pivot(), size, anchor::kBottomLeft);
}

}  // namespace

void InvalidateLayout() {
    RunLocal<Layouts>().stale = true;
}

void UpdateLayout() {
    // Each pass carries a change of size one level up or down the tree.
    constexpr int kMostPasses = 8;
    Layouts& layouts = RunLocal<Layouts>();
    // The flag is cleared before the pass, so a change made during it asks for another. The limit
    // stops layouts that keep disturbing each other, and a flag still set then waits for the next
    // call.
    for (int pass = 0; pass < kMostPasses && std::exchange(layouts.stale, false); ++pass) {
        // Walks a copy, since an Arrange may enable or disable layouts and so alter the list.
        for (const Ref<Layout> layout : std::vector(layouts.running)) {
            if (layout) Guarded(layout, [&] { layout->Arrange(); });
        }
    }
}

void Layout::OnEnable() {
    RunLocal<Layouts>().running.emplace_back(this);
    InvalidateLayout();
}

void Layout::OnDisable() {
    std::erase(RunLocal<Layouts>().running, Ref(this));
}

void Stack::Arrange() {
    const int along = axis == Axis::Row ? 0 : 1;
    const int across = 1 - along;
    const Margins& padding = settings.padding;
    const Vec2 border(padding.left + padding.right, padding.top + padding.bottom);
    std::vector<Node*> children = ChildrenToArrange(GetNode());
    // Positions grow upwards, so the last child is placed first and the first ends on top.
    if (axis == Axis::Column) std::ranges::reverse(children);

    // Starting one spacing short cancels the extra gap: three children of 50 with spacing 10 give
    // 170, and no children give 0.
    float length = children.empty() ? 0 : -settings.spacing;
    for (const Node* child : children) length += child->Size()[along] + settings.spacing;
    Vec2 room = GetNode().Size() - border;
    if (settings.fit) {
        room[along] = length;
        GetNode().SetSize(room + border);
    }

    float next = (room[along] - length) * settings.align[along];
    for (Node* child : children) {
        Vec2 size = child->Size();
        if (settings.stretch) size[across] = room[across];
        Vec2 corner = (room - size) * settings.align;
        corner[along] = next;
        PutAt(*child, corner + Vec2(padding.left, padding.bottom), size);
        next += size[along] + settings.spacing;
    }
}

void Grid::Arrange() {
    const std::vector<Node*> children = ChildrenToArrange(GetNode());
    const int columns = std::max(1, settings.columns);
    const int count = static_cast<int>(children.size());
    const Vec2 step = settings.cell + settings.spacing;
    // The row count rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. With no children
    // the lone spacing would go negative, hence the floor of 0.
    const Vec2 used = glm::max(step * Vec2(columns, (count + columns - 1) / columns) - settings.spacing, 0.0f);
    const Margins& padding = settings.padding;
    if (settings.fit) GetNode().SetHeight(used.y + padding.top + padding.bottom);

    // Read after the fit above, which may have changed the height.
    const Vec2 room = GetNode().Size();
    const Vec2 first((room.x + padding.left - padding.right - used.x) / 2, room.y - padding.top - settings.cell.y);
    for (int i = 0; i < count; ++i)
        PutAt(*children[i], first + step * Vec2(i % columns, -(i / columns)), settings.cell);
}

}  // namespace engine
