#pragma once

#include "engine/prelude.h"
#include "framework/cheats/registry/cheat_value.h"

// The input for one parameter of a cheat.
class ParameterUIElement : public Component {
public:
    void Initialize(const std::string& shortType, const std::string& name);
    // Nothing when what was typed is not of the parameter's type.
    std::optional<OrvelFramework::Cheats::CheatValue> GetObjectValue() const;
    std::string GetStringValue() const;
    void ResetValues();

    Ref<Label> title;
    Ref<InputField> noBoolParameter;
    Ref<Toggle> boolParameter;

private:
    bool IsBool() const { return type == "Boolean"; }

    std::string type;
};
