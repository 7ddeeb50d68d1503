#pragma once

class RandomStream;

namespace MiniGame::BreakingIce {

class IceCube;

/// What a cube looks like: frosty while it is safe, and cracked and throbbing orange from its warning until it drops.
/// `pale` picks one of the floor's two tones.
void AddCubeModel(IceCube& cube, bool pale, RandomStream& chance);

}
