#pragma once

class Button;
class Entity;

/// The second page of the win panel, which binds its two ways out.
struct SkinOffer {
    Entity& root;
    Button& home;
    Button& noThanks;
};

/// It starts hidden.
SkinOffer AddSkinOffer(Entity& winPanel);
