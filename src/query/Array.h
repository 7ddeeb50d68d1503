#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

namespace Mora::Linq {

/// Owns a run of elements whose length is fixed when it is made. Copying an array copies its elements.
template <class T>
class Array {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    class Builder;

    Array() = default;
    Array(std::initializer_list<T> elements) : Array(CopyOf(elements.begin(), elements.size())) {}
    Array(const Array& other) : Array(CopyOf(other._elements, other._length)) {}
    Array(Array&& other) noexcept { Swap(other); }

    Array& operator=(Array other) noexcept {
        Swap(other);
        return *this;
    }

    ~Array() {
        if (_elements) {
            std::destroy_n(_elements, _length);
            std::allocator<T>().deallocate(_elements, _capacity);
        }
    }

    /// A new array of the `length` elements from `first` on.
    template <class Iterator>
    static Array CopyOf(Iterator first, std::size_t length) {
        Array copy = WithRoomFor(length);
        std::uninitialized_copy_n(first, length, copy.data());
        copy._length = length;
        return copy;
    }

    /// Never null, so that a span over an empty array counts as present.
    T* data() { return _elements ? _elements : Nowhere(); }
    const T* data() const { return _elements ? _elements : Nowhere(); }
    std::size_t size() const { return _length; }
    bool empty() const { return _length == 0; }

    T* begin() { return data(); }
    T* end() { return data() + _length; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _length; }

    T& operator[](std::size_t position) { return _elements[position]; }
    const T& operator[](std::size_t position) const { return _elements[position]; }

    friend bool operator==(const Array& a, const Array& b)
        requires std::equality_comparable<T>
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static Array WithRoomFor(std::size_t capacity) {
        Array array;
        array._elements = capacity > 0 ? std::allocator<T>().allocate(capacity) : nullptr;
        array._capacity = capacity;
        return array;
    }

    static T* Nowhere() {
        alignas(T) static std::byte place;
        return reinterpret_cast<T*>(&place);
    }

    void Swap(Array& other) noexcept {
        std::swap(_elements, other._elements);
        std::swap(_length, other._length);
        std::swap(_capacity, other._capacity);
    }

    T* _elements = nullptr;
    std::size_t _length = 0;
    std::size_t _capacity = 0;
};

/// Fills an array in one allocation. The finished array is as long as the number of elements appended.
template <class T>
class Array<T>::Builder {
public:
    explicit Builder(std::size_t capacity) : _array(WithRoomFor(capacity)) {}

    /// The caller appends no more elements than the capacity.
    template <class Value>
    void Append(Value&& value) {
        std::construct_at(_array._elements + _array._length, std::forward<Value>(value));
        ++_array._length;
    }

    /// Writes the element to the next place but counts it in only if `keep`, which spares a branch that cannot be
    /// predicted. The caller leaves room for one more element.
    void AppendIf(const T& value, bool keep)
        requires std::is_trivially_copyable_v<T>
    {
        std::construct_at(_array._elements + _array._length, value);
        _array._length += keep ? 1 : 0;
    }

    std::size_t Size() const { return _array._length; }
    Array Finish() { return std::move(_array); }

private:
    Array _array;
};

}
