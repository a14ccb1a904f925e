// The look of both kinds of toast.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Ui.h"

namespace Dervanto {

class ToastNotification;

// Both forms share one card and one size of text, so that every notice in a window reads alike.
inline constexpr float kToastHeight = 112;
inline constexpr float kToastTextSize = 25;

// Where a toast leaves any open dialog in view: beside it in a wide window, and above it in a tall one.
// `roomBelow` is added to the height.
Where ToastPlace(float roomBelow = 0);
// Where the panel's line shows: low on the screen, so that it and a toast dialog can show at once.
Where ToastLinePlace();
// Gives the card its face, a picture and the toast's two labels, keeping `roomAtRight` of the title free.
// Gives the picture.
Image& DressToast(Object& card, ToastNotification& toast, std::string title, float roomAtRight = 0);

// A card below the top bar that neither dims the game nor takes its input.
void BuildToastNotification(Object& root);
// Lays out a ToastController, unseen until it is used.
void BuildToastPanel(Object& root);

}  // namespace Dervanto
