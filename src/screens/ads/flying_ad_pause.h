#pragma once

// The long rest that the flying button takes after a watched video. It is kept in the preferences, on the device clock.
namespace flying_ad_pause {

void Begin();
bool IsOn();

}  // namespace flying_ad_pause
