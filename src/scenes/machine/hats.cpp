/*
 * Dresses the heroine in a hat and gives some hats a life of their own. BuildHat adds the picture
 * of the hat, then looks the number up in kDecorations and runs the function found there, if any.
 * Those functions add loose parts, particles and sounds, and tie them to one of three triggers: a
 * tap, a tap that opens or closes, or a grab. Poses are functions of a time from 0 to 1, which an
 * animator calls. The order of steps matters: Tappable moves what the hat already holds into a new
 * parent, which changes the parts' local positions.
 */
#include "scenes/machine/hats.h"

#include "gameplay/hats/fly_behaviour.h"
#include "gameplay/hats/gribble_hat_behaviour.h"
#include "gameplay/hats/hat_clicked_animation_behaviour.h"
#include "gameplay/hats/hat_clicked_particle_emiter.h"
#include "gameplay/hats/hat_play_anim_on_grab_behaviour.h"
#include "scenes/theme/theme.h"

namespace {

using theme::At;
using Pose = std::function<void(float)>;

// Motion names its states with these, and OnTap and OnGrab pass kPlay on to the behaviours, so the
// two sides agree on the name.
constexpr char kRest[] = "Rest";
constexpr char kPlay[] = "Play";

enum class Layer { UnderHat, OverHat };

// Places are measured from the centre of her body.
struct Dressing {
    Node& hat;  // The whole hat, which takes the taps unless a part does.
    // The claw's root, which must already have its GrabBehaviour and ViewController, since some
    // hats look them up while they are built.
    Node& view;

    // Siblings are drawn in order, so a part under the hat goes before the "Worn" picture and the
    // others stay after it. The name is also the name of the sprite.
    Node& Part(const std::string& name, Vec2 position, Layer layer) const {
        Node& part = theme::Picture(hat, name, "Hats/Parts/" + name, {.position = position}).GetNode();
        return layer == Layer::UnderHat ? part.SetAsFirstSibling() : part;
    }

    // Makes the hat take taps up to this height.
    template <class T>
    T& Tappable(float height) const {
        constexpr float kWidth = 100, kBrim = 10;
        // The area reaches from the brim at 10 up to `height`: for 115 it is 105 high around 62.5.
        Node& area = theme::Group(hat, "HatDecoration", {{0, (height + kBrim) / 2}, {kWidth, height - kBrim}});
        // A shake of the area then shakes all that she wears.
        for (const Ref<Node> worn : hat.Children()) {
            // Subtracting the area's position keeps everything where it was on screen. With a
            // height of 125 the area's centre is at 67.5, so a part at 88 now has a local y of
            // 20.5. Poses that start from a part's position must therefore read it after this
            // call.
            if (worn.Get() != &area) worn->SetParent(area).SetPosition(worn->Position() - area.Position());
        }
        return area.Add<T>();
    }
};

// With half a cycle, as in Wave(t / 2), it rises from 0 to 1 and comes back to 0 once, which suits
// a single swell. Whole cycles also end at 0, so a pose built on them repeats without a jump.
float Wave(float t, float cycles = 1) {
    return std::sin(2 * engine::kPi * cycles * t);
}

// An animator that rests in the pose's start, and goes through the pose when told to play.
Animator& Motion(Node& part, float seconds, const Pose& pose, bool loop = false) {
    // Rest shows the pose at 0 and follows Play, so a pose should end as it began, or the part
    // jumps when Rest takes over.
    return part.Add<Animator>()
        .AddState({.name = kRest, .length = 0, .pose = [pose](float) { pose(0); }})
        .AddState({.name = kPlay, .length = seconds, .loop = loop, .pose = pose, .next = kRest});
}

ParticleSystem& Particles(Node& parent, Vec2 position, ParticleSystem::Settings settings) {
    // Overrides whatever the settings say, so that particles wait for a tap instead of bursting
    // out when the hat appears.
    settings.playOnEnable = false;
    return theme::Group(parent, "Particles", {.position = position}).Add<ParticleSystem>(std::move(settings));
}

// All particles at once, thrown into the upper half circle and then pulled down. Suits a single
// tap.
ParticleSystem::Settings Burst(std::vector<Sprite> sprites, std::vector<Color> colors, int count) {
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .duration = 0,
            .speed = {70, 240},
            .direction = {0, 180},
            .gravity = 260,
            .drag = 1.5f};
}

