/*
 * Sets one image's sprite, from a toy row or from a toy's id.
 */
#pragma once

#include <string>

#include "engine/prelude.h"

struct Toy;

// Shows a toy's picture.
class ToyImageController : public Component {
public:
    void Init(const Toy& toy);
    void Init(const std::string& toyId);

    Ref<Image> toyImage;
};
