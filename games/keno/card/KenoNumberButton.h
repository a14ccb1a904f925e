// One square of a keno board, in either pick style.
//
// "classic": a pick shows a ball, and a drawn square turns red. Any other style: a pick turns red, and a
// drawn square shows a ball.
#pragma once

#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Reads the player's stored pick style.
bool IsClassicPickStyle();

class KenoNumberButton : public Component {
 public:
  bool selected = false;
  Handle<Image> graphic;    // The square, which is tinted.
  Handle<Image> ballImage;  // When not set, the first image among the children.
  Sprite hitSprite;
  Sprite missSprite;
  // Optional. A pick that is hit gets the second sprite, which sets it off from a miss.
  Handle<Image> outline;
  Sprite plainOutline;
  Sprite hitOutline;
  Handle<Label> numberLabel;
  Handle<Label> ballLabel;  // Optional: the number again, on the ball.
  Handle<Label> markLabel;  // Optional: on the control card's balls, whose pick this is.
  int number = 0;

  void SetNumber(int newNumber);

  void selectNumber();
  void deselectNumber();
  void hitNumber();
  void clearHit();
  // Takes the ball away for as long as the square stays drawn, to make room for something else.
  void HideBall();
  // Draws the eye to a change, if the square is on screen.
  void Pop();

  // Hands the number to the keno screen.
  void OnPress();
  void OnSelect();

 private:
  void OnCreate() override { ShowLook(); }
  // The look follows from the state alone, so it is right however late the square first comes on screen.
  void ShowLook();

  bool drawn_ = false;
  bool ballHidden_ = false;
  Tween pop_;
};

// Index i holds number i + 1.
using KenoBoard = std::vector<Handle<KenoNumberButton>>;

// Makes the eighty squares: 1 to 40 in the top box, the rest in the bottom one.
KenoBoard BuildKenoBoard(const Template& numberTemplate, Object& topBox, Object& bottomBox);

}  // namespace Dervanto
