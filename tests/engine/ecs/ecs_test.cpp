/*
 * Exercises the entity system through one context with two components and two entities. Changes
 * made on an entity reach the groups, the reactive systems and the entity index that were built on
 * the same context, and each test checks what these report afterwards. Reactive systems only
 * gather entities as changes happen and handle them when run, so the order of change, destruction
 * and run matters. Misuse by the caller throws, whereas failures inside an index or a system pass
 * are collected in the fixture's error list.
 */
#include "engine/ecs/reactive_system.h"
#include "support/engine_test.h"

namespace {

using namespace engine::ecs;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

// It carries no data, so the tests switch it with SetFlag instead of adding an object. Its index
// must equal its place in the lists given to the context.
struct Hot {
    static constexpr int kIndex = 0;
};
struct Name {
    static constexpr int kIndex = 1;
    std::string value;
};
// Shares its index with Name but is not the type registered there. Get must notice this by type,
// or it would read a Name as an unrelated struct.
struct Foreign {
    static constexpr int kIndex = 1;
    int value = 0;
};

constexpr Matcher kHot{.allOf = MaskOf(Hot::kIndex)};
constexpr Matcher kName{.allOf = MaskOf(Name::kIndex)};

// Notes the creation indices of each run.
class Recorder : public ReactiveSystem<Entity> {
public:
    using ReactiveSystem::ReactiveSystem;

    std::vector<int> Run() {
        // Execute passes what was collected through Filter and hands the rest to React, which
        // fills the list. The exchange empties it, so each run reports only its own entities.
        Execute();
        return std::exchange(seen_, {});
    }

    bool onlyHot = false;

private:
    bool Filter(const Entity& entity) const override { return !onlyHot || entity.Has<Hot>(); }
    void React(const Entities& entities) override {
        for (const auto& entity : entities) seen_.push_back(entity->CreationIndex());
    }

