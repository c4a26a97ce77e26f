/*
 * Builds the sprite path from the toy's lowercased id; an id that finds no toy leaves the picture
 * unchanged.
 */
#include "progression/opening/toy_image_controller.h"

#include "engine/core/strings.h"
#include "progression/catalogs/toy_manager.h"

void ToyImageController::Init(const Toy& toy) {
    toyImage->sprite = "Toys/" + engine::ToLower(toy.id);
}

void ToyImageController::Init(const std::string& toyId) {
    if (const Toy* toy = ToyManager::Instance()->GetToy(toyId)) Init(*toy);
}
