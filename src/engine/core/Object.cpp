/*
 * Gives each object a slot and that slot's current generation. Slots are reused, but a generation
 * is moved on when its object dies, so old ids stop matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    static auto* slots = new Slots; // Never deleted: static objects may die in any order.
    return *slots;
}

std::uint32_t NextGeneration(std::uint32_t generation) {
    // Zero marks an id that names nothing, so 0xFFFFFFFF is followed by 1.
    return generation + 1 == 0 ? 1 : generation + 1;
}

}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        _id._slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // push_back may have moved the array that ids read through.
        ObjectId::_generations = slots.generations.data();
    } else {
        _id._slot = slots.free.back();
        slots.free.pop_back();
    }
    _id._generation = slots.generations[_id._slot];
}

Object::~Object() {
    // Ends the old ids before the slot is offered to the next object, which takes over the new
    // generation.
    RenewId();
    TheSlots().free.push_back(_id._slot);
}

void Object::RenewId() {
    _id._generation = NextGeneration(_id._generation);
    ObjectId::_generations[_id._slot] = _id._generation;
}
