#pragma once

#include <cstdint>

enum class TypeToogle : std::int32_t { TooggleMusic, ToogleSound, ToogleHapic, ToogleMasterSound };

/// The player's on/off settings, each on until switched off.
namespace StoredSwitch {

bool IsOn(TypeToogle type);
void Store(TypeToogle type, bool isOn);
/// Tells the mixer or the haptics. The master sound switch governs nothing.
void Apply(TypeToogle type, bool isOn);

}
