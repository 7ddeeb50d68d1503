#pragma once

#include "content/characters/Clay.h"

namespace Chicken {

inline constexpr Color kInk = Color::Hex(0x2B1D3A);
inline constexpr Color kRed = Color::Hex(0xF0443A);
inline constexpr Color kGold = Color::Hex(0xFFC531);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
inline constexpr Color kOrange = Color::Hex(0xFF9D26);

struct Plumage {
    Color coat;
    /// The breast, and the tips of wings and tail.
    Color breast, tips;
    Color feet = kOrange;
};

/// A chicken being modelled: bare at first, with no comb, ruff or tail, for a costume to finish.
struct Figure {
    Figure(Fineness fineness, const Plumage& colors);

    Plumage plumage;
    /// Each about its own centre.
    Clay head, body;
    /// The right wing, hanging from the origin; the right leg, standing on it; the tail, growing from it.
    Clay wing, leg, tail;

    void AddComb(Color color = kRed);
    void AddWattle();
    /// A collar of feathers.
    void AddRuff(Color color);
    /// A hen's fan.
    void AddFanTail();
    /// A rooster's arching plumes.
    void AddPlumeTail(Color first, Color second);
    /// A neckerchief, knotted behind.
    void AddScarf(Color color);
    void AddBelt(Color strap, Color buckle);
    /// A short cape that parts over the tail.
    void AddCape(Color color);
    /// For footwear.
    void RemoveToes();
    void AddBoots(Color color);
};

/// What tells one chicken from another.
struct Costume {
    Plumage plumage;
    void (*dress)(Figure& figure);
};

/// The finished meshes of a costume, each about its joint.
struct Parts {
    explicit Parts(const Costume& costume);

    Part head, body, tail, leftWing, rightWing, leftLeg, rightLeg;
};

}
