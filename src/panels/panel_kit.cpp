#include "panels/panel_kit.h"

#include "app/public_data.h"

namespace niu {

Widget* addReadingWell(Node* page) {
    return place(page, nineSlice("nk2_n.png", page->size() - Size{24, 24}));
}

void storeLogin(int kind, const std::string& account, const std::string& password) {
    globals().saveLoginType(kind);
    globals().saveLoginAccount(account);
    globals().saveLoginPwd(password);
}

}  // namespace niu
