#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "scenes/theme/parts.h"

// Parts that are touched.
namespace theme {

inline constexpr Vec2 kButtonSize{220, 64};

struct ButtonParts {
    Node& node;
    Button& button;
    Node& face;  // Put whatever should sink with the button in here.
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> label;

    // OnClick(popup, &PopupBuySlot::BuySlot), or with a lambda that must not outlive `owner`.
    template <class Owner, class Action>
    ButtonParts OnClick(Owner& owner, Action action) const {
        button.onClick.Subscribe(owner, std::move(action));
        return *this;
    }

    // Shows the registry's popup of that name.
    ButtonParts Opens(std::string popupName) const;
};

// A button with nothing on its face yet, or with just a picture. One smaller than a fingertip is touched beyond its
// edge.
ButtonParts BareButton(Node& parent, std::string name, const At& at, Sprite background = {});
// The usual button; kButtonSize unless `at` has a size. The icon, if any, stands before the words.
ButtonParts PillButton(Node& parent, std::string name, const Words& words, const At& at, Hue hue = Hue::Green,
                       Sprite icon = {});
// Its label is the price, beside the currency's icon.
ButtonParts PriceButton(Node& parent, std::string name, Sprite currency, const At& at, Hue hue = Hue::Green);
// Square and round, with only an icon; 56 across unless `at` has a size.
ButtonParts IconButton(Node& parent, std::string name, Sprite icon, const At& at, Hue hue = Hue::Blue);
ButtonParts RoundButton(Node& parent, std::string name, Sprite icon, const At& at, Hue hue = Hue::Blue);
Sprite ButtonSprite(Hue hue);

Toggle& Switch(Node& parent, std::string name, const At& at);
Toggle& Checkbox(Node& parent, std::string name, const At& at);
Slider& SliderBar(Node& parent, std::string name, const At& at);
InputField& Field(Node& parent, std::string name, const Words& placeholder, const At& at);
Dropdown& Chooser(Node& parent, std::string name, const At& at);

}  // namespace theme
