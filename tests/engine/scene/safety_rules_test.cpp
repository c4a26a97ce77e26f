/*
 * Drives nodes, components, routines, events, timers and worker jobs through destruction, failure
 * and a new run, and checks what still runs afterwards. The helper routines and components count
 * frames, throw on purpose, or leave a note from a destructor, so that the order of teardown can
 * be read from a list. Destroy takes effect at the end of a frame, so a test steps before it looks
 * at the result. Lists and counters that the helpers write to belong to the test and have to
 * outlive the routines and components holding pointers to them.
 */
#include <atomic>
#include <future>
#include <thread>

#include "engine/core/timer.h"
#include "engine/core/worker.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class SafetyRulesTest : public EngineTest {};

// The count rises after a wait is over, so it tells how often the routine was resumed. One that is
// ended during its first wait leaves 0.
Routine CountFrames(int* count) {
    for (;; ++*count) co_await NextFrame();
}

// Waiting a frame first makes the exception come from a resumed routine and not from the call that
// starts it.
Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("routine");
}

// The flag stays false if the failure of the awaited routine unwinds this one too.
Routine AwaitFailure(bool* wentOn) {
    co_await FailLater();
    *wentOn = true;
}

struct Failing : Component {
    void OnFrame() override { throw std::runtime_error("frame"); }
};

TEST_F(SafetyRulesTest, AHandleNeverReachesADestroyedObjectOrItsSuccessor) {
    const Ref<Node> node = NewNode();
    const Ref<Component> component = node->Add<Component>();
    node->Destroy();
    EXPECT_TRUE(node && component) << "destruction waits for the end of the frame";

    // The step carries out the destruction. The node and component made next might take the place
    // of the freed ones, and the old handles must still read as empty.
    Step();
    NewNode().Add<Component>();

    EXPECT_FALSE(node || component);
    EXPECT_THROW(node->Name(), std::logic_error);
    // A handle that was never set throws the same kind of error as one whose object is gone.
    EXPECT_THROW(Ref<Node>()->Name(), std::logic_error);
}

TEST_F(SafetyRulesTest, WorkEndsWithItsOwnerWithoutCompleting) {
    Node& node = NewNode();
    Component& owner = node.Add<Component>();
    Event<> event;
    int calls = 0, frames = 0;
    // One counter serves the event, the tween, the timer and the wrapped callback, so a single 0
    // at the end proves that none of them ran.
    const auto call = [&] { ++calls; };
    event.Subscribe(owner, call);
    owner.StartRoutine(CountFrames(&frames));
    // The listener of the completion is another node, which survives. The call can therefore be
    // held back just by the tween ending with the node it moves.
    tween::MoveX(node, 1, 0.5f).OnComplete(NewNode(), call);
    engine::StartTimer(owner, 0.5, call);
    auto kept = OwnedBy(owner, call);

    node.Destroy();
    Step(1);
    event.Raise();
    // The wrapped callback outlives its owner and may still be called; it then does nothing.
    kept();

    EXPECT_EQ(calls, 0);
    // The destroyed node lives through the frame under way, so its routine is resumed once before
    // it ends.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(engine::RoutineCount() + tween::Count(), 0u);
}

// Notes, as the routine's frame is freed, whether the owner was still there: a local that cleared a flag of its owner
// would otherwise write to freed memory.
struct OwnerCheck {
    Ref<engine::Object> owner;
    // Points outside the routine's frame, since it is written to while that frame is being freed.
    std::vector<bool>* ownerWasThere;
    ~OwnerCheck() { ownerWasThere->push_back(static_cast<bool>(owner)); }
};

// The loop has no exit, so the local check is destroyed when the frame is freed from outside. The
// handle is taken by value and lives in the frame.
Routine HoldOwner(Ref<engine::Object> owner, std::vector<bool>* ownerWasThere) {
    const OwnerCheck check{owner, ownerWasThere};
    for (;;) co_await NextFrame();
}

