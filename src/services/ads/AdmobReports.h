#pragma once

#include "platform/AdmobNetwork.h"

/// What all AdMob ads report alike. Each subscription belongs to `owner`.
namespace AdmobReports {

/// Both are literals.
struct Kind {
    const char* subject; ///< how log lines begin
    const char* format;  ///< the "ad_format" of revenue events
};

void WatchRevenue(const Object& owner, AdmobAd& ad, Kind kind);
/// Revenue, and a log line for each other event.
void Watch(const Object& owner, AdmobFullScreenAd& ad, Kind kind);
void Watch(const Object& owner, AdmobBannerView& banner, Kind kind);

/// For log lines.
std::string DescribeResponse(const AdmobAd& ad);

}