// Particles that keep coming at `rate` a second until they are stopped. Suits the hats that a tap
// turns on and off.
ParticleSystem::Settings Stream(Sprite sprite, std::vector<Color> colors, float rate) {
    return {.sprites = {std::move(sprite)},
            .colors = std::move(colors),
            .rate = rate,
            .loop = true,
            .area = {90, 20},
            .lifetime = {0.9f, 1.3f},
            .speed = {50, 90},
            .direction = {20, 160},
            .size = {18, 28},
            .spin = {-25, 25}};
}

const std::vector<Color> kPartyColors{theme::kPink, theme::kGold, theme::kMint, theme::kBlue, theme::kViolet};

// Adds the tap area and ties particles, sound and, if given, an animator to it. The arguments are
// made before the call, so the particles already hang on the hat and move into the tap area with
// the rest. Returns the emitter so that MakeToggle can change it.
HatClickedParticleEmiter& OnTap(const Dressing& dress, float height, std::string sound, Ref<ParticleSystem> particles,
                                Ref<Animator> animator = {}) {
    auto& emitter = dress.Tappable<HatClickedParticleEmiter>(height);
    emitter._particles = particles;
    emitter._animator = animator;
    emitter._animName = kPlay;
    emitter._sfxName = std::move(sound);
    return emitter;
}

// For hats with endless effects: they go together with a looping Motion and a Stream, where a
// second tap has to end what the first began.
void MakeToggle(HatClickedParticleEmiter& emitter) {
    emitter.isToggle = true;
    emitter._loop = true;
}

// Starts the motion when the claw grabs, not on a tap, so the hat needs no tap area and its parts
// keep their positions measured from her body.
void OnGrab(const Dressing& dress, Animator& animator, std::string sound) {
    auto& behaviour = dress.hat.Add<HatPlayAnimOnGrabBehaviour>();
    behaviour._animator = {animator};
    behaviour._animName = {kPlay};
    behaviour._sfxName = std::move(sound);
    behaviour._grabBehaviour = dress.view.Get<GrabBehaviour>();
}

// `show` takes 0 for closed and 1 for open.
void OpensAndCloses(HatClickedAnimationBehaviour& behaviour, const Pose& show, std::string opening,
                    std::string closing) {
    constexpr float kSeconds = 0.3f;
    behaviour.openAnimName = "Open";
    behaviour.closeAnimName = "Close";
    behaviour.sfxNameWhenOpening = std::move(opening);
    behaviour.sfxNameWhenClosing = std::move(closing);
    // Closing runs the same pose backwards, from 1 to 0. OutBack shoots past 1 before it settles,
    // so `show` has to look right for values slightly above 1.
    behaviour._animator =
        behaviour.GetNode()
            .Add<Animator>()
            .AddState({.name = "Open", .length = kSeconds, .pose = [show](float t) { show(Eased(Ease::OutBack, t)); }})
            .AddState({.name = "Close", .length = kSeconds, .pose = [show](float t) {
                           show(1 - Eased(Ease::OutBounce, t));
                       }});
}

void PartyCone(const Dressing& dress) {
    const auto confetti = Burst({"Particles/confetti", "Particles/streamer"}, kPartyColors, 26);
    OnTap(dress, 115, "HatPartyPopper", Particles(dress.hat, {-19, 106}, confetti));
}

void PropellerCap(const Dressing& dress) {
    Node& propeller = dress.Part("003_propeller", {0, 76}, Layer::OverHat);
    // A cosine on the width makes the flat picture seem to spin around an upright axis; negative
    // values show its back. It makes six turns, ever slower, and ends at a width of 1 as it began.
    const auto spin = [&propeller](float t) {
        propeller.SetScale({std::cos(12 * engine::kPi * Eased(Ease::OutSine, t)), 1});
    };
    OnGrab(dress, Motion(propeller, 2.6f, spin), "HatPropeller");
}

void TopHat(const Dressing& dress) {
    Node& rabbit = dress.Part("006_rabbit", {0, 88}, Layer::UnderHat);
    auto& behaviour = dress.Tappable<HatClickedAnimationBehaviour>(125);
    // `out` is read after Tappable has moved the rabbit, so it is a height within the tap area.
    // Closed, the rabbit sits 32 lower at half size, hidden behind the hat; open, it is back at
    // `out` in full size.
    const auto peek = [&rabbit, out = rabbit.Position().y](float open) {
        rabbit.SetY(out - 32 * (1 - open)).SetScale(0.5f + open / 2);
    };
    OpensAndCloses(behaviour, peek, "HatRabbitOut", "HatRabbitIn");
}

