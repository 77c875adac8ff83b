#pragma once

#include "tools/assetgen/Sound.h"

namespace tf::assetgen {

// One function per sound effect; all mono at 44.1 kHz so the game can place
// any of them in 3D. Each is the same every time it is made.

// Interface (Sounds.cpp)
Sound buttonClick();
Sound backClick();
Sound coin();
Sound checkpoint();
Sound success();  // a short fanfare
Sound fail();
Sound countdown();  // three beeps one second apart, then a higher "go"
Sound flip();       // the whoosh under a stunt banner

// The idle engine loop (Engine.cpp): the game raises its pitch with throttle.
Sound engineLoop();

// Impacts (Impacts.cpp)
Sound hit();
Sound bonesCrack();
Sound glassBreak();

// Spectators (Crowd.cpp)
Sound crowdOoh();
Sound crowdCheer();

// Level props (PropSounds.cpp)
Sound boost();     // the booster pad's kick
Sound windLoop();  // the updraft column's gusts; loops
Sound bridgeFall();
Sound gateSlide();
Sound blink();  // the blinking platform appearing
Sound glint();  // the shining sign
Sound tunnel();

// Lightning (Thunder.cpp); `variant` 1 is close and sharp, 3 far and rolling.
Sound thunder(int variant);
Sound zap();

// The lightning effect's own sounds (LightningSounds.cpp): the crack of a single
// strike, three crackling flickers for random strikes, and the two stream loops of a
// continuous strike, which the game cross-fades (high and low) and that loop seamlessly.
Sound lightningImpact();
Sound lightningFlicker(int variant);  // 1 to 3
Sound lightningStream(bool high);

}  // namespace tf::assetgen
