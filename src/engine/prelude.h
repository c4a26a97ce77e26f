/*
 * Gathers the engine's everyday headers and lifts their types out of the engine namespace, so that
 * game code needs one include and can write Node or Ref unqualified. The using lines stand at
 * global scope, so a file that includes this gets all these names and cannot declare a different
 * global type under one of them.
 */
#pragma once

// The engine as game code sees it: its everyday headers, and their types under their plain names.

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tweens.h"
#include "engine/core/event.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace engine {
// Declared so that the using lines below can name them; code that uses their members needs their
// full definitions too.
class Dropdown;
class InputField;
class ScrollView;
class Slider;
}  // namespace engine

namespace anchor = engine::anchor;
namespace tween = engine::tween;

using engine::Animator, engine::Curve, engine::Ease, engine::Sequence, engine::Tween;
using engine::Button, engine::Dropdown, engine::InputField, engine::ScrollView, engine::Slider, engine::Toggle;
using engine::Canvas, engine::CanvasGroup, engine::Image, engine::Label, engine::ParticleSystem, engine::Sprite;
using engine::Color, engine::Margins, engine::Rect, engine::Vec2, engine::Vec3;
using engine::Component, engine::Node, engine::Search, engine::Template;
using engine::EndOfFrame, engine::NextFrame, engine::NextPhysicsStep, engine::RealSeconds, engine::Seconds;
using engine::Event, engine::OwnedBy, engine::Ref, engine::RunLocal, engine::Time;
using engine::Pointer, engine::TouchArea, engine::TouchTarget;
using engine::Routine, engine::RoutineHandle, engine::Until;
