// Keeps a toast from hiding what the player reads or presses, without ever making it smaller, so that a
// notice reads the same in any window. What must stay in view is every text, every control and every piece
// marked KeptInView of what is open: the dialogs, and the screen with its HUD while no modal dialog covers
// them. The toast stands where its placement puts it whenever that hides none of these; otherwise it moves,
// the least it can, to where it hides none of them, keeping clear of the dialogs' faces too where it can.
// Where no such room is left, it hides no control where it can, and then the least text.
// A toast never avoids another toast.
#pragma once

#include <limits>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// Marks a piece that is neither text nor a control but that a toast must not hide, such as a card. It counts
// as a control.
class KeptInView : public Component {};

class StaysClear : public Layout {
 public:
  explicit StaysClear(const Where& where) : where_(where) {}
  // Moves it while it shows.
  void Arrange() override;
  // Moves it, shown or not, and tells whether it then hides no text and no control, so that a toast that
  // would can wait unseen for room. Only a dialog, which closes, can hold it back: a screen may stay as long
  // as the player likes, so with none open it always finds its place, the one that hides the least.
  bool FindsRoom();

  // What a dialog shows: its own pieces and theirs, so a title plate that stands out over the frame counts,
  // but not the rows of a list that its frame clips. Empty when nothing shows.
  static Rect Footprint(const Object& dialog);

 private:
  struct Obstacle {
    Rect rect;
    bool control = false;  // Or a marked piece; else a line of text.
    bool operator==(const Obstacle&) const = default;
  };
  struct Scene {
    Rect home;  // Where the placement puts it.
    Rect screen;
    std::vector<Rect> faces;  // Of the dialogs.
    std::vector<Obstacle> obstacles;
    bool operator==(const Scene&) const = default;
  };

  void Place();
  Vec2 BestCentre(const Scene& scene) const;

  Where where_;
  Scene last_;
  Vec2 lastCentre_;
  bool lastClear_ = true;
};

// Places a piece of a screen that is packed so close that a toast would find no room beside it, and gives up
// as much of it, at one edge, as opens a band where a whole toast can stand between that edge and the nearest
// of the pieces beyond it. The band follows the toast's own size, which is in other units than the screen's,
// so that it opens in any shape of window and takes no more than a toast needs. It is open only while a
// toast shows or waits, and opens and closes smoothly, so that the rest of the time the piece has its whole
// place and nothing jumps when a toast comes.
class LeavesRoomForToast : public Layout {
 public:
  enum class Edge { kNone, kBottom, kTop };
  struct Edges {
    Edge landscape = Edge::kNone;
    Edge portrait = Edge::kNone;
    // In landscape, only while the window's width over its height is less than this: a wider window may
    // leave the room elsewhere.
    float landscapeNarrowerThan = std::numeric_limits<float>::infinity();
  };
  // Of `beyond`, only the pieces whose middles lie beyond the edge count.
  LeavesRoomForToast(const Where& where, Edges edges, std::vector<Handle<Object>> beyond)
      : where_(where), edges_(edges), beyond_(std::move(beyond)) {}
  void Arrange() override;

 private:
  Where where_;
  Edges edges_;
  std::vector<Handle<Object>> beyond_;
  float open_ = 0;  // How far the band is open, from 0 to 1.
};

}  // namespace Dervanto
