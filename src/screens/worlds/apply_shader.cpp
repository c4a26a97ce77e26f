/*
 * Creates an island's art when the component is enabled, destroys it when disabled, and switches
 * its pictures between plain and locked by changing sprite names.
 */
#include "screens/worlds/apply_shader.h"

std::string ApplyShader::ArtPath(int worldID) {
    return fmt::format("MachineUI/UIWorld_{:04}", worldID);
}

void ApplyShader::HasShader(bool value) {
    usesShader = value;
    // Before the art exists the flag is just stored, and OnEnable applies it.
    if (firstChild) Repaint({}, true, usesShader);
}

void ApplyShader::OnEnable() {
    firstChild = Template(ArtPath(worldID)).Instantiate(GetNode());
    if (usesShader) Apply({}, true);
}

void ApplyShader::OnDisable() {
    if (const Ref<Node> art = std::exchange(firstChild, {})) art->Destroy();
}

void ApplyShader::Repaint(Ref<Node> go, bool isFirstRun, bool locked) {
    Ref<Node> start = go ? go : GetNode();
    if (isFirstRun && !firstChild && start->ChildCount() > 0) start = start->Child(0);
    for (const Ref<Image> image : start->GetAllInChildren<Image>()) {
        if (&image->GetNode() == start.Get()) continue;
        std::string name = image->sprite.Name();
        // Strips the ending before adding it, so locking twice does not double it.
        if (name.ends_with(material)) name.resize(name.size() - material.size());
        if (locked) name += material;
        if (Sprite::Exists(name)) image->sprite = name;
    }
}
