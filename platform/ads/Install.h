#pragma once

namespace tf {

class Runtime;
struct AdSettings;

// Provides the ad networks this build ships (the house networks), the FullScreenGate they
// share, the AdSettings, and the system that ticks them at the start of every frame. A
// phone build would provide its vendors' BannerNetwork and VideoNetwork here instead.
// The first form reads the "ads" block of content/settings.json (ContentError when it is
// broken). A second call keeps what the first installed.
void installAds(Runtime& runtime);
void installAds(Runtime& runtime, const AdSettings& settings);

}  // namespace tf
