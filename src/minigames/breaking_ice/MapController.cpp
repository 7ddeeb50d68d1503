/*
 * Runs each cycle as one routine that warns, drops and raises the same set of cubes, with a wait
 * after each phase. `_inAction` is set from the start to the end, and the controller reads it
 * before it starts another. Signals at both ends tell the bots when to flee and when to wander. A
 * revive cuts the cycle short.
 */
#include "minigames/breaking_ice/MapController.h"

#include "engine/particles/ParticleEmitter.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigames/breaking_ice/EventManager.h"
#include "minigames/breaking_ice/IceCube.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kQuakeTime = 4;
constexpr int kLeastGrowth = 9, kMostGrowth = 12;
/// A cycle draws its cubes without repeats, so it can drop no more than the floor has.
constexpr std::ptrdiff_t kMostCubesEver = 255;

// Asking for 60 cubes of a floor with 40 gives 40.
int AtMostEveryCube(int count, const std::vector<Ref<IceCube>>& cubes) {
    return static_cast<int>(std::min<std::ptrdiff_t>({count, std::ssize(cubes), kMostCubesEver}));
}

void StopQuake() {
    SoundManager::StopAudio(SoundType::SFX_Ice_Earthquake);
}

}

MapController::MapController(Setup setup)
    : _ground(setup.ground), _allIceCube(std::move(setup.allIceCube)), _warningTime(setup.warningTime),
      _hangTime(setup.hangTime), _revertTime(setup.revertTime), _groundSnowFX(setup.groundSnowFX),
      _cubeRestictZonePrefab(std::move(setup.cubeRestictZonePrefab)),
      _startDropNumber(AtMostEveryCube(setup.startDropNumber, _allIceCube)),
      _maxDropNumber(AtMostEveryCube(setup.maxDropNumber, _allIceCube)), _dropNumber(_startDropNumber) {}

void MapController::OnEnable() {
    Listen(MiniGame::EventManager::OnPlayerRevive, &MapController::OnPLayerRevive);
}

void MapController::OnDisable() {
    // Covers a floor that is disabled while the quake is still sounding.
    StopQuake();
}

Entity& MapController::GetRandomIceCube() const {
    return Random::Pick(_allIceCube)->GetEntity();
}

void MapController::StartAction() {
    _inAction = true;
    StartRoutine(IE_Drop());
    // Raised after the routine has run to its first wait, so the chosen cubes already carry their
    // warning tag when the bots look for still ones.
    EventManager::OnMapStartChange();
}

Routine MapController::IE_Drop() {
    SoundManager::PlayAudio(SoundType::SFX_Ice_Earthquake);
    CallLater("StopQuake", kQuakeTime, [] { StopQuake(); });
    const std::vector<Ref<IceCube>> chosen = ChooseCubes();
    for (const Ref<IceCube>& cube : chosen) {
        cube->Warning();
    }
    // With the default times the cubes drop at 2 seconds, start to rise at 4 and are home at 5.
    co_await Seconds(_warningTime);

    for (const Ref<IceCube>& cube : chosen) {
        cube->Drop(_cubeRestictZonePrefab);
    }
    _ground->SetActive(false);
    _groundSnowFX->Play();
    co_await Seconds(_hangTime);

    for (const Ref<IceCube>& cube : chosen) {
        cube->Revert(_revertTime);
    }
    co_await Seconds(_revertTime);

    _ground->SetActive(true);
    _inAction = false;
    EventManager::OnMapReverted();
}

std::vector<Ref<IceCube>> MapController::ChooseCubes() {
    // Draws from a copy, since `Take` removes what it returns and the floor must keep its full
    // list. `_dropNumber` is capped at the number of cubes, so the copy does not run out.
    std::vector<Ref<IceCube>> remaining = _allIceCube, chosen(static_cast<std::size_t>(_dropNumber));
    std::ranges::generate(chosen, [&] { return Random::Take(remaining); });
    // The upper end of the range is excluded, hence the + 1. After a first cycle of 10 the next
    // has 19 to 22, and later ones grow up to the maximum.
    const int grown = _dropNumber + Random::Range(kLeastGrowth, kMostGrowth + 1);
    _dropNumber = std::min(std::max(grown, _startDropNumber), _maxDropNumber);
    return chosen;
}

void MapController::OnPLayerRevive() {
    // The stopped routine never reaches its own ending, so the flag, the base and the cubes are
    // reset here. Its list of chosen cubes is gone, which is why the whole floor is put back.
    StopRoutines();
    _inAction = false;
    _ground->SetActive(true);
    for (const Ref<IceCube>& cube : _allIceCube) {
        cube->Back2Walkable();
    }
}

}
