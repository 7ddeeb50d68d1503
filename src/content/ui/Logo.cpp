/*
 * Bobs the picture inside its group, so the group itself stays where the place put it.
 */
#include "content/ui/Logo.h"

#include "content/ui/Flourishes.h"

namespace Kit {

Entity& AddLogo(Entity& parent, const Place& place) {
    const Sprite picture = Sprite::Load("sprites/logo.svg");
    Entity& logo = AddGroup(parent, "logo", place.OrSized(picture.Size()));
    Bob(AddPicture(logo, At::Fill(), picture).GetEntity(), 8, 2.6f);
    return logo;
}

}
