#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

/// `dynamic_cast<T*>(object)`, remembered for each dynamic type. A cast that fails walks the class tree comparing
/// names, and the loops that look through every component of every widget or body each frame cannot afford that.
/// The answer for one dynamic type never changes, and neither does the distance between its parts.
template <class T, class From>
T* CastTo(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if (object == nullptr) {
        return nullptr;
    }
    using Byte = std::conditional_t<std::is_const_v<From>, const std::byte, std::byte>;
    struct Answer {
        bool is = false;
        std::ptrdiff_t offset = 0;
    };
    thread_local std::unordered_map<const std::type_info*, Answer> answers;
    const auto [answer, fresh] = answers.try_emplace(&typeid(*object));
    if (fresh) {
        if (T* cast = dynamic_cast<T*>(object)) {
            answer->second = {.is = true,
                              .offset = reinterpret_cast<const std::byte*>(cast) -
                                        reinterpret_cast<const std::byte*>(object)};
        }
    }
    return answer->second.is ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + answer->second.offset) : nullptr;
}
