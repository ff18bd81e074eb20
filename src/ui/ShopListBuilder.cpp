#include "ui/ShopListBuilder.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/GridLayout.h"
#include "skins/GameSkins.h"
#include "ui/ShopItemView.h"

namespace woffin {

void ShopListBuilder::Init() {
  for (const auto& item : listItem)
    if (item) Destroy(item.get());
  listItem.clear();
  const std::vector<SkinUnit>* entries = CurrentSkinConfig().ListOf(Kind());
  const int count = entries != nullptr ? static_cast<int>(entries->size()) : 0;
  for (int i = 0; i < count; ++i) {
    GameObject& copy = itemTemplate.Instantiate(transformListObj.get());
    copy.SetName(itemTemplate.name() + " " + std::to_string(i));
    copy.transform().SetLocalPosition(Vector3::zero());
    copy.transform().SetLocalEulerAngles(Vector3::zero());
    copy.transform().SetLocalScale(Vector3::one());
    if (auto* view = copy.GetComponent<ShopItemView>()) view->Initialize(i, *this);
    listItem.emplace_back(&copy);
  }
  // Laid out now, not at the frame's end: a hidden list (built ahead, ShopPanel::BuildAhead) has no
  // frames, and its cards must have their size for their pictures to be made ahead.
  if (GridLayout* grid = transformListObj ? transformListObj->GetComponent<GridLayout>() : nullptr) grid->Rebuild();
}

}  // namespace woffin
