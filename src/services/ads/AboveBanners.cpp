#include "services/ads/AboveBanners.h"

#include "engine/core/RefList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerReceiver.h"
#include "services/ads/BannerSpace.h"

#include <algorithm>
#include <vector>

namespace {

/// Canvas units a second.
constexpr float kSinkSpeed = 2500;

/// Those on show that keep clear.
RefList<AboveBanners>& KeepingClear() {
    static RefList<AboveBanners> list;
    return list;
}

RefList<Overhead>& Overheads() {
    static RefList<Overhead> list;
    return list;
}

/// Where an area's content lies in pixels: with the bottom bare, and with it covered.
struct Layouts {
    const RectTransform& area;
    Rect bare, covered;
    float coveredHeight;
    const std::vector<Rect>& overheads;
};

bool TakesTouches(const Entity& entity) {
    return std::ranges::any_of(entity.Components(), [](const auto& component) {
        return dynamic_cast<const PointerReceiver*>(component.get()) != nullptr;
    });
}

bool CoversTheWhole(Entity& entity, const Layouts& layouts) {
    return RectTransform::Of(entity).ScreenRectIf(layouts.area, layouts.covered).Size().y >= layouts.coveredHeight;
}

/// A group with a backdrop or a dimmer over the whole: a page over the round, such as a picker, with its own top.
bool IsPage(const Entity& entity, const Layouts& layouts) {
    return std::ranges::any_of(entity.Children(), [&](const auto& child) {
        return child->template Find<Graphic>() && CoversTheWhole(*child, layouts);
    });
}

/// Whether nothing drawn or taking touches under `entity` that is clear of the overheads with the bottom bare goes
/// under one when the bottom is covered. What does not move, the cover does not put there.
bool StaysClear(const Entity& entity, const Layouts& layouts) {
    return std::ranges::all_of(entity.Children(), [&](const auto& child) {
        if (child->template Find<Overhead>() || IsPage(*child, layouts)) {
            return true;
        }
        const bool isDrawn = child->template Find<Graphic>();
        if (isDrawn || TakesTouches(*child)) {
            const auto& rect = RectTransform::Of(*child);
            const Rect lifted = rect.ScreenRectIf(layouts.area, layouts.covered);
            if (CoversTheWhole(*child, layouts)) {
                // A backdrop, with what is on it; or a touch area over the whole, under what stands on it.
                return isDrawn || StaysClear(*child, layouts);
            }
            const Rect resting = rect.ScreenRectIf(layouts.area, layouts.bare);
            const bool goesUnder = std::ranges::any_of(layouts.overheads, [&](const Rect& overhead) {
                return lifted.Overlaps(overhead) && !resting.Overlaps(overhead);
            });
            if (goesUnder) {
                return false;
            }
        }
        return StaysClear(*child, layouts);
    });
}

}

void Overhead::OnAttach() {
    Overheads().Add(*this);
}

bool AboveBanners::LeaveRoomFor(float covered) {
    std::vector<Rect> overheads;
    Overheads().ForEach(
        [&](Overhead& overhead) { overheads.push_back(RectTransform::Of(overhead.GetEntity()).ScreenRect()); });
    bool hasRoom = true;
    KeepingClear().ForEach([&](const AboveBanners& area) {
        const auto& rect = area.GetEntity().Get<RectTransform>();
        const Rect lifted = area.RectAt(covered);
        const Layouts layouts{.area = rect,
                              .bare = area.RectAt(0),
                              .covered = lifted,
                              .coveredHeight = rect.ScreenRectIf(rect, lifted).Size().y,
                              .overheads = overheads};
        hasRoom = hasRoom && (IsPage(area.GetEntity(), layouts) || StaysClear(area.GetEntity(), layouts));
    });
    return hasRoom;
}

void AboveBanners::OnAttach() {
    // Hidden ones too: a panel that shows later may show while the zone is open.
    if (_keepsClear) {
        KeepingClear().Add(*this);
    }
}

void AboveBanners::OnEnable() {
    SetInset(WantedInset());
}

void AboveBanners::OnLateFrame() {
    // Up at once, because an ad appears at once; down smoothly, so that the eye can follow.
    const float inset = std::max(WantedInset(), _inset - kSinkSpeed * Time::RealDelta());
    if (inset != _inset) {
        SetInset(inset);
    }
}

float AboveBanners::WantedInset() const {
    return std::max(BannerSpace::Covered(), _layout ? BannerSpace::Reserved(*_layout) : 0);
}

void AboveBanners::SetInset(float inset) {
    _inset = inset;
    RectTransform::Setup layout = RectTransform::Stretched();
    layout.position = {0, inset / 2};
    layout.size = {0, -inset};
    RectTransform::Of(GetEntity()).Place(layout);
}

Rect AboveBanners::SettledRect(const RectTransform& inside) const {
    return inside.ScreenRectIf(GetEntity().Get<RectTransform>(), RectAt(WantedInset()));
}

Rect AboveBanners::RectAt(float inset) const {
    // The top edge stays where it is.
    Rect rect = GetEntity().Get<RectTransform>().LocalRect();
    rect.min.y += inset - _inset;
    return rect;
}
