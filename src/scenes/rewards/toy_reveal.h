#pragma once

#include <vector>

#include "engine/prelude.h"
#include "foundation/data/rows/collectibles.h"
#include "foundation/data/rows/eggs.h"

// The show in the new-toy popup: the egg shakes and bursts, and out come the toy, its stars and its name.
class ToyReveal : public Component {
public:
    // A toy that came from no egg starts at the burst.
    void Play(const Toy& shown, const Egg* from);

    Ref<Node> stage;
    Ref<Node> egg;
    Ref<Image> eggWhole;
    Ref<Image> eggTop;
    Ref<Image> eggBottom;
    Ref<Image> flash;
    Ref<Node> halo;
    Ref<Image> rays;
    Ref<Image> backdropRays;
    Ref<Node> toy;
    Ref<Node> stars;
    Ref<CanvasGroup> words;
    Ref<Node> button;
    std::vector<Ref<ParticleSystem>> bursts;

private:
    Routine Run(float from);
    // Both take the seconds since the burst, which are negative while the egg shakes.
    void PoseEgg(float time);
    void PoseToy(float time);

    Color light;
};