TEST_F(SafetyRulesTest, ARoutineEndsBeforeItsOwnerIsFreedWhoeverStartedIt) {
    enum class Owner { Component, Node };
    enum class Destroyed { Owner, Parent };
    for (const Owner owner : {Owner::Component, Owner::Node}) {
        for (const Destroyed destroyed : {Destroyed::Owner, Destroyed::Parent}) {
            Node& parent = NewNode("Parent");
            Node& node = parent.AddChild("Child");
            Component& component = node.Add<Component>();
            // The cast gives both branches the common base type, so that one call can start the
            // routine on a node or on a component.
            engine::Object& started = owner == Owner::Node ? static_cast<engine::Object&>(node) : component;
            std::vector<bool> ownerWasThere;
            engine::StartRoutine(started, HoldOwner(started, &ownerWasThere));

            // Destroying the parent reaches the owner indirectly, through the tree. With two kinds
            // of owner this makes four cases.
            if (destroyed == Destroyed::Parent)
                parent.Destroy();
            else if (owner == Owner::Node)
                node.Destroy();
            else
                component.Destroy();
            Step(1);

            // Exactly one true is wanted: an empty list would mean that the frame was not freed,
            // and a false that the owner went first.
            EXPECT_THAT(ownerWasThere, ElementsAre(true))
                << (owner == Owner::Node ? "node" : "component") << ", destroying the "
                << (destroyed == Destroyed::Parent ? "parent" : "owner");
            EXPECT_EQ(engine::RoutineCount(), 0u);
        }
    }
}

// A scene, a system or a scheduler owns routines as a node does; the scene's nodes are still there as they end.
TEST_F(SafetyRulesTest, ARoutineOfAnObjectThatIsNoNodeEndsAsItIsFreed) {
    std::vector<bool> ownerWasThere;
    auto owner = std::make_unique<engine::Object>();
    engine::StartRoutine(*owner, HoldOwner(*owner, &ownerWasThere));
    Step();
    // This frees the object at once, without Destroy or the end of a frame, so its routine has to
    // end within the object's own destruction, while handles to it still work.
    owner.reset();
    EXPECT_THAT(ownerWasThere, ElementsAre(true));

    engine::scenes::Register("Scene", [](Node& scene) { scene.AddChild("Root"); });
    engine::scenes::Load("Scene");
    Step();
    const Ref<engine::Scene> scene = engine::scenes::Named("Scene");
    std::vector<bool> rootWasThere;
    // Owner and watched object differ here: the scene owns the routine, while the handle follows
    // its root node.
    engine::StartRoutine(*scene, HoldOwner(scene->Roots().at(0), &rootWasThere));
    engine::scenes::Unload(scene);
    Step();
    EXPECT_FALSE(scene);
    EXPECT_THAT(rootWasThere, ElementsAre(true));
}

// Notes in one list when a component is freed and when a routine's frame goes.
struct Noted {
    std::string what;
    std::vector<std::string>* notes;
    ~Noted() { notes->push_back(what); }
};

Routine HoldNoting(std::string what, std::vector<std::string>* notes) {
    const Noted ended{what + "'s routine ended", notes};
    for (;;) co_await NextFrame();
}

struct Retiring : Component {
    std::string name;
    // Has to be set before the component is freed, as the destructor uses it without a check.
    std::vector<std::string>* notes = nullptr;
    Ref<Retiring> startsOnDestroy;  // Its OnDestroy starts a routine of that one, which may have retired already.
    // Optional: when set, it receives whether the routine was running right after its start.
    bool* startedRunning = nullptr;

    ~Retiring() override { notes->push_back(name + " freed"); }
    // A component without a target, such as First, starts nothing. One that targets itself goes
    // through its own StartRoutine, and one that targets another names that object as the owner.
    void OnDestroy() override {
        if (!startsOnDestroy) return;
        Routine routine = HoldNoting(startsOnDestroy->name, notes);
        const RoutineHandle started = startsOnDestroy.Get() == this
                                          ? StartRoutine(std::move(routine))
                                          : engine::StartRoutine(*startsOnDestroy, std::move(routine));
        if (startedRunning) *startedRunning = started.IsRunning();
    }
};

