/*
 * Ties a title label and a description label to the keys given to FillModal.
 */
#pragma once

#include <string>

#include "engine/prelude.h"

// A toy's name and description.
class ShowToyModalController : public Component {
public:
    void FillModal(const std::string& titleKey, const std::string& descriptionKey);

    Ref<Label> title;
    Ref<Label> description;
};
