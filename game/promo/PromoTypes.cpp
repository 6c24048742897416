// The scene names of the promo/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/promo/ServerIconAD.h"
#include "game/promo/TSIconAds.h"

namespace game {

void registerPromoTypes(eng::TypeRegistry& registry) {
    registry.add<ServerIconAD>("ServerIconAD")
        .operation("EnableMenuIconAd", &ServerIconAD::EnableMenuIconAd)
        .operation("DisableMenuIconAd", &ServerIconAD::DisableMenuIconAd)
        .operation("EnablePopupIconAd", &ServerIconAD::EnablePopupIconAd)
        .operation("DisablePopupIconAd", &ServerIconAD::DisablePopupIconAd);
    registry.add<TSIconAds>("TSIconAds").operation("ShowAdIcon", &TSIconAds::ShowAdIcon);
}

}  // namespace game
