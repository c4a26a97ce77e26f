/*
 * Holds the component rows as macros that take another macro, X, and apply it to each row. The
 * rows are grouped by the contexts that share them, and the lists at the end join the groups in
 * index order. An includer defines its own X, passes it to a list and gets one enum entry, string,
 * struct or set of accessors per row. A new flag or value thus needs one row here, while a record
 * also needs its struct and its Add and Replace methods written by hand. Types are looked up where
 * a list is expanded, so they must be declared there.
 */
#pragma once

// The one list from which the components, their ids, the accessors and the matchers are made.
// A row is X(kind, Name, name, Type): a FLAG has no field, a VALUE has one named `value`, and a RECORD is written out
// in components.h. A component's index is its place in its context's list; shared components have the same place in
// each, and the others follow by name.

#define GAME_AND_POOLS_COMPONENTS(X) \
    X(FLAG, Destroy, destroy, void)  \
    X(VALUE, EntityId, entityId, std::string)

// This must have the same index in Game and in Input, because its one struct takes kIndex from
// GameComponentIds and is used in both. Two rows stand before it in each list, which makes it 2. A
// third row in GAME_AND_POOLS_COMPONENTS would move it to 3 in Game and leave it at 2 in Input,
// unless the first Input group grew by one as well.
#define GAME_AND_INPUT_COMPONENTS(X) X(VALUE, ViewportPosition, viewportPosition, Vec2)

// Indexes go on from 3 here: Canvas 3, CanvasElement 4, Coin 5. A row put in the middle shifts
// those after it, so refer to a component by its id and not by a number. Names sort without regard
// to case, which puts OnUsedListener before OnUseRewardId. A type with a bare comma, such as a
// map's two arguments, would be split by the preprocessor into an extra argument. Keep // comments
// out of the rows: lines are joined first, so the comment would swallow the rest of the list.
// InteractableListener is a plain flag and holds no listener.
#define GAME_ONLY_COMPONENTS(X)                                                                       \
    X(VALUE, Canvas, canvas, Ref<engine::Canvas>)                                                     \
    X(FLAG, CanvasElement, canvasElement, void)                                                       \
    X(FLAG, Coin, coin, void)                                                                         \
    X(VALUE, Cooldown, cooldown, float)                                                               \
    X(VALUE, CreatePlayer, createPlayer, std::string)                                                 \
    X(VALUE, DataId, dataId, std::string)                                                             \
    X(VALUE, Direction, direction, Vec2)                                                              \
    X(FLAG, DisposeItem, disposeItem, void)                                                           \
    X(FLAG, Egg, egg, void)                                                                           \
    X(VALUE, EggGrabbedListener, eggGrabbedListener, Listener<IEggGrabbedListener>)                   \
    X(FLAG, FallingPhase, fallingPhase, void)                                                         \
    X(VALUE, FallingPhaseListener, fallingPhaseListener, Listener<IFallingPhaseListener>)             \
    X(VALUE, FallSpeed, fallSpeed, float)                                                             \
    X(FLAG, FollowTarget, followTarget, void)                                                         \
    X(FLAG, Gem, gem, void)                                                                           \
    X(VALUE, GemGrabbedListener, gemGrabbedListener, Listener<IGemGrabbedListener>)                   \
    X(FLAG, Grabbed, grabbed, void)                                                                   \
    X(FLAG, GrabbingPhase, grabbingPhase, void)                                                       \
    X(VALUE, GrabbingPhaseListener, grabbingPhaseListener, Listener<IGrabbingPhaseListener>)          \
    X(VALUE, GrabbingPosition, grabbingPosition, Ref<Node>)                                           \
    X(VALUE, GrabButtonPressedListener, grabButtonPressedListener, Listener<IGrabButtonPressed>)      \
    X(VALUE, IdlePosition, idlePosition, Vec2)                                                        \
    X(FLAG, Interactable, interactable, void)                                                         \
    X(FLAG, InteractableListener, interactableListener, void)                                         \
    X(FLAG, InteractingPhase, interactingPhase, void)                                                 \
    X(VALUE, InteractingPhaseListener, interactingPhaseListener, Listener<IInteractingPhaseListener>) \
    X(FLAG, IsReseting, isReseting, void)                                                             \
    X(FLAG, Item, item, void)                                                                         \
    X(VALUE, LifeTime, lifeTime, float)                                                               \
    X(VALUE, MoveSpeed, moveSpeed, float)                                                             \
    X(FLAG, MovingPhase, movingPhase, void)                                                           \
    X(VALUE, MovingPhaseListener, movingPhaseListener, Listener<IMovingPhaseListener>)                \
    X(VALUE, OnDestroyVfx, onDestroyVfx, std::string)                                                 \
    X(VALUE, OnInteractableVfx, onInteractableVfx, std::string)                                       \
    X(VALUE, OnUsedListener, onUsedListener, Listener<OnUsedListener>)                                \
    X(VALUE, OnUseRewardId, onUseRewardId, std::string)                                               \
    X(VALUE, OnUseVfx, onUseVfx, std::string)                                                         \
    X(VALUE, ParentEntityId, parentEntityId, std::string)                                             \
    X(FLAG, Pinata, pinata, void)                                                                     \
    X(FLAG, Player, player, void)                                                                     \
    X(VALUE, Position, position, Vec2)                                                                \
    X(VALUE, PrefabName, prefabName, std::string)                                                     \
    X(FLAG, ResetContent, resetContent, void)                                                         \
    X(FLAG, ReturningPhase, returningPhase, void)                                                     \
    X(VALUE, ReturningPhaseListener, returningPhaseListener, Listener<IReturningPhaseListener>)       \
    X(VALUE, RewardId, rewardId, std::string)                                                         \
    X(FLAG, RewardPhase, rewardPhase, void)                                                           \
    X(VALUE, RigidBody2D, rigidBody2D, Ref<engine::RigidBody>)                                        \
    X(RECORD, SavedPosition, savedPosition, void)                                                     \
    X(FLAG, SpawnContent, spawnContent, void)                                                         \
    X(FLAG, SpawnPoint, spawnPoint, void)                                                             \
    X(VALUE, TargetEntityId, targetEntityId, std::string)                                             \
    X(VALUE, TargetId, targetId, std::string)                                                         \
    X(VALUE, Text, text, std::string)                                                                 \
    X(FLAG, Use, use, void)                                                                           \
    X(FLAG, UseOnTouchBegan, useOnTouchBegan, void)                                                   \
    X(VALUE, UsesAmount, usesAmount, int)                                                             \
    X(VALUE, View, view, Ref<ViewController>)