    std::vector<int> seen_;
};

class EcsTest : public EngineTest {
protected:
    // The names and the type ids stand in the order of kIndex. The context must be declared before
    // the two entities, since members are initialised in order of declaration; these get the
    // creation indices 0 and 1.
    Context<Entity> context{{"Test", {"Hot", "Name"}, {&typeid(Hot), &typeid(Name)}}};
    Entity& first = context.CreateEntity();
    Entity& second = context.CreateEntity();
};

TEST_F(EcsTest, MisuseIsAnErrorThatNamesTheComponent) {
    EXPECT_THAT([&] { first.Get<Name>(); }, ThrowsMessage<Error>(HasSubstr("has no Name")));
    EXPECT_THROW(first.Remove<Name>(), Error);
    first.Add(Name{"a"});
    EXPECT_THAT([&] { first.Add(Name{"b"}); }, ThrowsMessage<Error>(HasSubstr("Entity_0(Name) already has Name")));
    EXPECT_THROW(first.Get<Foreign>(), Error);
    // The refused Add must leave the earlier value untouched.
    EXPECT_EQ(first.Get<Name>().value, "a");

    // The shared pointer keeps the object valid after the context lets go of it. A destroyed
    // entity has lost its components and refuses changes as well as a second destruction.
    const auto retained = first.shared_from_this();
    context.DestroyEntity(first);
    EXPECT_FALSE(retained->Has<Name>());
    EXPECT_THROW(retained->Replace(Name{"c"}), Error);
    EXPECT_THROW(retained->SetFlag<Hot>(true), Error);
    EXPECT_THROW(context.DestroyEntity(*retained), Error);
}

TEST_F(EcsTest, GroupsFollowChangesInOrderOfEntry) {
    second.SetFlag<Hot>(true);
    // The second entity is already hot when the groups are made, so they take in existing matches,
    // and it comes before the first in order of entry.
    const auto both = context.GetGroup(AllOf(kHot, kName));
    const auto either = context.GetGroup(AnyOf(kHot, kName));
    first.Add(Name{"a"});

    const auto snapshot = either->GetEntities();
    EXPECT_THAT(snapshot, ElementsAre(second.shared_from_this(), first.shared_from_this()));
    // No match gives null, one match gives the entity, and more than one is an error.
    EXPECT_EQ(both->GetSingleEntity(), nullptr);
    EXPECT_THROW(either->GetSingleEntity(), Error);

    first.SetFlag<Hot>(true);
    context.DestroyEntity(second);
    EXPECT_EQ(both->GetSingleEntity().get(), &first);
    EXPECT_EQ(either->Count(), 1);
    // The snapshot is a list of its own that shares ownership: the destroyed entity is still its
    // front and can still be asked whether it lives.
    EXPECT_FALSE(snapshot.front()->IsAlive());
}

TEST_F(EcsTest, AReplaceCountsAsAnAdditionAndAnUnchangedFlagAsNothing) {
    Recorder named(context, kName), unnamed(context, kName, GroupEvent::Removed), heated(context, kHot);
    first.Add(Name{"a"});
    first.SetFlag<Hot>(true);
    EXPECT_THAT(named.Run(), ElementsAre(0));
    EXPECT_THAT(heated.Run(), ElementsAre(0));

    // A replace raises both events, so the recorders of additions and of removals each see it. Two
    // replaces before a run still list the entity once.
    first.Replace(Name{"b"});
    first.Replace(Name{"c"});
    first.SetFlag<Hot>(true);
    EXPECT_THAT(named.Run(), ElementsAre(0));
    EXPECT_THAT(unnamed.Run(), ElementsAre(0));
    EXPECT_THAT(heated.Run(), IsEmpty());
}

TEST_F(EcsTest, CollectedEntitiesAreKeptUntilTheRunAndFilteredThen) {
    Recorder all(context, kHot), stillHot(context, kHot), stopped(context, kHot);
    // Filter looks at the entity as it is at the run. The first was hot when collected but has
    // been destroyed since, so this recorder drops it while the unfiltered one still reports it.
    stillHot.onlyHot = true;
    stopped.StopCollecting();
    first.SetFlag<Hot>(true);
    second.SetFlag<Hot>(true);
    context.DestroyEntity(first);

    EXPECT_THAT(all.Run(), ElementsAre(0, 1));
    EXPECT_THAT(all.Run(), IsEmpty());
    EXPECT_THAT(stillHot.Run(), ElementsAre(1));
    EXPECT_THAT(stopped.Run(), IsEmpty());
}

TEST_F(EcsTest, ARemovedComponentsObjectServesTheNextEntity) {
    first.Add(Name{"a"});
    const Name* object = &first.Get<Name>();
    first.Remove<Name>();
    second.Add(Name{"b"});
    // Removed objects are reused, so a pointer kept past a removal may come to show another
    // entity's data.
    EXPECT_EQ(&second.Get<Name>(), object);
}

TEST_F(EcsTest, AnIndexFollowsItsKeysAndRefusesASecondHolder) {
    first.Add(Name{"a"});
    // The first entity already has its Name here, so a new index must take in what exists. The
    // matcher ensures that the key function only meets entities with a Name, on which Get cannot
    // throw.
    context.AddEntityIndex("Names", kName, [](const Entity& entity) { return entity.Get<Name>().value; });
    const auto& index = *context.GetEntityIndex("Names");
    first.Replace(Name{"b"});
    EXPECT_EQ(index.GetEntity("a"), nullptr);

    second.Add(Name{"b"});
    // A second holder of a key is reported rather than thrown. Destroying it must not erase the
    // entry, which still belongs to the first.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("already exists")));
    context.DestroyEntity(second);
    EXPECT_EQ(index.GetEntity("b").get(), &first);
}

TEST_F(EcsTest, AFailingSystemDoesNotStopThePass) {
    struct Failing : System {
        void Execute() override { throw Error("broken"); }
    };
    struct Spawning : System {
        explicit Spawning(Context<Entity>& context) : context(context) {}
        void Execute() override { context.CreateEntity(); }
        Context<Entity>& context;
    };
    // The failing system comes first, so the third entity proves that the pass went on after the
    // error.
    Systems("Systems").Add<Failing>().Add<Spawning>(context).Execute();

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(context.Count(), 3);
}

}  // namespace
