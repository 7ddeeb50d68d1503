#pragma once

#include "platform/desktop/Looks.h"

/// The test ads and the consent forms. Besides "ad_close" and "ad_abort", their buttons are "ad_click", "ad_banner",
/// "ad_collapse", "ad_mrec", "ad_native_banner", "consent_accept" and "consent_decline".
Desktop::Looks StandInLooks();
