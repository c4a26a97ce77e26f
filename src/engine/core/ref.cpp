#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/routine.h"

namespace engine {
namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

constinit std::vector<std::uint32_t> detail::generations;

void detail::ThrowDeadRef(bool wasSet, const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error((wasSet ? "Use of a destroyed " : "Use of an empty reference to ") + name);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

Object::Object() {
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(detail::generations.size());
        detail::generations.push_back(0);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
}

Object::~Object() {
    // While a Ref to it still holds, so that a routine's frame may still look at what it belongs to as it goes.
    EndRoutinesOf(*this);
    ++detail::generations[slot_];
    freeSlots.push_back(slot_);
}

std::string Object::Describe() const {
    return TypeName(typeid(*this));
}

}  // namespace engine
