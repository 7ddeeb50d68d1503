/*
 * Keeps the recipes by name and a queue of loads and unloads. Asking for one checks the name at
 * once but only queues the work; RunRequests later does it from the front of the queue. Recipes,
 * queue, loaded roots and the active scene share one State.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <deque>
#include <map>

namespace Scenes {
namespace {

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::function<void()> run;
};

struct State final : System {
    std::map<std::string, Recipe, std::less<>> recipes;
    std::deque<Request> requests;
    RefList<Entity> loaded;
    Ref<Entity> active;
};

State& TheState() {
    return System::Get<State>();
}

std::shared_ptr<SceneOperation> Queue(std::function<void()> run) {
    // The caller and the queue share the operation, so the caller can hold it back and see when it
    // is done.
    return TheState().requests.emplace_back(Request{std::make_shared<SceneOperation>(), std::move(run)}).operation;
}

void Load(const std::string& name, const Recipe& recipe, LoadSceneMode mode) {
    State& state = TheState();
    World& world = System::Get<World>();
    if (mode == LoadSceneMode::Single) {
        state.loaded.ForEach([](Entity& root) { root.Destroy(); });
        // Done at once rather than at the next regular pass, so that the old scenes are gone
        // before the recipe runs.
        world.DestroyDoomed();
    }
    const auto build = [&](Entity& root) {
        root.SetName(name);
        // Listed and made active before the recipe runs, so that a recipe calling Active() gets
        // its own root.
        state.loaded.Add(root);
        if (mode == LoadSceneMode::Single) {
            state.active = root;
        }
        recipe(root);
    };
    Instantiate(build, world.Root());
}

}

void Register(std::string name, Recipe recipe) {
    TheState().recipes.insert_or_assign(std::move(name), std::move(recipe));
}

bool Exists(std::string_view name) {
    return TheState().recipes.contains(name);
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode) {
    const auto found = TheState().recipes.find(name);
    if (found == TheState().recipes.end()) {
        throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    }
    // Map iterators stay valid when others are inserted. Registering the name again before the
    // load runs makes it use the new recipe.
    return Queue([found, mode] { Load(found->first, found->second, mode); });
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) {
    Ref<Entity> scene;
    TheState().loaded.ForEach([&](Entity& root) {
        if (root.Name() == name) {
            scene = root;
        }
    });
    if (!scene) {
        // Queued loads do not count: a scene asked for in this frame cannot be unloaded until its
        // load has run.
        throw std::invalid_argument(fmt::format("The scene \"{}\" is not loaded", name));
    }
    return Queue([scene] {
        // An earlier request may have destroyed the scene while this one waited.
        if (scene) {
            scene->Destroy();
            System::Get<World>().DestroyDoomed();
        }
    });
}

Entity& Active() {
    State& state = TheState();
    if (!state.active) {
        state.active = System::Get<World>().Root().AddChild("");
        state.loaded.Add(*state.active);
    }
    return *state.active;
}

const std::string& ActiveName() {
    return Active().Name();
}

void RunRequests() {
    auto& requests = TheState().requests;
    // Only those asked for so far: a scene that asks for another while it is created still gets its frame.
    for (std::size_t due = requests.size(); due > 0 && requests.front().operation->allowSceneActivation; --due) {
        // Taken off before it runs, so what it asks for joins behind those still waiting.
        const Request request = std::move(requests.front());
        requests.pop_front();
        Guarded(request.run);
        request.operation->isDone = true;
    }
}

}
