/*
 * Places a node once, at creation, for landscape or portrait; nothing here follows a later
 * rotation.
 */
#include "ui/adaptation/orientation_adapters.h"

#include "ui/adaptation/screen_shape.h"

void ScaleRectTransformDependingScreenOrientation::OnCreate() {
    GetNode().SetScale(IsLandscape() ? scaleLandscape : scalePortrait);
}

void ChangeTransformDependingScreenOrientation::OnCreate() {
    // The base sets the scale; without this call only the position would be chosen.
    ScaleRectTransformDependingScreenOrientation::OnCreate();
    GetNode().SetPosition(IsLandscape() ? positionLandscape : positionPortrait);
}

void SetRectTransformDepedingScreenOrientation::OnCreate() {
    const Node& model = IsLandscape() ? *setLandscape : *setPortraitscape;
    GetNode().SetPosition(model.Position()).SetSize(model.Size());
}