TEST_F(SafetyRulesTest, ARoutineThatAnOnDestroyStartsEndsBeforeItsOwnerIsFreed) {
    std::vector<std::string> notes;
    const auto retiring = [&](Node& node) -> Retiring& {
        auto& component = node.Add<Retiring>();
        component.name = node.Name();
        component.notes = &notes;
        return component;
    };
    Node& parent = NewNode("Parent");
    Retiring& first = retiring(parent.AddChild("First"));
    retiring(parent.AddChild("Second")).startsOnDestroy = first;  // Which retired just before it.
    parent.Destroy();
    Step();
    // A note that is absent gets the index notes.size(). A routine that never ended would thus not
    // come before "First freed", and the check would fail.
    const auto at = [&](const std::string& note) { return std::ranges::find(notes, note) - notes.begin(); };
    EXPECT_LT(at("First's routine ended"), at("First freed")) << testing::PrintToString(notes);

    notes.clear();
    // Begins as true, so that the check passes only if OnDestroy ran and wrote false.
    bool startedRunning = true;
    Retiring& alone = retiring(NewNode("Alone"));
    alone.startsOnDestroy = alone;
    alone.startedRunning = &startedRunning;
    alone.Destroy();
    Step();
    EXPECT_FALSE(startedRunning) << "a destroyed component starts no routine of its own";
    // The routine was created but its body never began; otherwise its local would have left
    // "Alone's routine ended" in the list.
    EXPECT_THAT(notes, ElementsAre("Alone freed"));
}

TEST_F(SafetyRulesTest, RoutinesEndWhenAnAncestorIsDeactivated) {
    Node& parent = NewNode();
    int frames = 0;
    parent.AddChild("Child").Add<Component>().StartRoutine(CountFrames(&frames));
    // Both changes come before the next frame. Deactivating ends the routine, and activating again
    // does not bring it back, so the count stays 0.
    parent.SetActive(false).SetActive(true);
    Step(1);
    EXPECT_EQ(frames, 0);
}

TEST_F(SafetyRulesTest, AnEventCallsTheListenersItHadWhenItWasRaised) {
    Node &first = NewNode(), &second = NewNode();
    Event<> event;
    std::vector<int> order;
    // The first listener removes the second and adds a third while the event is being raised. The
    // order is still 1, 2: the removed one is called this time, and the added one is not.
    event.Subscribe(first, [&] {
        order.push_back(1);
        event.Unsubscribe(second);
        event.Subscribe(first, [&] { order.push_back(3); });
    });
    event.Subscribe(second, [&] { order.push_back(2); });
    event.Raise();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(SafetyRulesTest, AFailureIsLoggedWithItsPathAndStopsNothingElse) {
    Node& node = NewNode("Outer").AddChild("Inner");
    bool wentOn = false, heard = false;
    int frames = 0;
    Component& failing = node.Add<Failing>();
    // The failing routine and the counting one share a component whose OnFrame throws as well. A
    // count of 1 shows that neither failure kept the other routine from its frame.
    failing.StartRoutine(AwaitFailure(&wentOn));
    failing.StartRoutine(CountFrames(&frames));
    Event<> event;
    event.Subscribe(node, [] { throw std::runtime_error("listener"); });
    event.Subscribe(node, [&] { heard = true; });

    Step();
    event.Raise();

    const auto about = [](const char* what) { return AllOf(HasSubstr(what), HasSubstr("Outer/Inner")); };
    // The component's own frame fails before its routine is resumed, and the listener fails last,
    // when the event is raised after the step.
    EXPECT_THAT(errors.Take(), ElementsAre(about("frame"), about("routine"), about("listener")));
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(heard);
    EXPECT_EQ(frames, 1);
}

TEST_F(SafetyRulesTest, ANewRunKeepsNothingOfTheLast) {
    const Ref<Node> persistent = engine::scenes::PersistentTop().AddChild("Manager");
    RunLocal<std::vector<int>>().push_back(1);
    // Moves the clock off 0, so that the check of the time below can tell a new run from the old
    // one.
    Step(1);

    // Emplacing ends the run held so far before it builds the next, within the same test.
    runtime.emplace(1);

    EXPECT_FALSE(persistent);
    EXPECT_THAT(RunLocal<std::vector<int>>(), IsEmpty());
    EXPECT_EQ(Time().now, 0);
}

TEST_F(SafetyRulesTest, TheSeedAloneDecidesChanceWhateverTheEffectsDraw) {
    // Each call begins a new run, lets a burst of particles draw, then draws twice itself. Equal
    // pairs for 0 and 50 particles show that effects do not use up the numbers of the game's
    // chance. The wide range makes an accidental match between two seeds unlikely.
    const auto draws = [&](std::uint64_t seed, int particles) {
        runtime.emplace(seed);
        NewNode().Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {Sprite::White()}, .burst = particles});
        Step(1);
        return std::vector{engine::random::Range(0, 1'000'000), engine::random::Range(0, 1'000'000)};
    };
    EXPECT_EQ(draws(7, 0), draws(7, 50));
    EXPECT_NE(draws(7, 0), draws(8, 0));
}