void WizardHat(const Dressing& dress) {
    const auto sparkles = Burst({"Particles/sparkle", "Particles/star"}, {theme::kLemon, theme::kWhite}, 16);
    OnTap(dress, 115, "HatSparkle", Particles(dress.hat, {44, 94}, sparkles));
}

void Headphones(const Dressing& dress) {
    // The thump moves the hat's own picture, so it needs no extra part. BuildHat creates "Worn"
    // before it calls this, and it is looked up here before OnTap moves it into the tap area.
    Node& worn = *dress.hat.Find("Worn");
    // One swell to 1.06 and back every half second, without a jump where the loop begins again.
    Animator& thump = Motion(
        worn, 0.5f, [&worn](float t) { worn.SetScale(1 + 0.06f * Wave(t / 2)); }, true);
    ParticleSystem& notes = Particles(dress.hat, {0, 40}, Stream("Particles/note", {theme::kWhite}, 4));
    MakeToggle(OnTap(dress, 70, "HatBeatLoop", notes, thump));
}

void Gribble(const Dressing& dress) {
    Node& gribble = dress.Part("011_gribble", {0, 38}, Layer::OverHat);
    auto& behaviour = dress.Tappable<GribbleHatBehaviour>(105);
    behaviour._viewController = dress.view.Get<ViewController>();
    // He jumps for joy, and is out of breath until he can pay again.
    const Curve hop{{0, 0}, {0.06f, 22, Ease::OutQuad}, {0.12f, 0, Ease::InQuad}};
    // Times are shares of the cooldown. After the hop, over by 0.12, he sinks to 0.78 of his
    // height and stays low until 0.92, then straightens up just as the cooldown ends.
    const Curve height{{0.12f, 1}, {0.2f, 0.78f}, {0.92f, 0.82f}, {1, 1, Ease::OutBack}};
    Animator& animator =
        Motion(gribble, behaviour._cooldown, [&gribble, hop, height, rest = gribble.Position().y](float t) {
            gribble.SetY(rest + hop(t)).SetScale({1, height(t)});
        });
    // The hop and its sound follow onUsed and not the tap itself, so a tap that the behaviour does
    // not accept stirs nothing.
    behaviour.onUsed.Subscribe(animator, [&animator] {
        animator.Play(kPlay);
        PlayHatSfx("HatGribble");
    });
}

void KnightHelmet(const Dressing& dress) {
    Node& visor = dress.Part("012_visor", {0, 14}, Layer::OverHat);
    auto& behaviour = dress.Tappable<HatClickedAnimationBehaviour>(90);
    behaviour.padding = 30;  // The shut visor covers her face.
    // Lifting by 20 while the height shrinks to 0.45 makes the visor look as if it tilts up.
    // `shut` is read after Tappable, for the reason given there.
    const auto lift = [&visor, shut = visor.Position().y](float open) {
        visor.SetY(shut + 20 * open).SetScale({1, 1 - 0.55f * open});
    };
    OpensAndCloses(behaviour, lift, "HatVisorOpen", "HatVisorClose");
}

void BananaPeel(const Dressing& dress) {
    // Only this small square around the fly takes taps, so Tappable is not used and the peel stays
    // where it is.
    Node& area = theme::Group(dress.hat, "HatDecoration", {{42, 84}, {64, 64}});
    Node& fly = theme::Picture(area, "Fly", "Hats/Parts/016_fly").GetNode();
    ParticleSystem& puff =
        Particles(area, {0, 0}, Burst({"Particles/puff", "Particles/dot"}, {theme::kMuted, theme::kWhite}, 10));
    const auto buzz = [&fly](float t) {
        // Twice as many waves up and down as sideways trace a figure of eight. The scale is set
        // here too, because the burst changes it.
        fly.SetPosition({9 * Wave(t), 6 * Wave(t, 2)}).SetRotation(8 * Wave(t, 6)).SetScale(1);
    };
    // Shares of three seconds: the fly swells to 1.5 by 0.12 s, is gone by 0.18 s, and grows back
    // from 2.64 s on. It ends in the middle at full size, where buzzing starts.
    const Curve size{{0, 1}, {0.04f, 1.5f}, {0.06f, 0}, {0.88f, 0}, {1, 1, Ease::OutBack}};
    const auto burst = [&fly, size](float t) { fly.SetPosition({0, 0}).SetScale(size(t)); };

    Animator& animator = area.Add<Animator>();
    animator.AddState({.name = FlyBehaviour::kIdle, .length = 1.6f, .loop = true, .pose = buzz})
        .AddState({.name = FlyBehaviour::kBurst, .length = 3, .pose = burst, .next = FlyBehaviour::kIdle});
    // The puff and the pop hang on entering the state, so they come with the burst whoever starts
    // it.
    animator.onStateEnter.Subscribe(puff, [&puff](const std::string& state) {
        if (state != FlyBehaviour::kBurst) return;
        puff.Play();
        PlayHatSfx("HatFlyPop");
    });
    area.Add<FlyBehaviour>()._animator = animator;
}

