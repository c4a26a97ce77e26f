/*
 * Stores components in slots whose indices match the bits of the mask, and reports changes to the
 * home. RequireUsable checks an index and type against what the context declares, and adding,
 * replacing and removing all end in Put. Objects that Put displaces go to the home's pools, from
 * which TakeFromPool hands them out again.
 */
#include "engine/ecs/entity.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/ref.h"

namespace engine::ecs {

Entity::Entity(EntityHome& home, int creationIndex)
    : home_(&home), creationIndex_(creationIndex), slots_(home.Info().componentNames.size()) {}

// Works after destruction too: LeaveHome emptied the slots, so the loop never reaches the null
// home_, and the result is like "Entity_7()".
std::string Entity::ToString() const {
    std::vector<std::string_view> names;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index]) names.push_back(home_->Info().componentNames[index]);
    }
    return fmt::format("Entity_{}({})", creationIndex_, fmt::join(names, ", "));
}

void Entity::RequireUsable(int index, const std::type_info& type) const {
    if (!home_) throw Error(fmt::format("Cannot use {} of the destroyed {}!", TypeName(type), ToString()));
    const auto& types = home_->Info().componentTypes;
    // Two contexts may use one index for different components, so the type is compared as well.
    if (index >= std::ssize(types) || *types[index] != type) {
        throw Error(fmt::format("The context {} does not declare {}!", home_->Info().name, TypeName(type)));
    }
}

void Entity::RequireAbsent(int index, const std::type_info& type) const {
    RequireUsable(index, type);
    if (slots_[index]) throw Error(fmt::format("{} already has {}!", ToString(), home_->Info().componentNames[index]));
}

void* Entity::Read(int index, const std::type_info& type) const {
    RequireUsable(index, type);
    if (!slots_[index]) throw Error(fmt::format("{} has no {}!", ToString(), home_->Info().componentNames[index]));
    return slots_[index].get();
}

// The recycled object still holds its old values, which Replace overwrites; null tells Replace to
// make a new one.
std::shared_ptr<void> Entity::TakeFromPool(int index, const std::type_info& type) {
    RequireUsable(index, type);
    auto& pool = home_->pools_[index];
    if (pool.empty()) return nullptr;
    std::shared_ptr<void> recycled = std::move(pool.back());
    pool.pop_back();
    return recycled;
}

void Entity::Put(int index, std::shared_ptr<void> component) {
    mask_ = component ? mask_ | MaskOf(index) : mask_ & ~MaskOf(index);
    std::shared_ptr<void> previous = std::exchange(slots_[index], std::move(component));
    // A flag's one instance has other owners, and so stays out of the pool.
    if (previous.use_count() == 1) home_->pools_[index].push_back(std::move(previous));
    // Last, because groups judge the entity by its new mask, and listeners may read the new
    // component.
    home_->ComponentChanged(*this, index);
}

void Entity::RemoveAllComponents() {
    while (mask_ != 0) Put(std::countr_zero(mask_), nullptr);
}

// Tells no group, so Context::DestroyEntity removes the components first.
void Entity::LeaveHome() {
    home_ = nullptr;
    mask_ = 0;
    slots_.clear();
}

}  // namespace engine::ecs
