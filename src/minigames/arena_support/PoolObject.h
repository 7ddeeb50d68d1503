#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

/// Something that a `PoolerController` hands out again and again.
class PoolObject : public Component {
public:
    const std::string& PoolingKey() const { return _poolingKey; }
    void SetPoolingKey(std::string key) { _poolingKey = std::move(key); }

private:
    std::string _poolingKey;
};

/// The template of a pooled object. No two different ones share a key.
struct PoolTemplate {
    std::string poolingKey;
    Template<PoolObject> build;
};
