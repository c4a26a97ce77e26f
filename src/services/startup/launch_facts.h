#pragma once

// What both splash scenes need to know about this launch.
namespace launch {

// By the whole hours of the device's offset from UTC, from -2 to +3.
bool IsInEuropeanBand();

// Every third launch, once the tutorial is done.
bool IsPromotionDue();
void CountSession();

// Once an installation.
void SendFirstRunEvent();

}  // namespace launch