TEST_F(SafetyRulesTest, TimersFollowSimulatedTimeAcrossASleep) {
    bool fired = false;
    engine::StartTimer(NewNode(), 3600, [&] { fired = true; });
    Step(1);
    EXPECT_FALSE(fired);
    // One second of stepping leaves the timer of 3600 waiting. The sleep moves simulated time past
    // its end, and the next step delivers the call.
    runtime->Sleep(3600);
    Step();
    EXPECT_TRUE(fired);
}

TEST_F(SafetyRulesTest, ACancelledJobThatHasNotBegunNeverRuns) {
    std::atomic<bool> release = false;
    std::vector<int> ran;
    // Holds up the worker, so that the job posted next cannot have begun when it is cancelled. The
    // wait returns at once if the flag is already true, so it does not matter which side comes
    // first.
    engine::worker::Post([&] { release.wait(false); });
    engine::worker::Post([&] { ran.push_back(1); }).Cancel();
    engine::worker::Post([&] { ran.push_back(2); });
    release = true;
    // Storing the value does not wake a waiting thread by itself; without this the worker could
    // sleep on and WaitUntilIdle would not return.
    release.notify_all();
    engine::worker::WaitUntilIdle();
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(SafetyRulesTest, ASaveNeverWaitsBehindAPicture) {
    std::thread::id saves;
    // Waiting for the job makes sure the thread's id is written before it is read and copied
    // below.
    engine::worker::Post([&saves] { saves = std::this_thread::get_id(); }).Wait();
    std::promise<void> saved;
    std::atomic<bool> savedWhileThePictureWaited = false;
    // A shared future can be copied, and so can the job that holds it. If the picture lands on the
    // saves' thread it returns early, and the test fails on the flag instead of hanging.
    engine::worker::Post(
        [&savedWhileThePictureWaited, saves, written = saved.get_future().share()] {
            // On the saves' own thread the save could never run while this waits.
            if (std::this_thread::get_id() == saves) return;
            written.wait();
            savedWhileThePictureWaited = true;
        },
        engine::worker::Lane::Pictures);
    engine::worker::Post([&saved] { saved.set_value(); });
    engine::worker::WaitUntilIdle();
    EXPECT_TRUE(savedWhileThePictureWaited);
}

// The worker writes while the test keeps taking, and so many lines that without the lock of the test's log the two
// nearly always meet: a line is lost or caught twice, or the list of lines itself breaks.
TEST_F(SafetyRulesTest, AnErrorLoggedByTheWorkerIsCaughtOnce) {
    constexpr std::size_t errorCount = 10'000;
    std::atomic<bool> written = false;
    engine::worker::Post([&] {
        for (std::size_t i = 0; i < errorCount; ++i) engine::log::Error("Saving failed {}", i);
        // Set after the last line is logged, so the loop below cannot stop while errors are still
        // being written.
        written = true;
    });
    std::vector<std::string> caught;
    const auto take = [&] {
        for (std::string& line : errors.Take()) caught.push_back(std::move(line));
    };
    while (!written) take();
    engine::worker::WaitUntilIdle();
    // Lines logged between the loop's last take and its sight of the flag are still in the log,
    // and this collects them.
    take();

    // The size is asserted first because the next loop indexes up to errorCount. Comparing by
    // index also proves that the order was kept.
    ASSERT_EQ(caught.size(), errorCount);
    for (std::size_t i = 0; i < errorCount; ++i) ASSERT_EQ(caught[i], fmt::format("Saving failed {}", i));
}

}  // namespace
