/*
 * Maps each switch to a save key for reading and writing, and separately to the sound or haptic
 * call that carries it out; storing does not apply, and applying does not store.
 */
#include "foundation/settings/StoredSwitch.h"

#include "engine/storage/SaveStore.h"
#include "foundation/settings/HapticManager.h"
#include "foundation/sound/SoundManager.h"

#include <array>

namespace StoredSwitch {
namespace {

const char* KeyOf(TypeToogle type) {
    // In the order of the enum: ToogleHapic is 2 and gives Haptic.
    constexpr std::array kKeys{"Music", "Sound", "Haptic", "Master_sound"};
    return kKeys.at(static_cast<std::size_t>(type));
}

}

bool IsOn(TypeToogle type) {
    return SaveStore::Get(KeyOf(type), true);
}

void Store(TypeToogle type, bool isOn) {
    SaveStore::Set(KeyOf(type), isOn);
}

void Apply(TypeToogle type, bool isOn) {
    switch (type) {
    case TypeToogle::TooggleMusic: SoundManager::ToggleMusic(isOn); break;
    case TypeToogle::ToogleSound: SoundManager::ToggleSFX(isOn); break;
    case TypeToogle::ToogleHapic: HapticManager::SetHaptic(isOn); break;
    case TypeToogle::ToogleMasterSound: break;
    }
}

}
