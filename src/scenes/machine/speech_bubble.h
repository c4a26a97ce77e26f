#pragma once

// "UI/FloatingMessage".
void RegisterSpeechBubble();
