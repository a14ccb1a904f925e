/*
 * Opens, animates and closes dialogs over a shared dimming layer, switches HUDs and launches
 * reward pick-ups. SpawnDialog builds a dialog in a container of its own, dims what is behind it,
 * starts its opening tween and lists it in _openDialogs. CloseDialog only marks it and starts the
 * closing tween; when that ends, OnDialogCloseTweenFinish runs the callback, unlists the dialog
 * and destroys the container. In between the dialog is still in OpenDialogs but no longer in
 * ActiveDialogCount, and the dimming relies on that difference.
 */
#include "framework/ui/PSUIManager.h"

#include <algorithm>
#include <cmath>

#include "framework/core/PSAssetManager.h"
#include "framework/core/Single.h"
#include "framework/ui/Hud.h"
#include "framework/ui/PickUps.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextField.h"

namespace Dervanto {
namespace {

constexpr float kDimAlpha = 0.9f;
constexpr float kZoomedOut = 0.01f;

template <class Setting>
Setting OrManagers(Setting own, Setting managers) {
  return own == Setting::Default ? managers : own;
}

Image* ImageOf(const Handle<Object>& layer) { return layer ? layer->Get<Image>() : nullptr; }

void FadeLayer(const Handle<Object>& layer, float alpha, float seconds) {
  Image* image = ImageOf(layer);
  if (!image) return;
  // An earlier fade that still ran would go on writing the same alpha.
  KillTweens(*image);
  tween::Fade(*image, alpha, std::max(seconds, 0.f));
}

Vec2 ZoneOf(const PSDialog& dialog) { return dialog.hitZone == Vec2{} ? ScreenSize() : dialog.hitZone; }

// How far past a screen edge a dialog is out of sight. `extraHeight` is added above and below.
Vec2 OffScreenOffset(const PSDialog& dialog, UIScreenAnchor anchor, float extraHeight) {
  // With a hitZone of {400, 600} and a hitZoneOffset of {50, 0}, Right gives 200 - 50 = 150 and
  // Left gives -200 - 50 = -250. The zone's centre lies 50 to the right of the dialog's, so it
  // needs less of a push to the right and more to the left.
  const Vec2 half = ZoneOf(dialog) / 2;
  switch (anchor) {
    case UIScreenAnchor::Top:
      return {0, half.y + extraHeight};
    case UIScreenAnchor::Bottom:
      return {0, -half.y - extraHeight};
    case UIScreenAnchor::Right:
      return {half.x - dialog.hitZoneOffset.x, 0};
    case UIScreenAnchor::Left:
      return {-half.x - dialog.hitZoneOffset.x, 0};
    default:
      return {};
  }
}

// Gives the dialog's root, or logs why there is none.
Object* BuildInContainer(const Template& dialog, Object& parent) {
  Object& container = AddObject(parent, "Popup Container");
  try {
    // SpawnDialog dereferences the root's PSDialog unchecked and counts on this test. Both ways of
    // failing end below, where the container is destroyed so that no empty one stays in the tree.
    if (dialog.Carries<PSDialog>()) return &dialog.Instantiate(container);
    LogWarning("Dialog templates must carry PSDialog to be spawned properly (\"{}\")", dialog.name());
  } catch (const std::exception& error) {
    LogWarning("Could not create the dialog {}: {}", dialog.name(), error.what());
  }
  container.Destroy();
  return nullptr;
}

void TakeInputAway(Object& dialog) {
  dialog.GetOrAdd<CanvasGroup>().blocksRaycasts = false;
  // Blocking raycasts stops the pointer but not the keyboard, so a focused field inside this
  // dialog is blurred too. A field elsewhere keeps its focus.
  TextField* field = TextField::Focused();
  if (field && field->object().IsWithin(dialog)) field->Blur();
}

}  // namespace

PSUIManager* PSUIManager::Instance() {
  return Single<PSUIManager>::Find("PSUIManager must be attached to a screen object of the scene");
}

Routine PSUIManager::LoadPopupTemplates() {
  HudCamera = GetHudCamera();
  if (!OverrideDefaultDialogTemplateLoad) PopupPreloadNames.push_back("GenericDialog");

  std::vector<Template> loaded;
  // Goes by index and copies the name, because the list could grow while the routine is suspended,
  // and that would invalidate an iterator or a reference.
  for (std::size_t i = 0; i < PopupPreloadNames.size(); ++i) {
    const std::string name = PopupPreloadNames[i];
    const Template dialog = PSAssetManager::Load<Template>(name);
    co_await NextFrame();
    if (dialog.Carries<PSDialog>()) {
      loaded.push_back(dialog);
    } else {
      LogWarning("Could not load PSDialog {}", name);
    }
  }
  // Replaced in one step at the end, so that nobody sees a half-filled list during the frames of
  // loading.
  CustomDialogs = std::move(loaded);
}

PSDialog* PSUIManager::SpawnDialog(const Template& dialogTemplate,
                                   const std::optional<std::string>& placementName) {
  Object* root = BuildInContainer(dialogTemplate, ScreenSafeArea ? *ScreenSafeArea : Root());
  if (!root) return nullptr;
  PSDialog& dialog = *root->Get<PSDialog>();
  Object& container = *root->parent();

  Handle<Object> middleLayer;
  // A dialog over another gets a layer of its own, placed first in its container so that it lies
  // behind the dialog. The new dialog is not listed yet, so the count covers only the others.
  if (ActiveDialogCount() > 0 && canvasModalMiddleLayerTemplate) {
    middleLayer = canvasModalMiddleLayerTemplate.Instantiate(container);
    middleLayer->SetAsFirstSibling();
  }
  if (placementName) dialog.placementName = *placementName;
  dialog.dialogContainer = container;
  dialog.backgroundLayer = middleLayer;

  if (dialog.isModal) {
    DimBehind(dialog);
  } else if (Image* layer = ImageOf(middleLayer)) {
    layer->blocksInput = false;  // A toast must not lock the dialog below it.
  }
  if (dialog.openDuration > 0) {
    // Kept so that CloseDialog can stop an opening that is still under way.
    dialog.opening_ = TweenIn(dialog.object(), OrManagers(dialog.OpenTransitionStyle, DialogOpenTransition),
                              OrManagers(dialog.OpenStartScreenAnchor, DialogOpenStartScreenAnchor),
                              OrManagers(dialog.OpenEndScreenAnchor, DialogOpenEndScreenAnchor));
  }
  std::erase(_openDialogs, nullptr);
  // Listed only after DimBehind, which takes a count of 0 to mean that no other dialog is active.
  // Listed earlier, the dialog would count itself and never use the shared layer.
  _openDialogs.push_back(dialog);
  return &dialog;
}

void PSUIManager::DimBehind(const PSDialog& dialog) {
  // A shared layer that is still dark, because the dialog before this one is closing or has only just
  // closed, stays dark: fading it from clear would flash the screen between the two.
  const bool alreadyDark = canvasModalLayer && canvasModalLayer->activeSelf();
  if (canvasModalLayer) {
    canvasModalLayer->SetActive(true);
    canvasModalLayer->SetAsFirstSibling();
  }
  // The first active dialog darkens the shared layer, a further one its own backgroundLayer. If
  // that is unset, as without a middle layer template, nothing more is dimmed.
  const bool shared = ActiveDialogCount() == 0;
  const Handle<Object>& layer = shared ? canvasModalLayer : dialog.backgroundLayer;
  Image* image = ImageOf(layer);
  if (!image) return;
  if (shared) image->blocksInput = true;
  if (!(shared && alreadyDark)) image->color = Color::Clear();
  FadeLayer(layer, kDimAlpha, dialog.openDuration);
}

void PSUIManager::LiftDimming(float seconds) {
  Image* image = ImageOf(canvasModalLayer);
  if (!image) return;
  // The screen is usable while the dimming lifts.
  image->blocksInput = false;
  KillTweens(*image);
  // A modal dialog may open during the fade, so the list is checked again at the end before the
  // layer is switched off.
  tween::Fade(*image, 0, std::max(seconds, 0.f)).OnComplete(Guard([this] {
    if (canvasModalLayer && std::ranges::none_of(OpenDialogs(), &PSDialog::isModal))
      canvasModalLayer->SetActive(false);
  }));
}

void PSUIManager::CloseDialog(Handle<PSDialog> dialog) {
  // A second request while the dialog is closing ends here, so the closing tween and the callback
  // are not started twice.
  if (!dialog || dialog->closing_) return;
  dialog->closing_ = true;
  // Opening and closing tweens move and scale the same object, so the first must stop before the
  // second starts.
  dialog->opening_.Kill();
  TakeInputAway(dialog->object());

  TweenOut(*dialog, OrManagers(dialog->CloseTransitionStyle, DialogCloseTransition),
           OrManagers(dialog->CloseEndScreenAnchor, DialogCloseEndScreenAnchor))
      .OnComplete(Guard([this, dialog] { OnDialogCloseTweenFinish(*dialog); }));

  // The shared layer waits for the close callback, which may open the dialog that follows this one.
  FadeLayer(dialog->backgroundLayer, 0, dialog->closeDuration);
}

void PSUIManager::OnDialogCloseTweenFinish(PSDialog& dialog) {
  // A callback that fails must not leave the screen dimmed and locked.
  try {
    // Taken out of the dialog before the call, so it cannot run a second time and stays alive even
    // if it sets a new delegate. A modal dialog opened from here finds no active one when this was
    // the last, takes over the shared layer while it is still dark, and then keeps the check below
    // from lifting it.
    if (const auto callback = std::exchange(dialog._closeDelegate, {})) callback();
  } catch (const std::exception& error) {
    LogError("The close callback of {} failed: {}", dialog.object().name, error.what());
  }
  // Has to come before the check for modal dialogs, or this one would find itself in the list and
  // the dimming would stay.
  std::erase(_openDialogs, Handle<PSDialog>(dialog));
  (dialog.dialogContainer ? *dialog.dialogContainer : dialog.object()).Destroy();
  // Only modal dialogs keep the shared layer: a toast that outlasts them must not leave the screen locked.
  // One that is still closing lifts it itself, once its own callback has run.
  if (canvasModalLayer && canvasModalLayer->activeSelf() &&
      std::ranges::none_of(OpenDialogs(), &PSDialog::isModal))
    LiftDimming(dialog.closeDuration);
}

void PSUIManager::CloseAllDialogs() {
  // OpenDialogs returns a new vector, so the loop is unaffected if closing changes _openDialogs.
  for (PSDialog* dialog : OpenDialogs()) CloseDialog(dialog);
}

std::vector<PSDialog*> PSUIManager::OpenDialogs() const {
  std::vector<PSDialog*> dialogs;
  for (const Handle<PSDialog>& dialog : _openDialogs) {
    if (dialog) dialogs.push_back(dialog.Get());
  }
  return dialogs;
}

// Leaves out closing dialogs, so that one opened from a close callback is treated as the first and
// not as lying over the one that is going away.
int PSUIManager::ActiveDialogCount() const {
  return static_cast<int>(std::ranges::count_if(
      _openDialogs, [](const Handle<PSDialog>& dialog) { return dialog && !dialog->closing_; }));
}

Sequence PSUIManager::TweenIn(Object& target, UITransitionStyle style, UIScreenAnchor startAnchor,
                              UIScreenAnchor endAnchor) {
  // Looked up anew, since GetWorldPositionForScreenAnchor returns the origin when HudCamera is
  // unset.
  HudCamera = GetHudCamera();
  const PSDialog* dialog = target.Get<PSDialog>();
  // With None the dialog starts where it stands. For Top or Bottom the extra height is the zone's
  // offset plus two screens, so it starts well beyond the edge; for Center the offset is zero.
  if (startAnchor != UIScreenAnchor::None) {
    const Vec2 offset =
        dialog ? OffScreenOffset(*dialog, startAnchor, dialog->hitZoneOffset.y + 2 * ScreenSize().y) : Vec2{};
    target.SetLocalPosition(GetWorldPositionForScreenAnchor(startAnchor, offset));
  }

  // A target without a PSDialog, or one that does not override, takes the manager's time and ease.
  // SpawnDialog looks at the dialog's own openDuration only to decide whether to animate at all.
  const bool own = dialog && dialog->overrideDefaultOpenTransitionSettings;
  const float duration = own ? dialog->openDuration : DialogOpenDuration;
  Sequence sequence(target);
  sequence.SetEase(own ? dialog->openEaseType : DialogOpenEase);
  if (endAnchor != UIScreenAnchor::None) {
    sequence.Insert(0, tween::MoveLocal(target, GetWorldPositionForScreenAnchor(endAnchor), duration));
  }
  if (style == UITransitionStyle::Zoom) {
    // Move and zoom are both inserted at 0 and run together. With None for both anchors and Zoom
    // as style, the dialog grows in place from a hundredth of its size.
    target.SetScale(kZoomedOut);
    sequence.Insert(0, tween::Scale(target, 1.f, duration));
  }
  return sequence;
}

// Mirrors TweenIn but starts from wherever the dialog is, so one closed while still opening does
// not jump. The dimming goes by the dialog's closeDuration even when the manager's time is used
// here.
Sequence PSUIManager::TweenOut(PSDialog& target, UITransitionStyle style, UIScreenAnchor endAnchor) {
  const bool own = target.overrideDefaultCloseTransitionSettings;
  const float duration = own ? target.closeDuration : DialogCloseDuration;
  Sequence sequence(target);
  sequence.SetEase(own ? target.closeEaseType : DialogCloseEase);
  if (endAnchor != UIScreenAnchor::None) {
    if (target.hitZone == Vec2{}) LogInfo("setting hitzone to {} {}", ScreenSize().x, ScreenSize().y);
    // For Top, a zone 600 high with an offset of 10 on a screen 1000 high gives 300 + 20 + 1000 =
    // 1320 pixels past the edge.
    const Vec2 offset = OffScreenOffset(target, endAnchor, 2 * target.hitZoneOffset.y + ScreenSize().y);
    sequence.Insert(
        0, tween::MoveLocal(target.object(), GetWorldPositionForScreenAnchor(endAnchor, offset), duration));
  }
  if (style == UITransitionStyle::Zoom)
    sequence.Insert(0, tween::Scale(target.object(), kZoomedOut, duration));
  return sequence;
}

// The offset is in screen pixels and is added before the conversion to world units. Default and
// None leave the fraction at zero, so only the offset counts for them.
Vec2 PSUIManager::GetWorldPositionForScreenAnchor(UIScreenAnchor anchor, Vec2 offset) const {
  if (!HudCamera) return {};
  Vec2 fraction;
  switch (anchor) {
    case UIScreenAnchor::Center:
      fraction = kCenter;
      break;
    case UIScreenAnchor::Top:
      fraction = kTop;
      break;
    case UIScreenAnchor::Right:
      fraction = kRight;
      break;
    case UIScreenAnchor::Bottom:
      fraction = kBottom;
      break;
    case UIScreenAnchor::Left:
      fraction = kLeft;
      break;
    case UIScreenAnchor::Default:
    case UIScreenAnchor::None:
      break;
  }
  return HudCamera->ScreenToWorld(HudCamera->PixelRect().Size() * fraction + offset);
}

Vec2 PSUIManager::ScreenCenter() const {
  return HudCamera ? HudCamera->PixelRect().Center() : ScreenSize() / 2;
}

Vec2 PSUIManager::FullScreenDimensions() const {
  // A tenth larger than the screen, rounded up to whole pixels: 375 becomes 412.5 and then 413.
  return {std::ceil(ScreenSize().x * 1.1f), std::ceil(ScreenSize().y * 1.1f)};
}

Vec2 PSUIManager::FullScreenDimensionsGarunteed() const { return ScreenSize() * 2; }

Camera* PSUIManager::GetHudCamera() {
  if (const Object* camera = Find("Main Camera")) return camera->Get<Camera>();
  LogInfo("Can't find Main Camera");
  return nullptr;
}

void PSUIManager::SwitchHUD(Handle<Object> hud) {
  // The old HUD goes off before the new one comes on, so passing the current HUD again still
  // leaves it active. An empty handle hides the current one and leaves none.
  if (currentHUD) currentHUD->SetActive(false);
  currentHUD = hud;
  if (hud) hud->SetActive(true);
}

PSHud* PSUIManager::CurrentHud() const { return currentHUD ? currentHUD->Get<PSHud>() : nullptr; }

std::int64_t PSUIManager::AnimateBonusCollection(const std::string& resourceName, std::int64_t amount,
                                                 std::int64_t packageAmount, Vec2 position,
                                                 const Template& dooberTemplate, DebtId debt) {
  std::int64_t launched = 0;
  while (launched < amount) {
    // 250 in packages of 100 flies as 100, 100 and 50; a package of 0 or less sends everything in
    // one pick-up. The result is what was really launched, 0 when the template cannot be used, so
    // the caller can tell what is not on its way.
    const std::int64_t share = packageAmount > 0 ? std::min(packageAmount, amount - launched) : amount;
    Object* pickUp = CreateBonusResource(resourceName, share, position, dooberTemplate);
    if (!pickUp) break;
    pickUp->Get<PSBonusResource>()->debt = debt;
    launched += share;
  }
  return launched;
}

Object* PSUIManager::CreateBonusResource(const std::string& resourceName, std::int64_t amount, Vec2 position,
                                         const Template& dooberTemplate) {
  // Tested before the copy is made, so that a wrong template leaves no stray object and the
  // component can be dereferenced below.
  if (!dooberTemplate.Carries<PSBonusResource>()) return nullptr;
  Object& doober = dooberTemplate.Instantiate(DooberCanvas ? *DooberCanvas : Root());
  doober.name = fmt::format("BonusDoober_{}_{}", resourceName, amount);
  doober.SetWorldPosition(position);
  auto& pickUp = *doober.Get<PSBonusResource>();
  pickUp.ResourceType = resourceName;
  pickUp.Amount = amount;
  return &doober;
}

PSDialog* OpenDialog(const Template& dialog, const std::string& placementName,
                     std::function<void()> onClosed) {
  PSUIManager* manager = PSUIManager::Instance();
  PSDialog* opened = manager ? manager->OpenDialog(dialog, placementName) : nullptr;
  // Attached only to a dialog that did open. When the result is null, onClosed never runs, and a
  // caller that waits for it must go on by itself.
  if (opened && onClosed) opened->SetCloseDelegate(std::move(onClosed));
  return opened;
}

}  // namespace Dervanto
