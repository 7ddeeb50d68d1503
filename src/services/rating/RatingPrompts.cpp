/*
 * Keeps the stored count of finished games, and changes the banner layout around a prompt and
 * back.
 */
#include "services/rating/RatingPrompts.h"

#include "engine/storage/SaveStore.h"
#include "foundation/flow/GlobalObject.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace RatingPrompts {

bool CountFinishedGame() {
    constexpr std::string_view kKey = "Call_rate_count";
    const int count = SaveStore::AddToCount(SaveStore::Get(kKey, 0, SaveStore::IsCount), 1);
    SaveStore::Set(kKey, count);
    // Equal, not at least: with level_show_rate at 3, the counts 1 and 2 answer false, 3 answers
    // true, and 4 is false again.
    return count == Remote::Long(EnumRemoteVarible::level_show_rate);
}

EStatusAds MakeRoomAmongBanners() {
    Advertising& advertising = *GlobalObject::Instance->Advertising();
    // Read before the small banner is asked for, since that request may change the status.
    const EStatusAds layout = advertising.Status();
    advertising.ShowBanner(true);
    return layout;
}

void RestoreBanners(EStatusAds layout) {
    if (layout != EStatusAds::Banner) {
        GlobalObject::Instance->Advertising()->Show(layout, true);
    }
}

}
