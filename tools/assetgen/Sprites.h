#pragma once

#include <cstdint>

#include "tools/assetgen/Image.h"

namespace tf::assetgen {

// UI sprites, RGBA with transparent surroundings. Sizes in pixels are given
// for those the layout depends on.

// Frames (Sprites.cpp)
Image panel();               // 256 x 256, rounded; the middle rows and columns repeat for 9-slicing
// 256 x 128; pressed sinks the face onto its base.
Image button(bool pressed, uint32_t colour);
Image card();    // 128 x 128, a light rounded card that stretches like the panel
Image ribbon();  // 512 x 128, a red title banner with folded tails
Image glow();    // 256 x 256, a soft golden halo
Image levelButton();         // 256 x 256, a tile with room for the level number
Image progressBar();         // 512 x 64, the empty track

// Icons (Icons.cpp), 128 x 128
Image coinIcon();
Image diamondIcon();
Image lockIcon();
Image starIcon();
Image checkpointMarker(bool reached);
enum class RoundIcon { Pause, Play, Home, Restart, Next };
Image roundButton(RoundIcon icon);
Image arrowButton(bool right);

// MenuIcons.cpp: the menu's round buttons, 128 x 128, a white symbol on a glossy disc.
enum class MenuIcon {
  Settings, Gift, Trophy, Cart, Profile, Close, Plus, Minus, Calendar, Sound, Power, Privacy, MoreApps, Outfit,
  Video, Share
};
Image menuIcon(MenuIcon icon);

// Riding controls (Controls.cpp), 256 x 256, see-through so the track shows
enum class Control { Throttle, Brake, LeanBack, LeanForward };
Image control(Control which);

// Avatars.cpp: five rider portraits, 256 x 256; index 0 to 4.
Image avatar(int index);
// BikeIcons.cpp: three bikes side on, 256 x 128; index 0 to 2.
Image bikeIcon(int index);
// Hints.cpp: the controls tutorial, 256 x 256; step 1 to 4.
Image tutorial(int step);
// Logo.cpp: the game's wordmark, 1024 x 512.
Image logo();

}  // namespace tf::assetgen
