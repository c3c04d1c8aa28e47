#include "panels/panel_kit.h"

#include "app/public_data.h"
#include "services/audio_manage.h"
#include "shop/shop_scene.h"

namespace niu {

std::function<void()> withClick(std::function<void()> action) {
    return [action = std::move(action)] {
        playClick();
        action();
    };
}

Widget* addReadingWell(Node* page) {
    return place(page, nineSlice("nk2_n.png", page->size() - Size{24, 24}));
}

void storeLogin(int kind, const std::string& account, const std::string& password) {
    globals().saveLoginType(kind);
    globals().saveLoginAccount(account);
    globals().saveLoginPwd(password);
}

void toshop() {
    director().pushScene(shopScene::scene());
}

}  // namespace niu
