/*
 * Screens call these static functions, and each call goes on to the object in `current`, checked
 * for null every time; ownership of the callback moves with it. With none set, only an
 * interstitial still runs its callback, so its caller can go on.
 */
#include "ui/UiAdverts.h"

#include "platform/log/Log.h"

namespace woffin {

void UiAdverts::ShowAdUnit(std::function<void()> done, const std::string& placement) {
  // An empty `done` is skipped below because calling an empty std::function throws.
  if (current != nullptr) current->ShowAdUnit(std::move(done), placement);
  else if (done) done();
}

void UiAdverts::ShowRewardVideo(std::function<void()> done, const std::string& placement) {
  if (current != nullptr) current->ShowRewardVideo(std::move(done), placement);
  else Log::Warning("no rewarded advert available at " + placement);
}

void UiAdverts::ShowBannerRectangle() {
  if (current != nullptr) current->ShowBannerRectangle();
}
void UiAdverts::HideBannerRectangle() {
  if (current != nullptr) current->HideBannerRectangle();
}
void UiAdverts::ShowBannerCollapse() {
  if (current != nullptr) current->ShowBannerCollapse();
}
void UiAdverts::ShowAppOpenAdIfAvailable() {
  if (current != nullptr) current->ShowAppOpenAdIfAvailable();
}

}  // namespace woffin
