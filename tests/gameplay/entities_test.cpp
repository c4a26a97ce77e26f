#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "gameplay/systems/emit_input_system.h"
#include "gameplay/systems/lifetime_systems.h"
#include "gameplay/systems/notify_systems.h"
#include "gameplay/views/entity_link.h"
#include "support/engine_test.h"

namespace {

using engine::TouchPhase;
using engine::ecs::Error;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

class EntitiesTest : public EngineTest {
protected:
    void Pass(float seconds = 0) {
        Time().delta = seconds;
        systems.Execute();
        systems.Cleanup();
    }

    Contexts contexts;
    Context& game = *contexts.game;
    engine::ecs::Systems systems{"Systems"};
};

TEST(ComponentIdsTest, SharedComponentsKeepTheirIndexAndTheOthersFollowByName) {
    static_assert(GameComponentIds::TotalComponents == 61 && InputComponentIds::TotalComponents == 12);
    static_assert(int{GameComponentIds::EntityId} == PoolsComponentIds::EntityId);
    static_assert(int{GameComponentIds::ViewportPosition} == InputComponentIds::ViewportPosition);

    for (std::vector<std::string> names : {GameComponentIds::componentNames, InputComponentIds::componentNames}) {
        for (const char* shared : {"Destroy", "EntityId", "ViewportPosition"}) std::erase(names, shared);
        EXPECT_TRUE(std::ranges::is_sorted(names, {}, [](const std::string& name) { return engine::ToLower(name); }));
    }
}

TEST_F(EntitiesTest, AUniqueComponentHasAnEntityOfItsOwn) {
    const Ref<Canvas> canvas = NewCanvas().Get<Canvas>();
    game.ReplaceCanvas({});
    EXPECT_THAT([&] { game.SetCanvas(canvas); },
                ThrowsMessage<Error>("Could not set canvas!\nGame already has an entity with CanvasComponent!"));
    game.ReplaceCanvas(canvas);
    EXPECT_EQ(game.canvas().value, canvas);

    game.IsPlayer(true);
    game.IsPlayer(true);
    EXPECT_EQ(game.Count(), 2);
    game.IsPlayer(false);
    game.RemoveCanvas();
    EXPECT_EQ(game.Count(), 0);
    EXPECT_THROW(game.canvas(), Error);
    EXPECT_THROW(contexts.input->CreateEntity().IsDestroy(true), Error);
}

TEST_F(EntitiesTest, AViewIsLinkedOnce) {
    Node& view = NewNode();
    Entity& entity = game.CreateEntity();
    EntityLinkExtension::Link(view, entity, game);
    EXPECT_THAT([&] { EntityLinkExtension::Link(view, entity, game); },
                ThrowsMessage<Error>(HasSubstr("already linked to Entity_0")));
    EntityLinkExtension::Unlink(view);
    EXPECT_THAT([&] { EntityLinkExtension::Unlink(view); }, ThrowsMessage<Error>("EntityLink is already unlinked!"));
}

TEST_F(EntitiesTest, CountdownsEndBelowZeroAndDestructionGoesDownAGenerationAPass) {
    systems.Add<LifeTimeSystem>(contexts).Add<CooldownSystem>(contexts);
    systems.Add<DestroyEntityChildsSystem>(contexts).Add<DestroyEntitySystem>(contexts);
    const EntityPtr parent = game.CreateEntity().AddEntityId("7").AddLifeTime(1).Retain();
    const EntityPtr child = game.CreateEntity().AddEntityId("8").AddParentEntityId("7").Retain();
    const EntityPtr grandchild = game.CreateEntity().AddParentEntityId("8").Retain();
    const EntityPtr spared = game.CreateEntity().AddCooldown(1).IsDestroy(true).IsDestroy(false).Retain();

    Pass(1);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_TRUE(spared->hasCooldown());
    Pass(0.01f);
    EXPECT_FALSE(parent->IsAlive() || child->IsAlive() || spared->hasCooldown());
    EXPECT_TRUE(grandchild->IsAlive());
    Pass();
    EXPECT_FALSE(grandchild->IsAlive());
    EXPECT_TRUE(spared->IsAlive());
}

TEST_F(EntitiesTest, TheFirstFingerBecomesEntitiesForOnePass) {
    EmitInputSystem emit(contexts);
    const auto frame = [&](int finger, TouchPhase phase, float x) {
        engine::input::QueueTouch(finger, phase, {x, 0});
        Step();
        emit.Execute();
        std::vector<std::string> events;
        for (const EntityPtr& event : contexts.input->GetGroup({})->GetEntities()) {
            events.push_back(InputComponentIds::componentNames[std::countr_zero(event->Mask())]);
        }
        emit.Cleanup();
        contexts.input->ClearGroups();
        EXPECT_EQ(contexts.input->Count(), 0);
        return events;
    };

    EXPECT_THAT(frame(0, TouchPhase::Began, 100), ElementsAre("TouchBegan", "TouchStationary"));
    EXPECT_THAT(frame(0, TouchPhase::Moved, 110), ElementsAre("TouchMoved"));
    EXPECT_THAT(frame(0, TouchPhase::Moved, 119.9f), ElementsAre("TouchStationary"));
    EXPECT_THAT(frame(1, TouchPhase::Began, 300), ElementsAre("TouchStationary"));
    EXPECT_THAT(frame(0, TouchPhase::Ended, 120), ElementsAre("TouchStationary", "TouchEnded"));
}

TEST_F(EntitiesTest, ListenersHearOnceAPassOfPhasesThatStillHold) {
    struct Counter : Component, IMovingPhaseListener {
        void MovingPhase() override { ++calls; }
        int calls = 0;
    };
    systems.Add<NotifyMovingPhaseListenersSystem>(contexts);
    Counter& counter = NewNode().Add<Counter>();
    Counter& gone = NewNode().Add<Counter>();
    game.CreateEntity().AddMovingPhaseListener(gone);
    game.CreateEntity().AddMovingPhaseListener(counter);
    gone.Destroy();
    Step();

    game.CreateEntity().IsMovingPhase(true).IsMovingPhase(false);
    game.CreateEntity().IsMovingPhase(true).IsDestroy(true);
    Pass();
    EXPECT_EQ(counter.calls, 0);
    game.CreateEntity().IsMovingPhase(true);
    game.CreateEntity().IsMovingPhase(true);
    Pass();
    Pass();
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
