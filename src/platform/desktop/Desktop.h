#pragma once

#include <string_view>

/// The stand-ins for the outside services, as a whole. docs/stand-ins.md describes them and their files.
namespace Desktop {

struct Looks;

/// Reads platform.json and installs a stand-in for every service but `Haptics`. Once a launch.
void Install(Looks looks);

/// It starts reachable.
void SetNetworkReachable(bool reachable);
/// Of the full-screen ad on show: "interstitial", "rewarded" or "appopen". Empty when there is none.
std::string_view FullScreenAdFormat();

}