void Toaster(const Dressing& dress) {
    Node& toast = dress.Part("021_toast", {0, 88}, Layer::UnderHat);
    // Absolute heights, which hold because this hat makes no tap area. The first and last match
    // the 88 given to Part: the toast dips, flies up to 150 with one full flip, and drops back in.
    const Curve height{{0, 88}, {0.12f, 76}, {0.5f, 150, Ease::OutQuad}, {0.88f, 82, Ease::InQuad}, {1, 88}};
    const auto jump = [&toast, height, turn = Curve{{0.2f, 0}, {0.8f, 360}}](float t) {
        toast.SetY(height(t)).SetRotation(turn(t));
    };
    OnGrab(dress, Motion(toast, 1.1f, jump), "HatToaster");
}

void Nest(const Dressing& dress) {
    Node& wings = dress.Part("024_wings", {0, 66}, Layer::UnderHat);
    // The wings spread once to 1.25 of their width while they beat seven times, and end at their
    // normal size.
    const auto flap = [&wings](float t) { wings.SetScale({1 + 0.25f * Wave(t / 2), 1 + 0.7f * Wave(t, 7)}); };
    OnGrab(dress, Motion(wings, 1.6f, flap), "HatChick");
}

void BubbleBath(const Dressing& dress) {
    Node& duck = dress.Part("030_duck", {0, 54}, Layer::UnderHat);
    // Wider by as much as it is lower: at 0.2 the duck is 1.35 wide and 0.65 high, then it springs
    // back to its own shape.
    const auto squash = [&duck, by = Curve{{0, 0}, {0.2f, 0.35f}, {1, 0, Ease::OutElastic}}](float t) {
        duck.SetScale({1 + by(t), 1 - by(t)});
    };
    ParticleSystem& bubbles = Particles(dress.hat, {0, 50}, Burst({"Particles/ring"}, {theme::kWhite}, 9));
    // Turns the burst's pull around, so that the bubbles rise instead of falling.
    bubbles.settings.gravity = -40;
    OnTap(dress, 110, "HatDuck", bubbles, Motion(duck, 0.7f, squash));
}

void MirrorBall(const Dressing& dress) {
    Node& ball = dress.Part("032_ball", {0, 80}, Layer::OverHat);
    // Swings 22 degrees to each side once a second and passes through 0 where the loop restarts.
    Animator& rock = Motion(
        ball, 1, [&ball](float t) { ball.SetRotation(22 * Wave(t)); }, true);
    ParticleSystem& glints = Particles(dress.hat, {0, 80}, Stream("Particles/sparkle", kPartyColors, 14));
    glints.settings.direction = {0, 360};
    MakeToggle(OnTap(dress, 110, "HatDiscoLoop", glints, rock));
}

// Keyed by the hat's number. A number that is not listed gets the picture alone, so a plain hat
// needs no entry.
const std::map<int, void (*)(const Dressing&)> kDecorations{
    {2, PartyCone},     {3, PropellerCap}, {6, TopHat},   {9, WizardHat}, {10, Headphones}, {11, Gribble},
    {12, KnightHelmet}, {16, BananaPeel},  {21, Toaster}, {24, Nest},     {30, BubbleBath}, {32, MirrorBall}};

}  // namespace

// "Worn" has to exist before the decoration runs, since parts are ordered around it and Headphones
// looks it up. The Dressing passed on lives only for that call, so poses and handlers that outlast
// it capture the nodes themselves and never the Dressing.
void BuildHat(int number, Node& head, Node& view) {
    Node& hat = head.AddChild("Hat");
    theme::Picture(hat, "Worn", fmt::format("Hats/hat_{:03}", number));
    if (const auto found = kDecorations.find(number); found != kDecorations.end()) found->second({hat, view});
}
