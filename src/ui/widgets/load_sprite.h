#pragma once

#include <string>

#include "engine/prelude.h"

// Shows one of a folder's sprites, by name.
class UILoadSprite : public Component {
public:
    Ref<Image> image;

    void SetColor(Color color) { image->color = color; }
    // Shows or hides the image; it hides Component::SetEnabled, since this component has nothing else to switch.
    void SetEnabled(bool enabled) { image->SetEnabled(enabled); }
};

class UILoadSpriteFromAtlas : public UILoadSprite {
public:
    std::string atlas;  // What comes before the name in a sprite's path, such as "Icons/".

    void ShowSprite(const std::string& name) { image->sprite = Sprite(atlas + name); }
};

class UILoadSpriteFromResources : public UILoadSprite {
public:
    void ShowSprite(const std::string& name) { image->sprite = Sprite("Toys/" + name); }
};
