/*
 * Lists the remote variables as enumerators whose spelling is itself data: ToString answers it,
 * and it serves as the key for the fetched value, the default and the stored copy. Renaming one
 * therefore asks the server for another name and leaves the stored value behind. A new one also
 * needs a row in kVariables, where ToString looks it up.
 */
#pragma once

#include <string_view>

/// The remote variables, spelled as the server names them. Times are whole seconds. Those that
/// config/remote_variables.json leaves out are reserved: nothing reads them.
enum class EnumRemoteVarible {
    open_ad_on_off = 0,
    inter_ad_on_off = 1,
    mrec_ad_on_off = 2,
    banner_ad_on_off = 3,
    native_ad_on_off = 4,
    offline_play_on_off = 5,
    inter_ad_capping_time = 100,
    open_ad_capping_time = 101,
    time_pause_to_show_AOA = 102,
    level_show_rate = 103,
    time_refresh_banner = 104,
    OPEN_AD_UNIT_ID = 1000,
    OPEN_AD_UNIT_ID_IOS = 1001,
    NATIVE_AD_UNIT_ID = 1002,
    NATIVE_AD_UNIT_ID_IOS = 1003,
    MREC_AD_UNIT_ID = 1004,
    MREC_AD_UNIT_ID_IOS = 1005,
    INTER_IMAGE_AD_UNIT_ID = 1006,
    INTER_IMAGE_AD_UNIT_ID_IOS = 1007,
    BANNER_AD_UNIT_ID_COLLAPSIBLE = 1008,
    BANNER_AD_UNIT_ID_COLLAPSIBLE_IOS = 1009,
    BANNER_AD_UNIT_ID_NORMAL = 1010,
    BANNER_AD_UNIT_ID_NORMAL_IOS = 1011,
    NATIVE_AD_UNIT_ID_2 = 1012,
    NATIVE_AD_UNIT_ID_3 = 1013,
    NATIVE_AD_UNIT_ID_IOS_2 = 1014,
    NATIVE_AD_UNIT_ID_IOS_3 = 1015,
    INTER_BACKFILL_AD_UNIT_ID = 1016,
    INTER_BACKFILL_AD_UNIT_ID_IOS = 1017,
    inter_image_ad_on_off = 1018,
    inter_ad_on_off_user_paid = 1020,
    inter_ad_capping_time_user_organic = 1021,
    inter_ad_capping_time_user_paid = 1022,
    // While this is off neither RateManager::Show nor ShowPopup slides the sheet in.
    rating_filter_on_off = 1023,
    mrec_banner_on_off = 1024,
    time_refresh_mrec_banner = 1025,
    time_auto_close_mrec_banner = 1026,
    banner_native_on_off = 1027,
    banner_native_size = 1028,
    banner_native_refresh_time = 1029,
    banner_native_time_capping = 1030,
    BANNER_NATIVE_AD_UNIT_ID = 1031,
};

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ToString(EnumRemoteVarible variable);
