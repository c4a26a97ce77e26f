#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "services/localization/text_key.h"

// Keeps the label on its node showing the text of a key, through every change of language.
class LocalizeMe : public engine::Component {
public:
    explicit LocalizeMe(TextKey key = {}, engine::FormatArgs values = {})
        : textToLocalize(key), valuesToFormat(std::move(values)) {}

    // Binds the label on `node` to a key, adding the component if the node has none.
    static void Bind(engine::Node& node, TextKey key, engine::FormatArgs values = {});

    // Answers the text now shown, or the key when the node has no label.
    std::string UpdateLocalizationKey(TextKey key, engine::FormatArgs values = {});
    void DoReplace();

    void OnCreate() override;
    void OnEnable() override;

    std::string textToLocalize;
    engine::FormatArgs valuesToFormat;

private:
    bool translated_ = false;
    bool subscribed_ = false;
};