// These fill the places of the Input context before the one that it shares.
#define FIRST_INPUT_ONLY_COMPONENTS(X)    \
    X(RECORD, Collision, collision, void) \
    X(FLAG, DAOReady, dAOReady, void)

// These follow ViewportPosition, from GrabButtonPressed at 3 to TouchStationaryListener at 11, for
// a total of 12. The touch components carry a Vec2, but the listener methods take no argument, so
// a listener that needs the position has to fetch it itself, as StickBehaviour does.
#define OTHER_INPUT_ONLY_COMPONENTS(X)                                              \
    X(FLAG, GrabButtonPressed, grabButtonPressed, void)                             \
    X(FLAG, StickUsed, stickUsed, void)                                             \
    X(VALUE, TouchBegan, touchBegan, Vec2)                                          \
    X(VALUE, TouchEnded, touchEnded, Vec2)                                          \
    X(VALUE, TouchEndedListener, touchEndedListener, Listener<ITouchEndedListener>) \
    X(VALUE, TouchMoved, touchMoved, Vec2)                                          \
    X(VALUE, TouchMovedListener, touchMovedListener, Listener<ITouchMovedListener>) \
    X(VALUE, TouchStationary, touchStationary, Vec2)                                \
    X(VALUE, TouchStationaryListener, touchStationaryListener, Listener<ITouchStationaryListener>)

// The rows shared with Pools must come first, then the one shared with Input; any other order
// would break the equal indexes.
#define GAME_COMPONENTS(X) GAME_AND_POOLS_COMPONENTS(X) GAME_AND_INPUT_COMPONENTS(X) GAME_ONLY_COMPONENTS(X)
// Indexes 0 and 1 are Collision and DAOReady here but Destroy and EntityId in Game. Entity has the
// accessors of both contexts, so use one only on an entity whose context lists that component.
#define INPUT_COMPONENTS(X) FIRST_INPUT_ONLY_COMPONENTS(X) GAME_AND_INPUT_COMPONENTS(X) OTHER_INPUT_ONLY_COMPONENTS(X)
// The same two rows open the Game list, so Destroy is 0 and EntityId is 1 in both, and one struct
// serves both contexts.
#define POOLS_COMPONENTS(X) GAME_AND_POOLS_COMPONENTS(X)
// For code that expands the Game list as well. The full Input list would define the
// ViewportPosition struct and accessors a second time, which does not compile.
#define INPUT_ONLY_COMPONENTS(X) FIRST_INPUT_ONLY_COMPONENTS(X) OTHER_INPUT_ONLY_COMPONENTS(X)
