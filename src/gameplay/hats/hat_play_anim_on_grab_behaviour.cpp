/*
 * Subscribes one handler to the four grab events, so any of them plays all the animations and a
 * single sound.
 */
#include "gameplay/hats/hat_play_anim_on_grab_behaviour.h"

#include "gameplay/hats/hat_decoration.h"

void HatPlayAnimOnGrabBehaviour::PlayAnimations() {
    if (IsAnyPopupOpen()) return;
    // Names pair with animators by index; at() throws if there are fewer names, and surplus names
    // are ignored.
    for (std::size_t i = 0; i < _animator.size(); ++i) _animator[i]->Play(_animName.at(i));
    PlayHatSfx(_sfxName);
}

void HatPlayAnimOnGrabBehaviour::OnEnable() {
    for (Event<>* event : GrabEvents()) event->Subscribe(*this, &HatPlayAnimOnGrabBehaviour::PlayAnimations);
}

void HatPlayAnimOnGrabBehaviour::OnDisable() {
    // GrabEvents dereferences this reference, so it must be checked first.
    if (!_grabBehaviour) return;
    for (Event<>* event : GrabEvents()) event->Unsubscribe(*this);
}

std::array<Event<>*, 4> HatPlayAnimOnGrabBehaviour::GrabEvents() const {
    GrabBehaviour& grab = *_grabBehaviour;
    return {&grab.OnGrabEgg, &grab.OnGrabGem, &grab.OnGrabCoin, &grab.OnGrabPinata};
}
