/*
 * Makes plain images, labels and buttons social by adding a component to the same object and
 * handing it the part it has to update, or by wiring a button's press to it. The functions return
 * the widget they worked on, so calls can be chained.
 */
#include "app/widgets/Social.h"

#include "social/friends/Avatar.h"
#include "social/friends/FacebookButtons.h"
#include "social/gifts/GiftButtons.h"

namespace Dervanto {

Image& AddAvatar(Object& parent, const Where& where) {
  Image& image = theme::Picture(parent, "Avatar", Art{"avatar"}, where);
  image.object().Add<ProfileImage>().profileImage = image;
  image.object().Add<AvatarListener>().avatarImage = image;
  return image;
}

Label& ShowsDisplayName(Label& label) {
  label.object().Add<UsernameListener>().usernameLabel = label;
  return label;
}

Button& OpensGifts(Button& button) {
  auto& gifts = button.object().Add<GiftsButton>();
  gifts.count = theme::Badge(button.object(), "GiftsBadge", At(-4, -9, 28, 28).From(kTopRight));
  // The badge's picture sits on the parent of the count's label, and starts hidden.
  gifts.badge = gifts.count->object().parent()->Get<Image>();
  gifts.badge->object().SetActive(false);
  return button.OnPress(gifts, &GiftsButton::OnClick);
}

Button& LogsIn(Button& button) {
  return button.OnPress(button.object().Add<PSFacebookButton>(), &PSFacebookButton::OnLoginClick);
}

Button& SharesGame(Button& button) {
  return button.OnPress(button.object().Add<FacebookInviteButton>(), &FacebookInviteButton::OnSendInvites);
}

}  // namespace Dervanto
